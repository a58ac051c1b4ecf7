#!/usr/bin/env python3
"""The students' package, as a teacher hands it out and a student opens it:
professor/turma.py makes it, and it is unpacked in an empty folder whose path
holds spaces and an accent. It must hold no answer to an exercise: no file of
professor/ or tests/ and no line of one that the class's own files lack (the
model solutions, the right and wrong answers, the exact references, the
teacher's page). In it, the README's command builds and runs the program,
each exercise is untouched and says so on each of its routes (its workflow,
the guide's g++ command, the summary), a model solution copied in passes,
an answer in long long builds with no warning, and no link of its pages leads to a file it lacks.

Usage: turma_test.py SOURCES GUIDE_HTML VERSION WORK CMAKE
"""

import os
import re
import shutil
import subprocess
import sys
import unittest
import zipfile

FONTES = GUIA = VERSAO = WORK = CMAKE = None
ESPERA = 300  # seconds that one command may take
EXERCICIOS = ["subtracao", "divisao", "simplificacao", "sinal", "comparacao"]

# What the class does not get: the teacher's folder and the tests.
SECRETAS = ["professor", "tests"]
# The class's own files in the project, whose lines are no secret.
PUBLICAS = ["racional", "principal", "exercicios", "exemplos", "cmake", "pacotes", "doc",
            "README.md", "LEIAME.md", "CMakeLists.txt", "CMakePresets.json"]


def arquivos(pasta):
    for raiz, _, nomes in os.walk(pasta):
        for nome in nomes:
            yield os.path.join(raiz, nome)


def linhas(caminhos):
    """The lines of the text files among `caminhos`, stripped."""
    vistas = set()
    for caminho in caminhos:
        try:
            with open(caminho, encoding="utf-8") as arquivo:
                vistas.update(linha.strip() for linha in arquivo)
        except (UnicodeDecodeError, IsADirectoryError):
            pass
    return vistas


def de(raizes):
    for raiz in raizes:
        caminho = os.path.join(FONTES, raiz)
        yield from arquivos(caminho) if os.path.isdir(caminho) else [caminho]


