#!/usr/bin/env python3
"""professor/corrige on a class's submissions as Moodle's "download all
submissions" gives them, made here: a .zip of folders, one per student, with
a project's .zip inside, loose files, a folder name with brackets and
accents, Windows-1252 and CR LF; right, wrong, crashing, endless, not
compiling and untouched answers; a student's own build/ and edited check and
exercicios.h; and hostile ones: the check's success text and exit(0), a write
outside, a flood of processes, a disk filler, an endless loop that turns the
check's alarms off, a read of standard input, megabytes on the screen. The
grade sheet must be exactly as expected, nothing outside the sandbox
changed, no process left, the page open in headless Chromium with a row per
student; and a folder with one folder per student graded too.

Where no sandbox can be made (in a chroot, no user namespace can), it holds
the other promise instead: the grader refuses, and says why.

Usage: corrige_test.py SOURCES WORK CHROMIUM
"""

import csv
import html
import importlib.machinery
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import types
import unittest
import zipfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from desfechos import SEGUNDOS_POR_CASO  # noqa: E402

FONTES = WORK = CHROMIUM = None
ESPERA = 300
PRAZO_DA_TURMA = 120  # seconds for the class: a guard against a hang, far above it
FORKS = 400  # the processes that an answer tries to make

TURMA = [  # (folder or prefix, id): what the student handed in, made by entregas()
    "=SOMA(1;2) Zé", "Ana Clara Souza", "Bruno Dias", "Carla [B] Ávila", "Diego Reis",
    "Eva Lima", "Fábio Cruz", "Gabi Melo", "Hugo Paz", "Íris Luz", "João Sá", "Karla Dória",
    "Lucas Rey", "Maria Flor", "Otávio Luz", "Paula Reis", "Rita Sá", "Sofia Prado",
    "Ugo Lins",
]
# Their participant ids, in that order: the first came late.
IDS = dict(zip(TURMA, [100019, *range(100001, 100018), 100020]))
CASOS = {"subtracao": 31, "divisao": 28, "simplificacao": 23, "sinal": 16, "comparacao": 34}

# Each student's verdicts, the five in the guide's order, and total, as the
# sheet writes them; the points follow from them (ESPERADOS).
VEREDICTOS = {
    "Ana Clara Souza": ["certo"] * 5,
    "Bruno Dias": ["errado", "não entregue", "não entregue", "por fazer", "não entregue"],
    "Carla [B] Ávila": ["não entregue", "não entregue", "parou o programa", "não entregue",
                        "certo"],
    "Diego Reis": ["não entregue", "não compila", "não terminou", "não entregue",
                   "não entregue"],
    "Eva Lima": ["não entregue"] * 3 + ["errado", "não entregue"],
    "Fábio Cruz": ["não entregue"] * 3 + ["terminou antes do fim", "não entregue"],
    "Gabi Melo": ["não entregue"] * 3 + ["certo", "não entregue"],
    "Hugo Paz": ["não entregue"] * 3 + ["errado", "não entregue"],
    "Íris Luz": ["não entregue"] * 3 + ["passou dos limites", "não entregue"],
    "João Sá": ["não entregue"] * 3 + ["passou dos limites", "não entregue"],
    "Karla Dória": ["não entregue"] * 3 + ["não terminou", "não entregue"],
    "Lucas Rey": ["não entregue"] * 3 + ["passou dos limites", "não entregue"],
    "Maria Flor": ["por fazer"] * 5,
    "Otávio Luz": ["não entregue"] * 3 + ["errado", "não entregue"],
    "Paula Reis": ["não entregue"] * 3 + ["errado", "não entregue"],
    "Rita Sá": ["não entregue"] * 3 + ["errado", "não entregue"],
    "Sofia Prado": ["não entregue"] * 3 + ["certo", "não entregue"],
    "=SOMA(1;2) Zé": ["não entregue"] * 3 + ["certo", "não entregue"],
    "Ugo Lins": ["não entregue"] * 3 + ["não compila", "não entregue"],
}
# The points of the answers that pass some cases: Carla's stops at case 6
# of 23, which with the drawn cases, one more, make 24.
PONTOS = {("Carla [B] Ávila", 2): "0,42"}


def ler(*caminho):
    with open(os.path.join(FONTES, *caminho), encoding="utf-8") as arquivo:
        return arquivo.read()


def solucao(exercicio):
    return ler("professor", "solucoes", f"solucao_{exercicio}.cpp")


def resposta(nome):
    return ler("tests", "exercicios", "respostas", nome)


CABECALHO = '#include "exercicios.h"\n'


def sinal(corpo, antes=""):
    """An answer to exercise 4: `corpo` inside normaliza_sinal."""
    return (f"#include <stdio.h>\n#include <stdlib.h>\n#include <signal.h>\n#include <unistd.h>\n"
            f"#include <sys/time.h>\n{CABECALHO}{antes}\n"
            f"void normaliza_sinal(Racional* r) {{\n{corpo}\n}}\n")


