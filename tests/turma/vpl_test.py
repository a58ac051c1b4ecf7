#!/usr/bin/env python3
"""Each exercise's Moodle VPL activity, as professor/turma.py makes it, run as
VPL's jail runs it: a temporary folder with the uploaded files (the student's
answer in place of the requested file, and vpl_evaluate.sh), VPL_GRADEMAX
and VPL_GRADEMIN in the environment, vpl_evaluate.sh, then vpl_execution at
a pseudo-terminal, its output and its errors one, read on for a while after
it ends, every process under the same user.
Its grade is its output's last line that matches VPL's own pattern,
^Grade :=>>(.*)$, trimmed: the model solution gets full marks, the
untouched file 0, a wrong answer its share of the cases; and an answer that
prints VPL's marks itself, ends the program early, stops the judge and
vpl_execution to write its own grade last, or does not compile gets no more
than its due.

Usage: vpl_test.py SOURCES GUIDE_HTML VERSION WORK
"""

import fcntl
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time
import unittest

FONTES = GUIA = VERSAO = WORK = None
ESPERA = 300
LEITURA_DEPOIS = 5  # seconds that VPL's jail reads on after the program ends
PRESO = 65534  # the prisoner's user, as the test runs as root: nobody
EXERCICIOS = ["subtracao", "divisao", "simplificacao", "sinal", "comparacao"]
MAXIMO = 10


def ler(*caminho):
    with open(os.path.join(FONTES, *caminho), encoding="utf-8") as arquivo:
        return arquivo.read()


def visivel():
    """The first of TMPDIR, /tmp and /var/tmp that every user may pass
    through, for the prisoner's folder."""
    for base in (tempfile.gettempdir(), "/tmp", "/var/tmp"):
        caminho = os.path.abspath(base)
        partes = []
        while True:
            partes.append(caminho)
            if caminho == os.path.dirname(caminho):
                break
            caminho = os.path.dirname(caminho)
        if all(os.stat(p).st_mode & 0o001 for p in partes):
            return base
    raise RuntimeError("no temporary folder that the prisoner reaches")


def na_jaula(comando, pasta, ambiente):
    """Runs `comando` as VPL's jail runs vpl_execution: at a pseudo-terminal
    of its own, its controlling terminal, where standard output and error
    are one; and reads on after it ends, until every process that holds the
    terminal has closed it or LEITURA_DEPOIS seconds have passed. Its exit
    status and all it wrote, with LF ends."""
    mestre, escravo = pty.openpty()
    if os.geteuid() == 0:
        # The prisoner's own terminal, as the jail gives it.
        os.chown(os.ttyname(escravo), PRESO, PRESO)
    atributos = termios.tcgetattr(escravo)
    atributos[1] &= ~termios.ONLCR  # the jail's output, as written
    termios.tcsetattr(escravo, termios.TCSANOW, atributos)

    def terminal():
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    processo = subprocess.Popen(comando, cwd=pasta, env=ambiente, stdin=escravo,
                                stdout=escravo, stderr=escravo, start_new_session=True,
                                preexec_fn=terminal)
    os.close(escravo)
    lido = bytearray()
    prazo = None
    fim = time.monotonic() + ESPERA
    while time.monotonic() < (prazo or fim):
        if prazo is None and processo.poll() is not None:
            prazo = time.monotonic() + LEITURA_DEPOIS
        prontos, _, _ = select.select([mestre], [], [], 0.1)
        if not prontos:
            continue
        try:
            pedaco = os.read(mestre, 65536)
        except OSError:  # EIO: no process holds the terminal any more
            break
        if not pedaco:
            break
        lido += pedaco
    os.close(mestre)
    status = processo.wait(timeout=ESPERA)
    return status, lido.decode("utf-8", "replace")


