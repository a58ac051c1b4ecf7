#!/usr/bin/env python3
"""The programs that say they use every function of the library do: each
calls each function of the header's list, so that a release that adds one
and forgets them fails here, naming the program and the function.

Usage: todas_as_funcoes_test.py FUNCTIONS FILE...

FUNCTIONS is the header's list, separated by commas; each FILE a program's
source, or a readme that holds one.
"""

import re
import sys
import unittest

FUNCOES = []
ARQUIVOS = []


class TodasAsFuncoes(unittest.TestCase):
    def test_cada_programa_chama_cada_funcao(self):
        self.assertTrue(FUNCOES)
        for arquivo in ARQUIVOS:
            with open(arquivo, encoding="utf-8") as fonte:
                texto = fonte.read()
            for funcao in FUNCOES:
                with self.subTest(arquivo=arquivo, funcao=funcao):
                    self.assertRegex(texto, rf"\b{funcao}\s*\(")


if __name__ == "__main__":
    FUNCOES = sys.argv[1].split(",")
    ARQUIVOS = sys.argv[2:]
    unittest.main(argv=sys.argv[:1])
