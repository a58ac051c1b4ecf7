#!/usr/bin/env python3
"""The class guide, doc/aula.md, as a student follows it: every excerpt of
code that it quotes stands, as quoted, in the file that its block names
("```cpp racional/racional.cpp"), and every exercise's command runs as
printed, from a copy of the project whose path holds spaces: untouched, it
says that the exercise is still to do; with the exercise's model solution
copied over the student's file, it says that all is right.

Usage: aula_test.py SOURCE WORK (--cmake CMAKE | --windows CXX [EMULATOR...])

--cmake runs the Linux commands (```sh) with CMake; --windows the Windows
ones (```bat), each g++ of them with the MinGW-w64 compiler CXX, and the
program under EMULATOR, with the compiler's own DLLs beside it, as they are
on a student's PATH.
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

FONTES = WORK = None
CMAKE = None
CXX = None
EMULADOR = []
ESPERA = 300  # seconds that one command may take
DLLS_DO_COMPILADOR = ("libstdc++-6.dll", "libwinpthread-1.dll", "libgcc_s_seh-1.dll",
                      "libgcc_s_dw2-1.dll")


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


class Trechos(unittest.TestCase):
    def test_cada_trecho_esta_no_arquivo_que_nomeia(self):
        citados = [(info[1], corpo) for info, corpo in blocos(guia()) if len(info) == 2]
        self.assertTrue(citados)
        for caminho, trecho in citados:
            with self.subTest(arquivo=caminho, trecho=trecho.splitlines()[0]):
                with open(os.path.join(FONTES, caminho), encoding="utf-8") as arquivo:
                    self.assertIn(trecho, arquivo.read())


class Comandos(unittest.TestCase):
    def comandos(self, linguagem):
        achados = [corpo.strip() for info, corpo in blocos(guia()) if info == [linguagem]]
        self.assertTrue(achados)
        return achados

    def executa(self, pasta, comando):
        if CXX is None:
            feito = subprocess.run(comando, shell=True, cwd=pasta, capture_output=True,
                                   text=True, timeout=ESPERA, check=False,
                                   stdin=subprocess.DEVNULL,
                                   env=dict(os.environ, PATH=os.path.dirname(CMAKE) +
                                            os.pathsep + os.environ["PATH"]))
            return feito.returncode, feito.stdout + feito.stderr
        # g++ A B -o P.exe && P.exe, as cmd runs it.
        compila, executa = comando.split(" && ")
        argumentos = compila.replace("\\", "/").split()
        feito = subprocess.run([CXX] + argumentos[1:], cwd=pasta, capture_output=True,
                               text=True, timeout=ESPERA, check=False)
        if feito.returncode != 0:
            return feito.returncode, feito.stdout + feito.stderr
        feito = subprocess.run(EMULADOR + [executa], cwd=pasta, capture_output=True,
                               timeout=ESPERA, check=False, stdin=subprocess.DEVNULL)
        return feito.returncode, feito.stdout.decode("ascii", "replace")

    def test_cada_exercicio_por_fazer_e_depois_resolvido(self):
        linguagem = "sh" if CXX is None else "bat"
        pasta = copia_do_projeto()
        if CXX is not None:
            # The compiler's DLLs, which a student has on the PATH with it,
            # beside the programs, where Windows looks first.
            for dll in DLLS_DO_COMPILADOR:
                caminho = subprocess.run([CXX, f"-print-file-name={dll}"],
                                         capture_output=True, text=True,
                                         check=True).stdout.strip()
                if os.path.isabs(caminho):
                    shutil.copy(caminho, pasta)
        for comando in self.comandos(linguagem):
            exercicio = re.search(r"(\w+)\.cpp racional" if CXX else r"--preset (\w+)$",
                                  comando).group(1)
            with self.subTest(comando=comando):
                status, saida = self.executa(pasta, comando)
                self.assertNotEqual(status, 0, saida)
                self.assertIn("ainda nao foi feito", saida)
                shutil.copy(os.path.join(pasta, "exercicios", "solucoes",
                                         f"solucao_{exercicio}.cpp"),
                            os.path.join(pasta, "exercicios", f"{exercicio}.cpp"))
                status, saida = self.executa(pasta, comando)
                self.assertEqual(status, 0, saida)
                self.assertRegex(saida, rf"Exercicio \d \({exercicio}\): esta tudo certo")
        shutil.rmtree(WORK)


if __name__ == "__main__":
    FONTES, WORK = sys.argv[1], sys.argv[2]
    if sys.argv[3] == "--cmake":
        CMAKE = sys.argv[4]
    else:
        CXX, EMULADOR = sys.argv[4], sys.argv[5:]
    unittest.main(argv=sys.argv[:1])
