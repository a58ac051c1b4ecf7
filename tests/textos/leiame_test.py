#!/usr/bin/env python3
"""LEIAME.md, the Portuguese readme, against README.md, the English one.

Usage: leiame_test.py SOURCE

SOURCE is the project's folder. The readme in Portuguese gives the same run
and the same two commands, to build and run the program and to run every
test, as the English one, block for block, so that a command changed in one
alone fails; it is written with its accents, and the English readme names it
in its first lines and fits in its first screen.
"""

import os
import re
import sys
import unittest

FONTES = []  # the project's folder, set from the arguments
PRIMEIRA_TELA = 130  # lines

# The sections whose blocks the two readmes share: the English name of each,
# and the Portuguese.
SECOES = {
    "A run": "Uma execução",
    "Building and testing": "Como construir e testar",
}


def le(nome):
    with open(os.path.join(FONTES[0], nome), encoding="utf-8") as arquivo:
        return arquivo.read()


def blocos(texto):
    """The fenced blocks of each second-level section, by its name."""
    secoes = {}
    for secao in re.split(r"^## ", texto, flags=re.MULTILINE)[1:]:
        nome, _, corpo = secao.partition("\n")
        secoes[nome.strip()] = re.findall(r"^```[^\n]*\n(.*?)^```$", corpo,
                                          flags=re.MULTILINE | re.DOTALL)
    return secoes


class Leiame(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.readme = le("README.md")
        self.leiame = le("LEIAME.md")

    def test_os_mesmos_comandos_e_a_mesma_execucao(self):
        ingles = blocos(self.readme)
        portugues = blocos(self.leiame)
        for secao, secao_pt in SECOES.items():
            with self.subTest(secao):
                self.assertIn(secao, ingles)
                self.assertTrue(ingles[secao], f"README.md: no blocks in {secao}")
                self.assertEqual(portugues.get(secao_pt), ingles[secao])

    def test_com_acentos(self):
        self.assertRegex(self.leiame, "[ãçéêíóú]", "written without accents")

    def test_o_readme_o_nomeia_logo(self):
        self.assertIn("LEIAME.md", "\n".join(self.readme.splitlines()[:5]))

    def test_o_readme_cabe_numa_tela(self):
        """The README is the project's first screen: the manual in doc/
        holds the rest."""
        self.assertLessEqual(len(self.readme.splitlines()), PRIMEIRA_TELA)


if __name__ == "__main__":
    FONTES[:] = sys.argv[1:2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
