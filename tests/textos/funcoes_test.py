#!/usr/bin/env python3
"""What the texts say of the header's functions: each count of them in prose
("cinco operações", "five functions") says as many as the header declares,
so that a release that adds or removes one and forgets a count fails here,
naming the file and the line; and no function of the library takes the name
of a function that an exercise asks the student to write, or of a helper
that exercicios/exercicios.h gives the student, which a check would then
declare twice.

Usage: funcoes_test.py SOURCE FUNCTIONS

FUNCTIONS is the header's list, separated by commas. The texts are the
readmes, doc/'s pages, and the files of racional/, principal/,
exercicios/ and pacotes/.
"""

import glob
import os
import re
import sys
import unittest

FONTES = None
FUNCOES = []

NUMEROS = {palavra: numero for numero, palavras in enumerate([
    (), ("um", "uma", "one"), ("dois", "duas", "two"), ("três", "tres", "three"),
    ("quatro", "four"), ("cinco", "five"), ("seis", "six"), ("sete", "seven"),
    ("oito", "eight"), ("nove", "nine"), ("dez", "ten"),
]) for palavra in palavras}
CONTAGEM = re.compile(r"\b(" + "|".join(NUMEROS) + r"|\d+)\s+"
                      r"(operações|operacoes|funções|funcoes|operations|functions)\b",
                      re.IGNORECASE)
TEXTOS = ["*.md", "doc/*.md", "doc/*.3", "doc/*.1", "doc/pt_BR/*", "racional/*",
          "principal/*", "exercicios/*.h", "exercicios/*.cpp", "pacotes/*.in",
          "pacotes/*.txt"]


def textos():
    for padrao in TEXTOS:
        for caminho in sorted(glob.glob(padrao, root_dir=FONTES)):
            if os.path.isfile(os.path.join(FONTES, caminho)):
                yield caminho


def declaradas(caminho):
    """The functions that a header of the exercises declares."""
    with open(os.path.join(FONTES, caminho), encoding="utf-8") as arquivo:
        return set(re.findall(r"^\w[\w ]*?\**\b(\w+)\(", arquivo.read(), re.M))


class Funcoes(unittest.TestCase):
    def test_cada_contagem_diz_quantas_o_cabecalho_declara(self):
        achadas = 0
        for caminho in textos():
            with open(os.path.join(FONTES, caminho), encoding="utf-8") as arquivo:
                for numero, linha in enumerate(arquivo, 1):
                    for contagem in CONTAGEM.finditer(linha):
                        achadas += 1
                        palavra = contagem.group(1).lower()
                        contadas = int(palavra) if palavra.isdigit() else NUMEROS[palavra]
                        with self.subTest(arquivo=caminho, linha=numero):
                            self.assertEqual(
                                contadas, len(FUNCOES),
                                f"{caminho}:{numero}: \"{contagem.group(0)}\" counts "
                                f"{contadas}; the header declares {len(FUNCOES)}: "
                                f"{', '.join(FUNCOES)}")
        self.assertGreater(achadas, 0, "no count of the functions found: is TEXTOS right?")

    def test_nenhuma_funcao_tem_o_nome_de_uma_do_aluno(self):
        do_aluno = declaradas("exercicios/exercicios.h")
        self.assertIn("subtrai_racionais", do_aluno)
        for funcao in FUNCOES:
            with self.subTest(funcao=funcao):
                self.assertNotIn(
                    funcao, do_aluno,
                    f"{funcao} is declared in exercicios/exercicios.h too, for the "
                    "student to write or use: rename the new function, or change "
                    "the exercise (doc/versoes.md, a minor release)")


if __name__ == "__main__":
    FONTES = sys.argv[1]
    FUNCOES = sys.argv[2].split(",")
    unittest.main(argv=sys.argv[:1])