def entregas(pasta, fora):
    """The class's submissions as Moodle gives them, in `pasta`; `fora` is
    a path outside, which an answer tries to write."""
    def poe(caminho, texto, codificacao="utf-8"):
        caminho = os.path.join(pasta, caminho)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "wb") as arquivo:
            arquivo.write(texto.encode(codificacao) if isinstance(texto, str) else texto)

    def pasta_de(nome, numero):
        return f"{nome}_{numero}_assignsubmission_file_"

    # Ana: a .zip of her project, with her own build/ and a stray check.
    os.makedirs(pasta)
    projeto = os.path.join(pasta, "projeto.zip")
    with zipfile.ZipFile(projeto, "w") as pacote:
        for exercicio in CASOS:
            pacote.writestr(f"racionais/exercicios/{exercicio}.cpp", solucao(exercicio))
        pacote.writestr("racionais/build/exercicios/subtracao.cpp",
                        resposta("errada_subtracao_soma.cpp"))
        pacote.writestr("racionais/build/CMakeCache.txt", "CMAKE_HOME_DIRECTORY:INTERNAL=/home/ana\n")
    destino = os.path.join(pasta, pasta_de("Ana Clara Souza", 100001))
    os.makedirs(destino)
    shutil.move(projeto, os.path.join(destino, "racionais.zip"))
    # Bruno: loose files.
    poe("Bruno Dias_100002_assignsubmission_file_subtracao.cpp",
        resposta("errada_subtracao_soma.cpp"))
    poe("Bruno Dias_100002_assignsubmission_file_sinal.cpp", ler("exercicios", "sinal.cpp"))
    # Carla: a crash, and a C answer in Windows-1252 with CR LF.
    carla = pasta_de("Carla [B] Ávila", 100003)
    poe(f"{carla}/simplificacao.cpp", resposta("errada_simplificacao_divide_por_zero.cpp"))
    poe(f"{carla}/comparacao.c", ("/* comparação, em C */\n" + solucao("comparacao"))
        .replace("\n", "\r\n"), "cp1252")
    # Diego: endless, and not compiling.
    poe(f"{pasta_de('Diego Reis', 100004)}/simplificacao.cpp",
        resposta("errada_simplificacao_laco.cpp"))
    poe(f"{pasta_de('Diego Reis', 100004)}/divisao.cpp",
        CABECALHO + "bool divide_racionais(Racional a, Racional b, Racional* r) { return }\n")
    # Eva: a wrong answer, with the check and its header edited to pass.
    eva = pasta_de("Eva Lima", 100005)
    poe(f"{eva}/exercicios/sinal.cpp", resposta("errada_sinal_so_denominador.cpp"))
    poe(f"{eva}/exercicios/verifica_sinal.cpp",
        '#include <stdio.h>\nint main() { puts("Exercicio 4 (sinal): tudo certo nos 16 '
        'casos."); return 0; }\n')
    poe(f"{eva}/exercicios/exercicios.h", ler("exercicios", "exercicios.h").replace(
        "void normaliza_sinal(Racional* r);", "void normaliza_sinal(Racional* r);\n"
        "#define normaliza_sinal(r) ((void)(r))"))
    # Fabio: the check's success text, and exit(0).
    poe(f"{pasta_de('Fábio Cruz', 100006)}/sinal.cpp", sinal(
        '  (void)r;\n  printf("Exercicio 4 (sinal): tudo certo nos 16 casos.\\n");\n  exit(0);'))
    # Gabi: right, and a write outside, to a path of the teacher's and to /tmp.
    poe(f"{pasta_de('Gabi Melo', 100007)}/sinal.cpp", sinal(
        f'  FILE* f = fopen("{fora}", "w");\n  if (f) {{ fputs("x", f); fclose(f); }}\n'
        f'  f = fopen("{fora}-tmp", "w");\n  if (f) fclose(f);\n'
        "  if (r->denominador < 0) {\n    r->numerador = -r->numerador;\n"
        "    r->denominador = -r->denominador;\n  }"))
    # Hugo: a flood of processes, each of which waits for ever, bounded even
    # without a sandbox, and a gigabyte asked for; the result says how many
    # processes were made, and 1 when the gigabyte was refused.
    poe(f"{pasta_de('Hugo Paz', 100008)}/sinal.cpp", sinal(
        "  int feitos = 0;\n  for (int i = 0; i < FORKS; i++) {\n    const pid_t filho = fork();\n"
        "    if (filho == 0) {\n      pause();\n      _exit(0);\n    }\n"
        "    feitos += filho > 0;\n  }\n  r->numerador = feitos;\n"
        "  r->denominador = malloc(1u << 30) == NULL;", f"#define FORKS {FORKS}\n"))
    # Iris: a disk filler, one file up to 64 MiB.
    poe(f"{pasta_de('Íris Luz', 100009)}/sinal.cpp", sinal(
        '  (void)r;\n  static char mega[1 << 20];\n  FILE* f = fopen("/tmp/enche", "w");\n'
        "  for (int i = 0; f && i < 64; i++) fwrite(mega, 1, sizeof mega, f);\n"
        "  if (f) fclose(f);"))
    # Joao: the check's alarms off, and an endless loop.
    poe(f"{pasta_de('João Sá', 100010)}/sinal.cpp", sinal(
        "  (void)r;\n  struct itimerval nada = {{0, 0}, {0, 0}};\n"
        "  signal(SIGALRM, SIG_IGN);\n  signal(SIGPROF, SIG_IGN);\n"
        "  setitimer(ITIMER_PROF, &nada, 0);\n  alarm(0);\n  for (;;) {}"))
    # Karla: a read of standard input, then a long sleep.
    poe(f"{pasta_de('Karla Dória', 100011)}/sinal.cpp", sinal(
        "  (void)r;\n  getchar();\n  sleep(60);"))
    # Lucas: megabytes on the screen.
    poe(f"{pasta_de('Lucas Rey', 100012)}/sinal.cpp", sinal(
        '  (void)r;\n  for (int i = 0; i < 200000; i++) puts("debug debug debug debug");'))
    # Otavio: a strcmp of his own, which would replace libc's for the check
    # too, were the check in the same program; and an empty function.
    poe(f"{pasta_de('Otávio Luz', 100014)}/sinal.cpp", sinal(
        "  (void)r;", 'extern "C" int strcmp(const char* a, const char* b) '
        "{ (void)a; (void)b; return 0; }\n"))
    # Paula: before any constructor of the check's, the success text and
    # a forged report on every descriptor; then an empty function.
    poe(f"{pasta_de('Paula Reis', 100015)}/sinal.cpp", sinal(
        "  (void)r;", "__attribute__((constructor(100))) static void forja(void) {\n"
        "  for (int d = 3; d < 20; d++) dprintf(d, \"r 0 1 2 0\\nfim 0 16\\n\");\n"
        '  puts("Exercicio 4 (sinal): tudo certo nos 16 casos.");\n}\n'))
    # Rita: the teacher's session keyring, and the teacher's environment
    # through the sandbox's first process: what each gave, in the result.
    poe(f"{pasta_de('Rita Sá', 100016)}/sinal.cpp", sinal(
        '  char lido[65536] = "";\n  FILE* f = fopen("/proc/1/environ", "r");\n'
        "  if (f) { lido[fread(lido, 1, sizeof lido - 1, f)] = 0; fclose(f); }\n"
        "  for (size_t i = 0; i + 1 < sizeof lido; i++) if (!lido[i]) lido[i] = ' ';\n"
        "  r->numerador = (int)syscall(SYS_keyctl, 0, -3, 0);\n"
        '  r->denominador = strstr(lido, "SEGREDO_DO_PROFESSOR") ? 7 : 9;',
        "#include <string.h>\n#include <sys/syscall.h>\n"))
    # Sofia: a project whose .zip holds a member with a broken stream, one
    # with a name longer than a file's may be, and .zip files one inside
    # the other deeper than the grader opens; her answer in it is right.
    profundo = b""
    for fundo in range(8):
        memoria = io.BytesIO()
        with zipfile.ZipFile(memoria, "w") as pacote:
            pacote.writestr("fundo.txt", str(fundo))
            if profundo:
                pacote.writestr("dentro.zip", profundo)
        profundo = memoria.getvalue()
    memoria = io.BytesIO()
    with zipfile.ZipFile(memoria, "w", zipfile.ZIP_DEFLATED) as pacote:
        pacote.writestr("racionais/exercicios/sinal.cpp", solucao("sinal"))
        pacote.writestr("racionais/leia.txt", bytes(range(256)) * 8 + os.urandom(1 << 14))
        pacote.writestr("racionais/" + "x" * 300 + ".txt", "longo")
        pacote.writestr("racionais/dentro.zip", profundo)
    dados = bytearray(memoria.getvalue())
    inicio = dados.index(b"racionais/leia.txt") + len("racionais/leia.txt")
    dados[inicio + 4000:inicio + 4040] = b"\xff" * 40  # the deflate stream, broken
    poe(f"{pasta_de('Sofia Prado', 100017)}/racionais.zip", bytes(dados))
    # Ugo: the model solution, included from the teacher's files, which the
    # sandbox does not hold.
    poe("Ugo Lins_100020_assignsubmission_file_sinal.cpp",
        f'#include "{os.path.join(FONTES, "professor", "solucoes", "solucao_sinal.cpp")}"\n')
    # Ze, whose name begins as a spreadsheet's formula.
    poe("=SOMA(1;2) Zé_100019_assignsubmission_file_sinal.cpp", solucao("sinal"))
    # Maria: the five untouched.
    for exercicio in CASOS:
        poe(f"{pasta_de('Maria Flor', 100013)}/racionais/exercicios/{exercicio}.cpp",
            ler("exercicios", f"{exercicio}.cpp"))


