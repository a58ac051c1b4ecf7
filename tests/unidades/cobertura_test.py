#!/usr/bin/env python3
"""The type's unit tests execute every function, line and branch of its
source, as gcov measures them.

Usage: cobertura_test.py PROGRAM GCOV OBJECT SOURCE

PROGRAM is the type's unit tests, linked with OBJECT, SOURCE compiled with
--coverage; GCOV is the gcov of the compiler that built it. The program's
counts are taken afresh, and read from gcov's JSON report (--json-format): a
function, a line or a branch that the tests never reach fails, named by its
line in SOURCE.
"""

import json
import os
import subprocess
import sys
import unittest

PROGRAMA = GCOV = OBJETO = FONTE = ""  # set from the arguments
RELATO = {}  # gcov's report of SOURCE, read once


def relato():
    """Runs the tests with no counts left from an earlier run, and returns
    gcov's report of SOURCE."""
    if not RELATO:
        contagens = os.path.splitext(OBJETO)[0] + ".gcda"  # racional.cpp.o: racional.cpp.gcda
        if os.path.exists(contagens):
            os.remove(contagens)
        subprocess.run([PROGRAMA], check=True, stdout=subprocess.DEVNULL)
        saida = subprocess.run(
            [GCOV, "--branch-probabilities", "--json-format", "--stdout",
             "--object-file", OBJETO, OBJETO],
            check=True, capture_output=True, cwd=os.path.dirname(OBJETO)).stdout
        arquivos = [arquivo for arquivo in json.loads(saida)["files"]
                    if os.path.basename(arquivo["file"]) == os.path.basename(FONTE)]
        if len(arquivos) != 1:
            raise AssertionError(f"gcov reports no single {FONTE}")
        RELATO.update(arquivos[0])
    return RELATO


def linha(numero):
    with open(FONTE, encoding="utf-8") as fonte:
        return f"{os.path.basename(FONTE)}:{numero}: {fonte.read().splitlines()[numero - 1].strip()}"


class Cobertura(unittest.TestCase):
    def test_cada_funcao(self):
        funcoes = relato()["functions"]
        self.assertTrue(funcoes)
        self.assertEqual([f"{linha(funcao['start_line'])} ({funcao['demangled_name']})"
                          for funcao in funcoes if funcao["execution_count"] == 0], [])

    def test_cada_linha(self):
        linhas = relato()["lines"]
        self.assertTrue(linhas)
        self.assertEqual([linha(lida["line_number"]) for lida in linhas if lida["count"] == 0], [])

    def test_cada_desvio(self):
        # Both ways of every branch that the code writes; a branch to an
        # exception's handling is none of the code's own.
        desvios = [(lida["line_number"], desvio) for lida in relato()["lines"]
                   for desvio in lida["branches"] if not desvio["throw"]]
        self.assertTrue(desvios)
        self.assertEqual(sorted({linha(numero) for numero, desvio in desvios
                                 if desvio["count"] == 0}), [])


if __name__ == "__main__":
    PROGRAMA, GCOV, OBJETO, FONTE = sys.argv[1:5]
    unittest.main(argv=sys.argv[:1], verbosity=2)
