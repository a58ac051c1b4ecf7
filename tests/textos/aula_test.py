#!/usr/bin/env python3
"""The class guide, doc/aula.md, as a student follows it: every excerpt of
code that it quotes stands, as quoted, in the file that its block names
("```cpp racional/racional.cpp"), and every exercise's command runs as
printed, from a copy of the project whose path holds spaces: untouched, it
says that the exercise is still to do; with the exercise's model solution
copied over the student's file, it says that all is right. A C command
(gcc, on the student's file saved as .c) does the same with the file and
the solution as C. Each failure that the guide explains, an answer that
divides by zero, calls itself without end or loops without end, is named by
each route's command, with its case; and the summary command says the five
are still to do, then, with the solutions, that all five are right.

Each excerpt's file is named in the text just before it, as a reader of the
rendered page sees it (the block's info string is not shown). Each output
of the program that the guide shows (a block "```text racionais IN..."),
is the program's own, run with those inputs, its warnings where a terminal
shows them.

Usage: aula_test.py SOURCE WORK [--programa RACIONAIS]
                    (--cmake CMAKE | --windows CXX [EMULATOR...])

RACIONAIS is the program, run for the outputs (under EMULATOR, on Windows).
--cmake runs the Linux commands (```sh) with CMake, and the summary; --windows
the Windows
ones (```bat), each g++ of them with the MinGW-w64 compiler CXX, at its own
default and at gnu++98, the default of Dev-C++ 5.11's TDM-GCC 4.9.2, and each
gcc with the gcc beside it, and the program under EMULATOR, with no DLL of the
compiler beside it, as a student's Explorer or Prompt without MinGW has.
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from desfechos import FALHAS  # noqa: E402

FONTES = WORK = None
CMAKE = None
PROGRAMA = None
CXX = None
EMULADOR = []
ESPERA = 300  # seconds that one command may take



def blocos(texto):
    """Each fenced block of the guide: (its info words, its text)."""
    return [(info.split(), corpo)
            for info, corpo in re.findall(r"^```([^\n]*)\n(.*?)^```$", texto, re.M | re.S)]


def guia():
    with open(os.path.join(FONTES, "doc", "aula.md"), encoding="utf-8") as arquivo:
        return arquivo.read()


def copia_do_projeto():
    """A fresh copy of the project's sources, without its builds."""
    destino = os.path.join(WORK, "Aulas de C", "racionais")
    shutil.rmtree(WORK, ignore_errors=True)
    shutil.copytree(FONTES, destino, ignore=shutil.ignore_patterns("build", ".git"))
    return destino


def exercicio_de(comando):
    """The exercise that a command checks, and the student's file that it
    builds, relative to the project: exercicios/<exercise>.cpp, or .c."""
    achado = re.search(r"exercicios[/\\](\w+)\.(cpp|c) racional", comando)
    if achado:
        return achado.group(1), f"exercicios/{achado.group(1)}.{achado.group(2)}"
    exercicio = re.search(r"--preset (\w+)$", comando).group(1)
    return exercicio, f"exercicios/{exercicio}.cpp"


def paragrafo_antes(texto, bloco):
    """The paragraph of the guide's text just before the fenced block that
    begins at `bloco`."""
    return texto[:bloco].rstrip("\n").rpartition("\n\n")[2]


class Trechos(unittest.TestCase):
    def test_o_texto_nomeia_o_arquivo_de_cada_trecho(self):
        texto = guia()
        achados = 0
        for bloco in re.finditer(r"^```(\S+) (\S+)\n", texto, re.M):
            if bloco.group(2) == "racionais":
                continue
            achados += 1
            with self.subTest(arquivo=bloco.group(2), linha=texto[:bloco.start()].count("\n") + 1):
                self.assertIn(f"`{bloco.group(2)}`", paragrafo_antes(texto, bloco.start()))
        self.assertGreater(achados, 0)

    def test_cada_trecho_esta_no_arquivo_que_nomeia(self):
        citados = [(info[1], corpo) for info, corpo in blocos(guia()) if len(info) == 2]
        self.assertTrue(citados)
        for caminho, trecho in citados:
            with self.subTest(arquivo=caminho, trecho=trecho.splitlines()[0]):
                with open(os.path.join(FONTES, caminho), encoding="utf-8") as arquivo:
                    self.assertIn(trecho, arquivo.read())