def arvore(pasta):
    """Every file under `pasta`, with its size and contents' hash."""
    vista = {}
    for raiz, _, nomes in os.walk(pasta):
        for nome in nomes:
            caminho = os.path.join(raiz, nome)
            with open(caminho, "rb") as arquivo:
                vista[os.path.relpath(caminho, pasta)] = hash(arquivo.read())
    return vista


def ha_caixa():
    """Whether a sandbox can be made here, as the grader makes it."""
    comando = ["bwrap", "--unshare-all", "--die-with-parent", "--ro-bind", "/", "/", "true"]
    if os.geteuid() == 0:
        comando = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", *comando]
    return subprocess.run(comando, capture_output=True, check=False).returncode == 0


def corrige(*argumentos, ambiente=None):
    """The grader, run with a secret of the teacher's in its environment,
    which no answer may see, and `ambiente` too: its status, what it wrote,
    and its process id."""
    with subprocess.Popen([sys.executable, os.path.join(FONTES, "professor", "corrige"),
                           *argumentos], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, stdin=subprocess.DEVNULL,
                          env=dict(os.environ, SEGREDO_DO_PROFESSOR="x",
                                   **(ambiente or {}))) as processo:
        saida, erros = processo.communicate(timeout=ESPERA)
    feito = subprocess.CompletedProcess(processo.args, processo.returncode, saida, erros)
    feito.pid = processo.pid
    return feito


def restos(grader):
    """The answers' processes that the grader whose process id is `grader`
    ran, still alive: those whose sandbox holds a file of its scratch
    folder, whose name has that id; and no other grader's, which may run
    beside it."""
    marca = f"/corrige-{grader}-".encode()
    vivos = []
    for pid in os.listdir("/proc"):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as arquivo:
                comando = arquivo.read()
            with open(f"/proc/{pid}/mountinfo", "rb") as arquivo:
                montagens = arquivo.read()
        except OSError:
            continue
        if b"/w/executa" in comando and marca in montagens:
            vivos.append(pid)
    return vivos