class Turma(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        saida = os.path.join(WORK, "saida")
        feito = subprocess.run([sys.executable, os.path.join(FONTES, "professor", "turma.py"),
                                FONTES, GUIA, VERSAO, saida], capture_output=True, text=True,
                               timeout=ESPERA, check=True)
        cls.zip = os.path.join(saida, f"racionais-turma-{VERSAO}.zip")
        cls.dito = feito.stdout
        destino = os.path.join(WORK, "Aulas de Programação")
        os.makedirs(destino)
        with zipfile.ZipFile(cls.zip) as pacote:
            cls.nomes = pacote.namelist()
            pacote.extractall(destino)
        cls.pasta = os.path.join(destino, f"racionais-turma-{VERSAO}")
        # The package's files, before any command builds in it.
        cls.arquivos = sorted(arquivos(cls.pasta))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(WORK)

    def executa(self, comando, entrada=""):
        """A command of the package's texts, run in it as a student runs it:
        its status, and all that it printed."""
        feito = subprocess.run(comando, shell=True, cwd=self.pasta, input=entrada,
                               capture_output=True, text=True, timeout=ESPERA, check=False,
                               start_new_session=True,
                               env=dict(os.environ, PATH=os.path.dirname(CMAKE) + os.pathsep +
                                        os.environ["PATH"]))
        return feito.returncode, feito.stdout + feito.stderr

    def blocos(self, pagina, linguagem=""):
        with open(os.path.join(self.pasta, pagina), encoding="utf-8") as arquivo:
            return [corpo.strip() for info, corpo in
                    re.findall(r"^```([^\n]*)\n(.*?)^```$", arquivo.read(), re.M | re.S)
                    if info == linguagem]

    def test_o_pacote_e_uma_pasta_com_o_nome_da_versao(self):
        self.assertEqual(self.dito, f"O pacote da turma: {self.zip}\n"
                                    f"As atividades do VPL: {os.path.join(WORK, 'saida', 'vpl')}\n")
        self.assertTrue(all(nome.startswith(f"racionais-turma-{VERSAO}/") for nome in self.nomes))

    def test_nenhum_arquivo_de_resposta(self):
        partes = {parte for nome in self.nomes for parte in nome.split("/")[1:]}
        for fora in ("professor", "tests", ".git", "build", "bench", "fuzz", ".ci", "testa"):
            self.assertNotIn(fora, partes)
        for nome in self.nomes:
            base = os.path.basename(nome)
            self.assertFalse(re.match(r"(solucao|errada|certa)_|.*_test\.py$", base), nome)

    def test_nenhuma_linha_de_resposta(self):
        publicas = linhas(de(PUBLICAS))
        secretas = {linha for linha in linhas(de(SECRETAS))
                    if len(linha) >= 24 and linha not in publicas}
        # Each model solution has lines of its own, which this looks for.
        for exercicio in EXERCICIOS:
            solucao = os.path.join(FONTES, "professor", "solucoes", f"solucao_{exercicio}.cpp")
            self.assertTrue(linhas([solucao]) & secretas, exercicio)
        for caminho in self.arquivos:
            with self.subTest(arquivo=os.path.relpath(caminho, self.pasta)):
                self.assertEqual(linhas([caminho]) & secretas, set())

    def test_os_exercicios_vem_intocados(self):
        for exercicio in EXERCICIOS:
            with self.subTest(exercicio=exercicio):
                with open(os.path.join(self.pasta, "exercicios", f"{exercicio}.cpp"), "rb") as a, \
                        open(os.path.join(FONTES, "exercicios", f"{exercicio}.cpp"), "rb") as b:
                    self.assertEqual(a.read(), b.read())

    def test_cada_link_leva_a_um_arquivo_do_pacote(self):
        paginas = [c for c in self.arquivos if c.endswith(".md")]
        self.assertGreaterEqual(len(paginas), 3)
        for pagina in paginas:
            with open(pagina, encoding="utf-8") as arquivo:
                texto = arquivo.read()
            with self.subTest(pagina=os.path.relpath(pagina, self.pasta)):
                # Neither the marks of what the package leaves out, nor the
                # test command, which needs tests/.
                self.assertFalse(re.search(r"<!-- turma: |\./testa", texto), pagina)
                for destino in re.findall(r"\]\(([^)\s]+)\)", texto):
                    caminho = destino.partition("#")[0]
                    if caminho and not re.match(r"[a-z]+:", caminho):
                        self.assertTrue(os.path.exists(
                            os.path.join(os.path.dirname(pagina), caminho)), destino)
        with open(os.path.join(self.pasta, "doc", "aula.html"), encoding="utf-8") as arquivo:
            self.assertNotIn("professor.html", arquivo.read())

    def test_os_projetos_das_ides_acham_os_seus_arquivos(self):
        projetos = [c for c in self.arquivos if c.endswith((".cbp", ".dev"))]
        self.assertEqual(len(projetos), 2 + len(EXERCICIOS))
        for projeto in projetos:
            with open(projeto, encoding="utf-8") as arquivo:
                texto = arquivo.read()
            nomes = re.findall(r'filename="([^"]+)"|^FileName=(.+)$', texto, re.M)
            self.assertTrue(nomes, projeto)
            for nome in (a or b for a, b in nomes):
                with self.subTest(projeto=os.path.relpath(projeto, self.pasta), arquivo=nome):
                    self.assertTrue(os.path.isfile(os.path.join(
                        os.path.dirname(projeto), nome.strip().replace("\\", "/"))))

    def test_o_comando_do_readme_constroi_e_roda_o_programa(self):
        comandos = [c for c in self.blocos("README.md") if c.startswith("cmake ")]
        self.assertEqual(len(comandos), 1, comandos)
        status, saida = self.executa(comandos[0], "1\n2\n3\n4\n")
        self.assertEqual(status, 0, saida)
        self.assertIn("Racional: 10/8 \n", saida)

    def test_cada_exercicio_por_fazer_em_cada_caminho_e_uma_solucao_passa(self):
        g_mais_mais = [c for c in self.blocos(os.path.join("doc", "aula.md"), "sh")
                       if c.startswith("g++ ")]
        self.assertEqual(len(g_mais_mais), 1)
        for exercicio in EXERCICIOS:
            with self.subTest(exercicio=exercicio):
                comandos = [f"cmake --workflow --preset {exercicio}"]
                if exercicio == "subtracao":
                    comandos.append(g_mais_mais[0])
                for comando in comandos:
                    status, saida = self.executa(comando)
                    self.assertNotEqual(status, 0, saida)
                    self.assertIn(f"({exercicio}): ainda nao foi feito", saida)
        status, saida = self.executa("cmake -P exercicios/resumo.cmake")
        self.assertNotEqual(status, 0, saida)
        self.assertEqual(len(re.findall(r"^  Exercicio \d \(\w+\): ainda nao foi feito\.$",
                                        saida, re.M)), len(EXERCICIOS), saida)
        resposta = os.path.join(self.pasta, "exercicios", "sinal.cpp")
        shutil.copy(os.path.join(FONTES, "professor", "solucoes", "solucao_sinal.cpp"), resposta)
        status, saida = self.executa("cmake --workflow --preset sinal")
        self.assertEqual(status, 0, saida)
        self.assertIn("Exercicio 4 (sinal): tudo certo nos ", saida)
        shutil.copy(os.path.join(FONTES, "exercicios", "sinal.cpp"), resposta)
        # An answer in long long, which the guide allows, builds at gnu++98
        # with no warning: a warning is for what is wrong in an answer.
        resposta = os.path.join(self.pasta, "exercicios", "subtracao.cpp")
        self.addCleanup(shutil.copy, os.path.join(FONTES, "exercicios", "subtracao.cpp"),
                        resposta)
        shutil.copy(os.path.join(FONTES, "tests", "exercicios", "respostas",
                                 "certa_subtracao_long_long.cpp"), resposta)
        status, saida = self.executa("cmake --workflow --preset subtracao")
        self.assertEqual(status, 0, saida)
        self.assertIn("Exercicio 1 (subtracao): tudo certo nos ", saida)
        self.assertNotIn("[-W", saida)


if __name__ == "__main__":
    FONTES, GUIA, VERSAO, WORK, CMAKE = sys.argv[1:6]
    unittest.main(argv=sys.argv[:1])