class Saidas(unittest.TestCase):
    def test_cada_saida_mostrada_e_a_do_programa(self):
        saidas = [(info[2:], corpo) for info, corpo in blocos(guia())
                  if info[:2] == ["text", "racionais"]]
        self.assertTrue(saidas)
        for entradas, mostrada in saidas:
            with self.subTest(entradas=entradas):
                # The inputs, each followed by Enter; its warnings, on the
                # error output, where a terminal shows them. In a session of
                # its own, with no terminal, whose key the program would
                # wait for: it waits for none.
                feito = subprocess.run(EMULADOR + [PROGRAMA],
                                       input="".join(f"{e}\n" for e in entradas).encode(),
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                       timeout=ESPERA, check=False, start_new_session=True)
                saida = feito.stdout.decode("ascii").replace("\r\n", "\n")
                self.assertEqual(feito.returncode, 0, saida)
                self.assertIn(mostrada, saida)


class Comandos(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pasta = copia_do_projeto()
        cls.git("init", "-q")
        cls.git("add", "-A")
        cls.git("-c", "user.name=aluno", "-c", "user.email=aluno@localhost",
                "commit", "-q", "-m", "o projeto, como a turma o recebe")
        linguagem = "sh" if CXX is None else "bat"
        todos = [corpo.strip() for info, corpo in blocos(guia()) if info == [linguagem]]
        cls.resumo = [c for c in todos if "resumo.cmake" in c]
        cls.exercicios = [c for c in todos if "resumo.cmake" not in c]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(WORK)

    @classmethod
    def git(cls, *argumentos):
        return subprocess.run(["git", *argumentos], cwd=cls.pasta, capture_output=True,
                              text=True, check=True).stdout

    def executa(self, comando, padrao=None):
        """Runs a command of the guide in the copy: its status, and all that
        it printed. `padrao`, an option -std=, goes right after the
        compiler."""
        if CXX is None:
            feito = subprocess.run(comando, shell=True, cwd=self.pasta, capture_output=True,
                                   text=True, timeout=ESPERA, check=False,
                                   stdin=subprocess.DEVNULL,
                                   env=dict(os.environ, PATH=os.path.dirname(CMAKE) +
                                            os.pathsep + os.environ["PATH"]))
            return feito.returncode, feito.stdout + feito.stderr
        # COMPILER A B -o P.exe && P.exe, as cmd runs it.
        compila, executa = comando.split(" && ")
        argumentos = compila.replace("\\", "/").split()
        compilador = CXX
        if argumentos[0] == "gcc":
            pasta, nome = os.path.split(CXX)
            compilador = os.path.join(pasta, nome.replace("g++", "gcc"))
        feito = subprocess.run([compilador] + ([padrao] if padrao else []) + argumentos[1:],
                               cwd=self.pasta,
                               capture_output=True, text=True, timeout=ESPERA, check=False)
        if feito.returncode != 0:
            return feito.returncode, feito.stdout + feito.stderr
        feito = subprocess.run(EMULADOR + [executa.replace("\\", "/")], cwd=self.pasta,
                               capture_output=True, timeout=ESPERA, check=False,
                               stdin=subprocess.DEVNULL)
        return feito.returncode, feito.stdout.decode("ascii", "replace").replace("\r\n", "\n")

    def poe(self, origem, arquivo):
        """Puts the file `origem` of the project's sources in the copy as the
        student's file `arquivo`."""
        shutil.copy(os.path.join(FONTES, origem), os.path.join(self.pasta, arquivo))

    def test_cada_exercicio_por_fazer_e_depois_resolvido(self):
        self.assertTrue(self.exercicios)
        rodadas = [(comando, None) for comando in self.exercicios]
        if CXX is not None:
            rodadas += [(comando, "-std=gnu++98") for comando in self.exercicios
                        if comando.startswith("g++ ")]
        for comando, padrao in rodadas:
            exercicio, arquivo = exercicio_de(comando)
            with self.subTest(comando=comando, padrao=padrao):
                self.poe(f"exercicios/{exercicio}.cpp", arquivo)
                status, saida = self.executa(comando, padrao)
                self.assertNotEqual(status, 0, saida)
                self.assertIn(f"({exercicio}): ainda nao foi feito", saida)
                self.poe(f"professor/solucoes/solucao_{exercicio}.cpp", arquivo)
                status, saida = self.executa(comando, padrao)
                self.assertEqual(status, 0, saida)
                self.assertRegex(saida, rf"Exercicio \d \({exercicio}\): tudo certo nos")
                # Each route leaves only the student's C++ files, as the
                # next one expects them.
                os.remove(os.path.join(self.pasta, arquivo))
                self.poe(f"exercicios/{exercicio}.cpp", f"exercicios/{exercicio}.cpp")
        # Nothing that a route built shows in git status, as the
        # project's .gitignore has it.
        self.assertEqual(self.git("status", "--porcelain"), "")

    def test_uma_resposta_em_cpp_com_iostream(self):
        # A right answer that prints with std::cout, whose check needs the
        # C++ library: a Windows command without -static makes a program
        # that does not start without the compiler's DLLs.
        comandos = [c for c in self.exercicios if exercicio_de(c) ==
                    ("subtracao", "exercicios/subtracao.cpp")]
        self.assertTrue(comandos, self.exercicios)
        self.poe("tests/exercicios/respostas/certa_subtracao_com_cout.cpp",
                 "exercicios/subtracao.cpp")
        for comando in comandos:
            with self.subTest(comando=comando):
                status, saida = self.executa(comando)
                self.assertEqual(status, 0, saida)
                self.assertIn("numerador exato: 2", saida.splitlines())
                self.assertIn("Exercicio 1 (subtracao): tudo certo nos", saida)
        self.poe("exercicios/subtracao.cpp", "exercicios/subtracao.cpp")

    def test_cada_falha_e_nomeada_pelo_comando_da_rota(self):
        comandos = [c for c in self.exercicios if exercicio_de(c) ==
                    ("simplificacao", "exercicios/simplificacao.cpp")]
        self.assertEqual(len(comandos), 1, self.exercicios)
        for resposta, (desfecho, caso, houve) in FALHAS.items():
            with self.subTest(resposta=resposta):
                self.poe(f"tests/exercicios/respostas/{resposta}.cpp",
                         "exercicios/simplificacao.cpp")
                status, saida = self.executa(comandos[0])
                self.assertNotEqual(status, 0, saida)
                if CXX is not None:
                    self.assertEqual(status, desfecho, saida)
                linhas = saida.splitlines()
                self.assertIn(caso, linhas)
                self.assertIn(houve, linhas[linhas.index(caso):])
                print(f"{resposta}:", *linhas[linhas.index(caso):], sep="\n  ")
        self.poe("exercicios/simplificacao.cpp", "exercicios/simplificacao.cpp")



class Resumo(Comandos):
    """The summary, a CMake script, which the Linux build runs."""

    def test_o_resumo_mostra_os_cinco(self):
        self.assertEqual(self.resumo, ["cmake -P exercicios/resumo.cmake"])
        nomes = ["subtracao", "divisao", "simplificacao", "sinal", "comparacao"]
        status, saida = self.executa(self.resumo[0])
        self.assertNotEqual(status, 0, saida)
        self.assertEqual([linha for linha in saida.splitlines()
                          if linha.startswith("  Exercicio ")],
                         [f"  Exercicio {i} ({nome}): ainda nao foi feito."
                          for i, nome in enumerate(nomes, 1)])
        for nome in nomes:
            self.poe(f"professor/solucoes/solucao_{nome}.cpp", f"exercicios/{nome}.cpp")
        status, saida = self.executa(self.resumo[0])
        self.assertEqual(status, 0, saida)
        linhas = saida.splitlines()
        self.assertEqual([linha for linha in linhas if linha.startswith("  Exercicio ")],
                         [linha for linha in linhas if "): tudo certo nos " in linha])
        self.assertEqual(len([linha for linha in linhas if "tudo certo nos" in linha]),
                         len(nomes), saida)
        self.assertEqual(linhas[-1], "Certos: 5 de 5.")
        for nome in nomes:
            self.poe(f"exercicios/{nome}.cpp", f"exercicios/{nome}.cpp")


if __name__ == "__main__":
    FONTES, WORK, *resto = sys.argv[1:]
    testes = ["Trechos", "Comandos"]
    if resto[0] == "--programa":
        PROGRAMA, resto = resto[1], resto[2:]
        testes.append("Saidas")
    if resto[0] == "--cmake":
        CMAKE = resto[1]
        testes.append("Resumo.test_o_resumo_mostra_os_cinco")
    else:
        CXX, EMULADOR = resto[1], resto[2:]
    unittest.main(argv=sys.argv[:1] + testes)