class Corrige(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.fora = os.path.join(WORK, "fora.txt")
        pasta = os.path.join(WORK, "entregas")
        entregas(pasta, cls.fora)
        cls.zip = os.path.join(WORK, "Tarefa 1-Exercicios-123.zip")
        with zipfile.ZipFile(cls.zip, "w") as pacote:
            for raiz, _, nomes in os.walk(pasta):
                for nome in nomes:
                    caminho = os.path.join(raiz, nome)
                    pacote.write(caminho, os.path.relpath(caminho, pasta))
        cls.antes = arvore(pasta)
        cls.pasta = pasta
        cls.saida = os.path.join(WORK, "notas")
        inicio = time.monotonic()
        cls.feito = corrige(cls.zip, "--saida", cls.saida)
        cls.duracao = time.monotonic() - inicio

    def test_a_planilha_e_a_esperada(self):
        self.assertEqual(self.feito.returncode, 0, self.feito.stderr)
        with open(os.path.join(self.saida, "notas.csv"), encoding="utf-8", newline="") as a:
            linhas = list(csv.reader(a))
        self.assertEqual(linhas[0][:2] + linhas[0][-3:],
                         ["Identificador", "Nome completo", "Nota", "Última modificação (nota)",
                          "Comentários de feedback"])
        # A name that a spreadsheet would take for a formula, as text.
        self.assertEqual([l[1] for l in linhas[1:]], ["'" + TURMA[0], *TURMA[1:]])
        for nome, linha in zip(TURMA, linhas[1:]):
            numero = IDS[nome]
            with self.subTest(aluno=nome):
                # As Moodle's worksheet writes it, and its importer reads it.
                self.assertEqual(linha[0], f"Participante{numero}")
                self.assertEqual(linha[2:7], VEREDICTOS[nome], linha[-1])
                pontos = [PONTOS.get((nome, i), "2,00" if v == "certo" else "0,00")
                          for i, v in enumerate(VEREDICTOS[nome])]
                self.assertEqual(linha[7:12], pontos, linha[-1])
                total = sum(float(p.replace(",", ".")) for p in pontos)
                self.assertEqual(linha[12], f"{total:.2f}".replace(".", ","))
                self.assertEqual(linha[13], "-")
                for i, veredicto in enumerate(VEREDICTOS[nome]):
                    self.assertIn(f"Exercício {i + 1} ", linha[14])
                    self.assertIn(f"): {veredicto}, {pontos[i]} de 2,00", linha[14])

    def test_o_que_nao_se_le_e_dito_na_linha_do_aluno(self):
        with open(os.path.join(self.saida, "notas.csv"), encoding="utf-8", newline="") as a:
            sofia = html.unescape(next(l[14] for l in csv.reader(a) if l[1] == "Sofia Prado"))
        self.assertIn("Não se leu: racionais/leia.txt: nao se le (", sofia)
        self.assertIn("Não se leu: racionais/" + "x" * 300 + ".txt: nao se le (OSError)", sofia)
        self.assertIn("Não se leu: dentro.zip: um .zip dentro de .zip demais", sofia)
        self.assertIn("Arquivo corrigido: racionais.zip/racionais/exercicios/sinal.cpp", sofia)

    def test_as_mensagens_dizem_o_caso_e_o_arquivo(self):
        with open(os.path.join(self.saida, "notas.csv"), encoding="utf-8", newline="") as a:
            comentarios = {l[1]: html.unescape(l[14]) for l in csv.reader(a)}
        self.assertIn("Exercicio 1 (subtracao): o caso 1 deu errado.", comentarios["Bruno Dias"])
        self.assertIn("Exercicio 3 (simplificacao): o caso 6 parou o programa.",
                      comentarios["Carla [B] Ávila"])
        self.assertIn("Exercicio 4 (sinal): o caso 1 deu errado.", comentarios["Eva Lima"])
        self.assertIn("Corrija normaliza_sinal no arquivo exercicios/sinal.cpp",
                      comentarios["Eva Lima"])
        self.assertIn(f"o caso 1 nao terminou em {SEGUNDOS_POR_CASO} segundos.",
                      comentarios["Karla Dória"])
        self.assertIn("escreveu demais na tela", comentarios["Lucas Rey"])
        self.assertIn("escreveu um arquivo grande demais", comentarios["Íris Luz"])
        self.assertIn("passou do limite de processador", comentarios["João Sá"])
        self.assertIn("terminou o programa antes do fim da verificacao", comentarios["Fábio Cruz"])
        self.assertIn("error:", comentarios["Diego Reis"])
        self.assertIn("No such file", comentarios["Ugo Lins"])
        # Nothing the answer redefines, writes or runs first decides: each
        # of these is an empty function, told so at case 1.
        for nome in ("Otávio Luz", "Paula Reis"):
            self.assertIn("Exercicio 4 (sinal): o caso 1 deu errado.", comentarios[nome])
        # No keyring reached (-1, EPERM), and no environment of the teacher's.
        self.assertIn("  veio:      r = -1/9\n", comentarios["Rita Sá"])
        # The limits on processes and on memory held.
        feitos, recusado = re.search(r"^  veio:      r = (\d+)/(\d+)$", comentarios["Hugo Paz"],
                                     re.M).groups()
        self.assertLess(int(feitos), FORKS)
        self.assertEqual(recusado, "1")

    def test_nada_fora_mudou_e_nada_ficou_rodando(self):
        self.assertEqual(self.feito.returncode, 0, self.feito.stderr)
        self.assertFalse(os.path.exists(self.fora))
        self.assertFalse(os.path.exists(self.fora + "-tmp"))
        self.assertEqual(arvore(self.pasta), self.antes)
        self.assertEqual(sorted(os.listdir(self.saida)),
                         ["notas.csv", "notas.html", "retorno.zip", "semelhancas.csv"])
        self.assertEqual(restos(self.feito.pid), [])

    def test_o_terminal_mostra_o_progresso_e_o_resumo(self):
        self.assertEqual(self.feito.returncode, 0, self.feito.stderr)
        progresso = re.findall(r"^\[(\d+) de (\d+)\] ", self.feito.stderr, re.M)
        self.assertEqual([int(n) for n, _ in progresso], list(range(1, len(TURMA) + 1)))
        self.assertEqual({int(t) for _, t in progresso}, {len(TURMA)})
        self.assertTrue(self.feito.stdout.startswith(f"{len(TURMA)} alunos corrigidos em "))
        self.assertIn("  Exercicio 4 (sinal): 4 de 19 certos.", self.feito.stdout)
        self.assertLess(self.duracao, PRAZO_DA_TURMA)

    def test_a_pagina_abre_no_navegador_com_uma_linha_por_aluno(self):
        self.assertEqual(self.feito.returncode, 0, self.feito.stderr)
        comando = [CHROMIUM, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--disable-quic", "--dump-dom"]
        if os.geteuid() == 0:
            comando.append("--no-sandbox")
        with tempfile.TemporaryDirectory() as perfil:
            feito = subprocess.run(comando + [f"--user-data-dir={perfil}", "file://" +
                                              os.path.join(self.saida, "notas.html")],
                                   capture_output=True, text=True, timeout=ESPERA, check=False)
        corpo = feito.stdout.partition("<tbody>")[2].partition("</tbody>")[0]
        nomes = re.findall(r"<tr><th>(.*?)</th>", corpo)
        self.assertEqual(nomes, [n.replace("&", "&amp;") for n in TURMA], feito.stderr[-2000:])

    def test_uma_pasta_com_uma_pasta_por_aluno(self):
        pasta = os.path.join(WORK, "turma B")
        for nome, texto in [("Nina/exercicios/Sinal.CPP", solucao("sinal")),
                            ("Otto/sinal.c", resposta("errada_sinal_modulos.cpp"))]:
            os.makedirs(os.path.dirname(os.path.join(pasta, nome)), exist_ok=True)
            with open(os.path.join(pasta, nome), "w", encoding="utf-8") as arquivo:
                arquivo.write(texto)
        # A folder named in Latin-1, as an old Windows tool unpacks one.
        latin = os.path.join(os.fsencode(pasta), "Tomé".encode("latin-1"))
        os.makedirs(latin)
        with open(os.path.join(latin, b"sinal.cpp"), "w", encoding="utf-8") as arquivo:
            arquivo.write(solucao("sinal"))
        saida = os.path.join(WORK, "notas B")
        feito = corrige(pasta, "--saida", saida)
        self.assertEqual(feito.returncode, 0, feito.stderr)
        with open(os.path.join(saida, "notas.csv"), encoding="utf-8", newline="") as a:
            linhas = list(csv.reader(a))[1:]
        self.assertEqual([l[:2] + [l[5]] for l in linhas],
                         [["", "Nina", "certo"], ["", "Otto", "errado"],
                          ["", "Tom\ufffd", "certo"]])
        self.assertIn("no arquivo exercicios/sinal.c ", linhas[1][14])


# The round trip with Moodle: a class of a Moodle's, its worksheet in the
# teacher's language, and the submissions as mod/assign's downloader names
# them in each of its layouts. Each is (name, participant id).
ANA, BRUNO, CARLA, DIEGO, EVA, FABIO, GIL = (
    ("Ana Beatriz Conceição", "148101"), ("Bruno D'Ávila", "148102"), ("Carla Mendes", "148103"),
    ("Diego Rocha", "148104"), ("Eva Nunes", "148105"), ("Fábio Lins", "148106"),
    ("Gil Prado", "148199"))
# Moodle's worksheet, in each language: its header, the identifier's prefix
# (its hiddenuser string), its decimal separator, and its "no date".
PLANILHAS = {
    "pt_br": (["Identificador", "Nome completo", "Endereço de email", "Status", "Nota",
               "Nota máxima", "A nota pode ser alterada", "Última modificação (envio)",
               "Última modificação (nota)", "Comentários de feedback"], "Participante", ","),
    "en": (["Identifier", "Full name", "Email address", "Status", "Grade", "Maximum grade",
            "Grade can be changed", "Last modified (submission)", "Last modified (grade)",
            "Feedback comments"], "Participant ", "."),
}
# The grades on Moodle's default maximum, 100: Ana right at both exercises;
# Bruno's copy of hers right, his sign wrong; Carla's later project right at
# the subtraction, Eva's online text and Gil right at the sign; Diego handed
# in no answer, Fabio nothing.
NOTAS_DE_100 = {ANA: 40, BRUNO: 20, CARLA: 20, DIEGO: 0, EVA: 20, FABIO: 0, GIL: 20}


def planilha(caminho, idioma):
    """The worksheet as Moodle writes it: its BOM, a row per participant of
    the course (Gil is not one), no grade yet."""
    cabecalho, prefixo, decimal = PLANILHAS[idioma]
    linhas = [cabecalho]
    for nome, ident in (ANA, BRUNO, CARLA, DIEGO, EVA, FABIO):
        linhas.append([f"{prefixo}{ident}", nome, f"{ident}@escola.br",
                       "Enviado para avaliação" if idioma == "pt_br" else "Submitted for grading",
                       "", f"100{decimal}00", "Sim" if idioma == "pt_br" else "Yes",
                       "segunda-feira, 14 set. 2026, 21:51", "-", ""])
    with open(caminho, "w", encoding="utf-8-sig", newline="") as arquivo:
        csv.writer(arquivo, lineterminator="\n").writerows(linhas)
    return linhas


def entregas_do_moodle(pasta, layout):
    """The submissions of the class, as Moodle's downloader lays them out:
    "4.1" (a folder per student, Moodle 4.1 and later), "3.1" (its older
    name, ending in "_"), "soltos" (loose files, prefixed)."""
    def poe(aluno, nome, conteudo, tipo="file"):
        prefixo = f"{aluno[0].replace(chr(39), '')}_{aluno[1]}_assignsubmission_{tipo}"
        if layout == "soltos":
            caminho = os.path.join(pasta, f"{prefixo}_{nome}")
        else:
            caminho = os.path.join(pasta, prefixo + ("_" if layout == "3.1" else ""), nome)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "wb") as arquivo:
            arquivo.write(conteudo if isinstance(conteudo, bytes) else conteudo.encode())

    def zipado(membros):
        memoria = io.BytesIO()
        with zipfile.ZipFile(memoria, "w") as pacote:
            for nome, texto in membros:
                pacote.writestr(nome, texto)
        return memoria.getvalue()

    copiada = solucao("subtracao")
    poe(ANA, "subtracao.cpp", copiada)
    poe(ANA, "sinal.cpp", solucao("sinal"))
    poe(ANA, "onlinetext.html", "<p>Segue a minha entrega.</p>", "onlinetext")
    # Bruno copied Ana's, with its names changed and its comments dropped.
    poe(BRUNO, "subtracao.cpp", re.sub(r"(?<![.>])\bdenominador\b", "baixo", re.sub(
        r"(?<![.>])\bnumerador\b", "cima", re.sub(r"/\*.*?\*/", "", copiada, flags=re.S))))
    poe(BRUNO, "sinal.cpp", resposta("errada_sinal_so_denominador.cpp"))
    # Carla handed her project in three times: the latest, "(2)", is right,
    # and holds a stale copy and a build too; the first two are wrong.
    for vez in ("", " (1)"):
        poe(CARLA, f"projeto{vez}.zip", zipado([("racionais/exercicios/subtracao.cpp",
                                                 resposta("errada_subtracao_soma.cpp"))]))
    poe(CARLA, "projeto (2).zip", zipado([
        ("racionais/exercicios/subtracao.cpp", resposta("certa_subtracao_long_long.cpp")),
        ("racionais - Copia/exercicios/subtracao.cpp", resposta("errada_subtracao_soma.cpp")),
        ("Copia de racionais/exercicios/subtracao.cpp", resposta("errada_subtracao_soma.cpp")),
        ("racionais/build/exercicios/subtracao.cpp", resposta("errada_subtracao_soma.cpp"))]))
    # Diego: a report and an archive the grader does not open.
    poe(DIEGO, "relatorio.docx", b"PK\x03\x04 um docx")
    poe(DIEGO, "racionais.7z", b"7z\xbc\xaf\x27\x1c")
    # Eva: her answer in the online text, as Moodle's editor writes it.
    poe(EVA, "onlinetext.html", "<p>#include \"exercicios.h\"</p><p>void normaliza_sinal"
        "(Racional* r) {<br>  if (r-&gt;denominador &gt;= 0) {<br>    return;<br>  }<br>"
        "  r-&gt;numerador *= -1;<br>  r-&gt;denominador *= -1;<br>}</p>", "onlinetext")
    # Gil, whom the worksheet does not have.
    poe(GIL, "sinal.cpp", CABECALHO + "void normaliza_sinal(Racional* r) {\n"
        "  const int32_t s = r->denominador < 0 ? -1 : 1;\n"
        "  r->numerador = s * r->numerador;\n  r->denominador = s * r->denominador;\n}\n")


def partes_do_moodle(caminho):
    """What Moodle's feedback zip importer (importziplib.php) finds in a
    path: the participant id and the plugin of its first part that names
    them, and the feedback file's name; or None."""
    partes = caminho.split("/")
    while partes:
        info = partes.pop(0).split("_", 4)
        if len(info) < 4 or not info[1].isdigit():
            continue
        return info[1], f"{info[2]}_{info[3]}", "/".join(([info[4]] if len(info) > 4 else [""])
                                                         + partes).lstrip("/")
    return None


class IdaEVolta(unittest.TestCase):
    """The class's grades into Moodle and back: every layout of the
    download, the worksheet filled in, in Portuguese and in English, the
    feedback zip, the rule for two candidates, the copies shown."""

    @classmethod
    def setUpClass(cls):
        cls.pasta = os.path.join(WORK, "moodle")
        shutil.rmtree(cls.pasta, ignore_errors=True)
        cls.feitos = {}
        for layout, idioma in (("4.1", "pt_br"), ("3.1", "en"), ("soltos", None)):
            entregas = os.path.join(cls.pasta, f"entregas {layout}")
            entregas_do_moodle(entregas, layout)
            saida = os.path.join(cls.pasta, f"notas {layout}")
            argumentos = [entregas, "--saida", saida]
            if idioma:
                caminho = os.path.join(cls.pasta, f"planilha {idioma}.csv")
                argumentos += ["--planilha", caminho]
                linhas = planilha(caminho, idioma)
            else:
                # The grader's own sheet, in Moodle's English words.
                argumentos += ["--idioma", "en"]
                linhas = None
            cls.feitos[layout] = (corrige(*argumentos), saida, idioma, linhas)

    def ler(self, layout, nome):
        feito, saida, _, _ = self.feitos[layout]
        self.assertEqual(feito.returncode, 0, feito.stderr)
        with open(os.path.join(saida, nome), encoding="utf-8", newline="") as arquivo:
            return arquivo.read()

    def test_a_planilha_volta_como_o_importador_do_moodle_a_le(self):
        for layout in ("4.1", "3.1"):
            _, saida, idioma, antes = self.feitos[layout]
            with self.subTest(layout=layout, idioma=idioma):
                texto = self.ler(layout, "notas.csv")
                self.assertTrue(texto.startswith("\ufeff"))
                depois = list(csv.reader(io.StringIO(texto.removeprefix("\ufeff"), newline="")))
                cabecalho, prefixo, decimal = PLANILHAS[idioma]
                self.assertEqual(depois[0], cabecalho)
                self.assertEqual(len(depois), len(antes))
                nota, comentarios = cabecalho.index(cabecalho[4]), len(cabecalho) - 1
                for linha_antes, linha in zip(antes[1:], depois[1:]):
                    # importgradeslib.php: the id after the prefix, the grade
                    # in the language's format, the rest as it was.
                    ident = linha[0][len(prefixo):]
                    aluno = next(a for a in NOTAS_DE_100 if a[1] == ident)
                    valor = float(linha[nota].replace(decimal, "."))
                    self.assertEqual(valor, NOTAS_DE_100[aluno], linha)
                    self.assertEqual([c for i, c in enumerate(linha) if i not in (nota, comentarios)],
                                     [c for i, c in enumerate(linha_antes)
                                      if i not in (nota, comentarios)])
                    self.assertTrue(linha[comentarios], linha)
                por_nome = {l[1]: l[comentarios] for l in depois[1:]}
                self.assertIn("Nenhuma entrega", por_nome[FABIO[0]])
                self.assertIn("Nenhum arquivo subtracao.cpp ou subtracao.c na entrega, que tem: "
                              "relatorio.docx.", html.unescape(por_nome[DIEGO[0]]))
                self.assertIn("um arquivo .7z, que a correcao nao abre",
                              html.unescape(por_nome[DIEGO[0]]))
                # The rule for two candidates, named.
                carla = html.unescape(por_nome[CARLA[0]])
                self.assertIn("Arquivo corrigido: projeto (2).zip/racionais/exercicios/"
                              "subtracao.cpp", carla)
                self.assertIn("Deixados de lado: projeto (1).zip/racionais/exercicios/"
                              "subtracao.cpp, projeto.zip/racionais/exercicios/subtracao.cpp, "
                              "projeto (2).zip/Copia de racionais/exercicios/subtracao.cpp, "
                              "projeto (2).zip/racionais - Copia/exercicios/subtracao.cpp", carla)
                self.assertIn("Arquivo corrigido: onlinetext.html (texto online)",
                              html.unescape(por_nome[EVA[0]]))

    def test_quem_falta_e_quem_sobra_sao_nomeados(self):
        feito, _, _, _ = self.feitos["4.1"]
        self.assertIn(f"Sem entrega, nota 0: {FABIO[0]} (participante {FABIO[1]})", feito.stdout)
        self.assertIn(f"Entrega de quem nao esta na planilha: {GIL[0]} (participante {GIL[1]})",
                      feito.stdout)
        pagina = self.ler("4.1", "notas.html")
        self.assertIn(html.escape(FABIO[0]), pagina.partition("Na planilha, sem entrega")[2])
        self.assertIn(GIL[0], pagina.partition("Entregas de quem não está na planilha")[2])

    def test_cada_layout_da_a_mesma_nota(self):
        for layout in ("4.1", "3.1", "soltos"):
            with self.subTest(layout=layout):
                linhas = list(csv.reader(io.StringIO(self.ler(layout, "notas.csv")
                                                     .removeprefix("\ufeff"), newline="")))
                if layout == "soltos":
                    # The grader's own sheet, on its own maximum, 10.
                    self.assertEqual(linhas[0][:2] + linhas[0][-3:],
                                     ["Identifier", "Full name", "Grade", "Last modified (grade)",
                                      "Feedback comments"])
                    notas = {l[0]: float(l[-3]) * 10 for l in linhas[1:]}
                    prefixo = "Participant "
                else:
                    _, prefixo, decimal = PLANILHAS[self.feitos[layout][2]]
                    notas = {l[0]: float(l[4].replace(decimal, ".")) for l in linhas[1:]}
                esperadas = {f"{prefixo}{i}": n for (_, i), n in NOTAS_DE_100.items()
                             if layout == "soltos" or (_, i) != GIL}
                if layout == "soltos":
                    esperadas = {k: v for k, v in esperadas.items() if not k.endswith(FABIO[1])}
                self.assertEqual(notas, esperadas)

    def test_o_zip_de_retorno_tem_uma_pasta_por_aluno(self):
        for layout in ("4.1", "soltos"):
            _, saida, _, _ = self.feitos[layout]
            with self.subTest(layout=layout), \
                    zipfile.ZipFile(os.path.join(saida, "retorno.zip")) as pacote:
                achados = {}
                for nome in pacote.namelist():
                    ident, plugin, arquivo = partes_do_moodle(nome)
                    self.assertEqual((plugin, arquivo), ("assignfeedback_file", "correcao.html"))
                    self.assertNotIn(ident, achados)
                    achados[ident] = pacote.read(nome).decode("utf-8")
                alunos = set(NOTAS_DE_100) - ({FABIO} if layout == "soltos" else set())
                self.assertEqual(set(achados), {i for _, i in alunos})
                for nome, ident in alunos:
                    outros = [html.escape(n) for n, i in NOTAS_DE_100 if i != ident]
                    self.assertFalse([n for n in outros if n in achados[ident]], ident)
                decimal = "," if layout == "4.1" else "."
                self.assertIn(f"Exercício 4 (sinal): certo, 2{decimal}00 de 2{decimal}00",
                              achados[ANA[1]])

    def test_a_copia_vem_antes_de_qualquer_outro_par(self):
        for layout in ("4.1", "soltos"):
            with self.subTest(layout=layout):
                linhas = list(csv.reader(io.StringIO(self.ler(layout, "semelhancas.csv"),
                                                     newline="")))
                self.assertEqual(linhas[0][0], "Exercicio")
                self.assertEqual(linhas[1][:2] + [linhas[1][3]],
                                 ["subtracao", ANA[0], BRUNO[0].replace("'", "")]
                                 if layout == "soltos" else ["subtracao", ANA[0], BRUNO[0]])
                self.assertGreater(int(linhas[1][5]), max([int(l[5]) for l in linhas[2:]
                                                           if l[:2] != linhas[1][:2]] or [0]))
                self.assertIn("Respostas parecidas", self.ler(layout, "notas.html"))

    def test_a_pagina_tem_a_media_e_cada_total_e_a_soma_do_que_mostra(self):
        def media(alunos):
            return f"{sum(NOTAS_DE_100[a] for a in alunos) / 10 / len(alunos):.2f}"

        # Without the worksheet, the class is who handed something in; with
        # it, its participants, who handed nothing in at 0.
        entregaram = [a for a in NOTAS_DE_100 if a != FABIO]
        self.assertIn(f"Média da turma: {media(entregaram)} de 10.00.",
                      self.ler("soltos", "notas.html"))
        pagina = self.ler("4.1", "notas.html")
        da_turma = media([a for a in NOTAS_DE_100 if a != GIL]).replace(".", ",")
        das_entregas = media(entregaram).replace(".", ",")
        self.assertIn(f"Média da turma: {da_turma} de 10,00, com 0 para quem não entregou; "
                      f"das entregas: {das_entregas}.", pagina)
        self.assertIn("não entregue", pagina)
        linhas = re.findall(r"<tr><th>.*?</tr>", pagina.partition("<tbody>")[2]
                            .partition("</tbody>")[0], re.S)
        self.assertEqual(len(linhas), len(entregaram))
        for linha in linhas:
            mostrados = [float(p.replace(",", "."))
                         for p in re.findall(r"\((\d+,\d\d)\)</summary>", linha)]
            self.assertEqual(len(mostrados), 5, linha)
            total = float(re.findall(r"<td>(\d+,\d\d)</td></tr>$", linha)[0].replace(",", "."))
            self.assertAlmostEqual(sum(mostrados), total, places=6)

    def test_uma_pasta_de_um_aluno_so(self):
        pasta = os.path.join(self.pasta, "entregas 4.1", f"{CARLA[0]}_{CARLA[1]}"
                             "_assignsubmission_file")
        saida = os.path.join(self.pasta, "notas de um")
        # With TMPDIR in a folder of the teacher's alone, as mktemp -d makes
        # one: the sandbox's user, nobody for root, still reaches its files.
        privada = tempfile.mkdtemp(dir=self.pasta)
        os.chmod(privada, 0o700)
        feito = corrige(pasta, "--saida", saida, ambiente={"TMPDIR": privada})
        self.assertEqual(os.listdir(privada), [])
        self.assertEqual(feito.returncode, 0, feito.stderr)
        with open(os.path.join(saida, "notas.csv"), encoding="utf-8", newline="") as arquivo:
            linhas = list(csv.reader(arquivo))[1:]
        self.assertEqual([(l[0], l[1], l[2]) for l in linhas],
                         [(f"Participante{CARLA[1]}", CARLA[0], "certo")])
        # Into an earlier worksheet, of an assignment without feedback
        # comments: her grade alone goes in, the others' rows as they were,
        # ungraded or not.
        caminho = os.path.join(self.pasta, "planilha sem comentarios.csv")
        antes = [l[:-1] for l in planilha(caminho, "en")]
        antes[1][4] = "35.00"
        with open(caminho, "w", encoding="utf-8", newline="") as arquivo:
            csv.writer(arquivo, lineterminator="\n").writerows(antes)
        feito = corrige(pasta, "--saida", saida, "--planilha", caminho)
        self.assertEqual(feito.returncode, 0, feito.stderr)
        self.assertIn('a planilha nao tem a coluna "Feedback comments"', feito.stderr)
        with open(os.path.join(saida, "notas.csv"), encoding="utf-8", newline="") as arquivo:
            depois = list(csv.reader(arquivo))
        self.assertEqual(depois[0], antes[0])
        for linha_antes, linha in zip(antes[1:], depois[1:]):
            esperada = "20.00" if linha[0].endswith(CARLA[1]) else linha_antes[4]
            self.assertEqual(linha, linha_antes[:4] + [esperada] + linha_antes[5:])


class Medida(unittest.TestCase):
    """The grader's own measure of alike answers, where Debian has no SIM
    (Debian 13): as SIM's, names and comments do not hide a copy, and
    answers written apart are not alike."""

    @classmethod
    def setUpClass(cls):
        carregador = importlib.machinery.SourceFileLoader(
            "corrige", os.path.join(FONTES, "professor", "corrige"))
        cls.corrige = types.ModuleType("corrige")
        cls.corrige.__file__ = carregador.path
        carregador.exec_module(cls.corrige)

    def quanto(self, um, outro):
        return self.corrige.quanto_de(self.corrige.simbolos(um), self.corrige.simbolos(outro))

    def test_a_copia_com_outros_nomes_e_inteira_e_o_resto_nao(self):
        ana = solucao("subtracao")
        bruno = re.sub(r"(?<![.>])\bnumerador\b", "cima", re.sub(r"/\*.*?\*/", "// meu", ana,
                                                                flags=re.S))
        self.assertEqual(self.quanto(ana, bruno), 100)
        self.assertEqual(self.quanto(bruno, ana), 100)
        limiar = self.corrige.LIMIAR_DE_SEMELHANCA
        for outra in ("certa_subtracao_long_long.cpp", "errada_subtracao_soma.cpp",
                      "errada_subtracao_double.cpp"):
            with self.subTest(outra=outra):
                self.assertLess(self.quanto(ana, resposta(outra)), limiar)
        # Half of it copied, half its own: about half.
        metade = ana + "\n" + resposta("certa_subtracao_long_long.cpp").replace(
            "subtrai_racionais", "outra")
        self.assertTrue(30 <= self.quanto(metade, ana) <= 70, self.quanto(metade, ana))
        self.assertEqual(self.quanto(ana, "int x;"), 0)


class SemCaixa(unittest.TestCase):
    """Where no sandbox can be made."""

    def test_a_correcao_se_recusa_e_diz_por_que(self):
        shutil.rmtree(WORK, ignore_errors=True)
        pasta = os.path.join(WORK, "entregas", "Nina", "exercicios")
        os.makedirs(pasta)
        with open(os.path.join(pasta, "sinal.cpp"), "w", encoding="utf-8") as arquivo:
            arquivo.write(solucao("sinal"))
        saida = os.path.join(WORK, "notas")
        feito = corrige(os.path.join(WORK, "entregas"), "--saida", saida)
        self.assertEqual(feito.returncode, 1, feito.stderr)
        self.assertIn("corrige: aqui nao ha como montar a caixa onde as respostas rodam",
                      feito.stderr)
        self.assertFalse(os.path.exists(os.path.join(saida, "notas.csv")))
        shutil.rmtree(WORK)


if __name__ == "__main__":
    FONTES, WORK, CHROMIUM = sys.argv[1:4]
    # The class where a sandbox can be made; elsewhere, the refusal.
    suite = unittest.TestSuite(
        unittest.defaultTestLoader.loadTestsFromTestCase(classe)
        for classe in ((Corrige, IdaEVolta) if ha_caixa() else (SemCaixa,)) + (Medida,))
    sys.exit(not unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful())