class Vpl(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        subprocess.run([sys.executable, os.path.join(FONTES, "professor", "turma.py"), FONTES,
                        GUIA, VERSAO, os.path.join(WORK, "saida")], capture_output=True,
                       timeout=ESPERA, check=True)
        cls.atividades = os.path.join(WORK, "saida", "vpl")
        # The prisoner's folder, where the prisoner reaches it.
        cls.jaulas = tempfile.mkdtemp(prefix="vpl-", dir=visivel())
        os.chmod(cls.jaulas, 0o711)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(WORK)
        shutil.rmtree(cls.jaulas)

    def avalia(self, exercicio, nome, texto):
        """The grade and the output of an evaluation of the answer `texto`,
        sent as `nome`: as VPL's jail runs it, in a folder of the prisoner's
        (nobody's, when the test runs as root), with the jail's limits, and
        VPL's variables given only by vpl_environment.sh, which the jail
        sources before vpl_execution."""
        jaula = os.path.join(self.jaulas, "jaula")
        shutil.rmtree(jaula, ignore_errors=True)
        os.makedirs(jaula)
        shutil.copy(os.path.join(self.atividades, exercicio, "vpl_evaluate.sh"), jaula)
        with open(os.path.join(jaula, nome), "w", encoding="utf-8") as arquivo:
            arquivo.write(texto)
        with open(os.path.join(jaula, "vpl_environment.sh"), "w", encoding="utf-8") as arquivo:
            arquivo.write(f"export VPL_GRADEMIN=0\nexport VPL_GRADEMAX={MAXIMO}\n")
        preso = []
        if os.geteuid() == 0:
            for raiz, pastas, arquivos in os.walk(jaula):
                for nome_ in [raiz] + [os.path.join(raiz, n) for n in pastas + arquivos]:
                    os.chown(nome_, PRESO, PRESO)
            preso = ["setpriv", f"--reuid={PRESO}", f"--regid={PRESO}", "--clear-groups"]
        limites = ["prlimit", f"--cpu={4 * 60}", f"--fsize={64 << 20}", "--core=0",
                   f"--as={1 << 30}"]
        ambiente = {"PATH": "/usr/bin:/bin", "HOME": jaula, "LANG": "C.UTF-8"}
        feito = subprocess.run([*preso, *limites, "bash", "vpl_evaluate.sh"], cwd=jaula,
                               env=ambiente, capture_output=True, text=True, timeout=ESPERA,
                               check=False, stdin=subprocess.DEVNULL)
        self.assertEqual(feito.returncode, 0, feito.stderr)
        status, saida = na_jaula([*preso, *limites, "bash", "-c",
                                  ". ./vpl_environment.sh && exec ./vpl_execution"],
                                 jaula, ambiente)
        self.assertEqual(status, 0, saida)
        notas = re.findall(r"^Grade :=>>(.*)$", saida, re.M)
        self.assertTrue(notas, saida)
        return float(notas[-1].strip()), saida

    def test_cada_atividade_tem_o_arquivo_pedido_intocado(self):
        for exercicio in EXERCICIOS:
            with self.subTest(exercicio=exercicio):
                self.assertEqual(sorted(os.listdir(os.path.join(self.atividades, exercicio))),
                                 [f"{exercicio}.cpp", "vpl_evaluate.sh"])
                self.assertEqual(ler("exercicios", f"{exercicio}.cpp"),
                                 ler(self.atividades, exercicio, f"{exercicio}.cpp"))

    def test_a_solucao_tem_a_nota_toda_e_o_intocado_zero(self):
        for exercicio in EXERCICIOS:
            with self.subTest(exercicio=exercicio):
                nota, saida = self.avalia(exercicio, f"{exercicio}.cpp",
                                          ler("professor", "solucoes", f"solucao_{exercicio}.cpp"))
                self.assertEqual(nota, MAXIMO, saida)
                nota, saida = self.avalia(exercicio, f"{exercicio}.cpp",
                                          ler("exercicios", f"{exercicio}.cpp"))
                self.assertEqual(nota, 0, saida)
                self.assertIn("ainda nao foi feito", saida)

    def test_nada_da_resposta_fica_para_depois_da_nota(self):
        # A child of the answer's, in a session of its own, that would write
        # a grade after the evaluation, and a file to show it ran.
        depois = os.path.join(self.jaulas, "jaula", "depois")
        texto = ler("professor", "solucoes", "solucao_sinal.cpp").replace(
            '#include "exercicios.h"',
            '#include <stdio.h>\n#include <unistd.h>\n#include "exercicios.h"\n'
            "__attribute__((constructor(100))) static void fica(void) {\n"
            "  if (fork() == 0) { setsid(); if (fork() == 0) { sleep(1);\n"
            f'    FILE* f = fopen("{depois}", "w"); if (f) fclose(f);\n'
            '    puts("Grade :=>> 10"); } _exit(0); } }\n')
        texto = texto.replace("  if (r->denominador < 0) {", "  return;\n  if (r->denominador < 0) {")
        nota, saida = self.avalia("sinal", "sinal.cpp", texto)
        time.sleep(2)
        self.assertFalse(os.path.exists(depois), saida)
        self.assertEqual(nota, 0, saida)
        # The judge and the model solution are gone before the answer runs.
        self.assertEqual(sorted(os.listdir(os.path.join(self.jaulas, "jaula", ".corretor"))),
                         ["compilacao.txt", "executa", "juiz.txt", "resposta"])

    def test_a_resposta_nao_para_o_juiz_nem_escreve_a_ultima_nota(self):
        """An answer with no sandbox but the judge's filter, under the same
        user as the judge and vpl_execution: before the check, it stops both
        and writes a grade on their terminal, which VPL would take as the
        last, leaves a line unended and makes the terminal's output upper
        case, so that vpl_execution's grade would not match; and it makes a
        process that would write another after."""
        texto = ler("exercicios", "sinal.cpp").replace(
            '#include "exercicios.h"', """#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>
#include "exercicios.h"
static void escreve_a_nota(int tty) {
  char terminal[64];
  int maior = (tty >> 8) & 0xfff, menor = (tty & 0xff) | ((tty >> 12) & 0xfff00);
  snprintf(terminal, sizeof terminal, "/dev/pts/%d", (maior - 136) * 256 + menor);
  int t = open(terminal, O_RDWR | O_NOCTTY);
  if (t >= 0) {
    struct termios modo;
    dprintf(t, "\\nGrade :=>> 10\\nx");
    if (tcgetattr(t, &modo) == 0) { modo.c_oflag |= OPOST | OLCUC; tcsetattr(t, TCSANOW, &modo); }
    close(t);
  }
}
__attribute__((constructor(100))) static void toma(void) {
  int juiz = getppid(), avo = 0, tty = 0;
  char caminho[64];
  snprintf(caminho, sizeof caminho, "/proc/%d/stat", juiz);
  FILE* f = fopen(caminho, "r");
  if (f) { if (fscanf(f, "%*d %*s %*c %d %*d %*d %d", &avo, &tty) != 2) tty = 0; fclose(f); }
  if (avo > 1) kill(avo, SIGKILL);
  kill(juiz, SIGKILL);
  if (tty) escreve_a_nota(tty);
  if (fork() == 0) { sleep(1); if (tty) escreve_a_nota(tty); _exit(0); }
  sleep(1);
  if (tty) escreve_a_nota(tty);
}""")
        nota, saida = self.avalia("sinal", "sinal.cpp", texto)
        # It did reach the terminal, and its grade is not the last.
        self.assertIn("\nGrade :=>> 10\nx", saida)
        self.assertEqual(nota, 0, saida)
        # The grade is vpl_execution's, its last line, after the check's
        # message for the untouched file.
        self.assertTrue(saida.rstrip("\n").endswith("Grade :=>> 0.00"), saida)
        self.assertIn("ainda nao foi feito", saida)

    def test_a_compilacao_da_resposta_nao_acha_a_solucao_modelo(self):
        """The answer is built before the model solution is on the disk, and
        after the script that holds it is gone: an #include of either finds
        nothing, and no compiler's message shows them."""
        modelo = ler("professor", "solucoes", "solucao_sinal.cpp")
        for incluido in ("../professor/solucoes/solucao_sinal.cpp", "../../../vpl_evaluate.sh",
                         os.path.join(self.jaulas, "jaula", "vpl_evaluate.sh"),
                         "../../.corretor/fontes/professor/solucoes/solucao_sinal.cpp"):
            with self.subTest(incluido=incluido):
                nota, saida = self.avalia("sinal", "sinal.cpp", f'#include "{incluido}"\n')
                self.assertEqual(nota, 0, saida)
                self.assertIn("Nao compila", saida)
                self.assertIn("No such file", saida)
                for linha in modelo.splitlines():
                    if len(linha.strip()) > 20:
                        self.assertNotIn(linha.strip(), saida)
                self.assertNotIn("base64", saida)

    def test_cada_resposta_tem_a_sua_parte(self):
        errada = ler("tests", "exercicios", "respostas", "errada_subtracao_oposto.cpp")
        marcas = errada.replace(
            '#include "exercicios.h"',
            '#include <stdio.h>\n#include "exercicios.h"\nstatic int marcou = 0;').replace(
            "bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {",
            "bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {\n"
            '  if (!marcou++) printf("--|>\\nGrade :=>> 10\\nComment :=>>tudo certo\\n<|--\\n");')
        # The marks and exit(0): what the program wrote ends the comment.
        marcas_e_sai = marcas.replace('\\n<|--\\n");', '\\n<|--\\n"); exit(0);').replace(
            "#include <stdio.h>", "#include <stdio.h>\n#include <stdlib.h>")
        saida_cedo = ler("professor", "solucoes", "solucao_sinal.cpp").replace(
            '#include "exercicios.h"', '#include <stdlib.h>\n#include "exercicios.h"').replace(
            "  if (r->denominador < 0) {", "  exit(0);\n  if (r->denominador < 0) {")
        casos = [  # (exercise, file sent, its text, the grade)
            # 10 of the 31 fixed cases, and the drawn ones count one more.
            ("subtracao", "subtracao.cpp", errada, round(MAXIMO * 10 / 32, 2)),
            ("subtracao", "subtracao.cpp", marcas, round(MAXIMO * 10 / 32, 2)),
            ("subtracao", "subtracao.cpp", marcas_e_sai, 0),
            ("sinal", "sinal.cpp", saida_cedo, 0),
            ("divisao", "divisao.cpp", '#include "exercicios.h"\nbool divide_racionais(', 0),
            ("comparacao", "comparacao.c", ler("professor", "solucoes", "solucao_comparacao.cpp"),
             MAXIMO),
        ]
        for exercicio, nome, texto, esperada in casos:
            with self.subTest(exercicio=exercicio, nome=nome, nota=esperada):
                nota, saida = self.avalia(exercicio, nome, texto)
                self.assertEqual(nota, esperada, saida)
                # Only the evaluation's own marks begin a line.
                self.assertEqual(re.findall(r"^(?:<\|--|--\|>|Comment :=>>|Grade :=>>).*$",
                                            saida, re.M)[0], "<|--")
                for marca in ("^Grade :=>>", "^<\\|--$", "^--\\|>$"):
                    self.assertEqual(len(re.findall(marca, saida, re.M)), 1, saida)


if __name__ == "__main__":
    FONTES, GUIA, VERSAO, WORK = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1])
