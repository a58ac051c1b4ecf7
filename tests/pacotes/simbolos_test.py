#!/usr/bin/env python3
"""The shared library package's symbols and shlibs files against the ABI
records of the releases.

Usage: simbolos_test.py RECORDS SYMBOLS SHLIBS

RECORDS is the folder of the releases' ABI records, one per release,
<version>.abi, as abidw wrote them; SYMBOLS and SHLIBS the control files of
the package, as it holds them. The symbols file names each function that the
last release of its major version exports, each at the version of the first
release of that major version that exported it: what dpkg-shlibdeps asks
for of a program that calls it. The shlibs file asks for the newest of those
versions, which a program built against this library may need.
"""

import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

REGISTROS = ""  # the records' folder, set from the arguments
SYMBOLS = ""  # the symbols file, set from the arguments
SHLIBS = ""  # the shlibs file, set from the arguments


def versao(texto):
    return tuple(int(parte) for parte in texto.split("."))


def funcoes_do_registro(caminho):
    """The functions that the record exports, by the ELF symbols it lists."""
    corpus = ET.parse(caminho).getroot()
    return {
        simbolo.get("name")
        for simbolos in corpus.iter("elf-function-symbols")
        for simbolo in simbolos.iter("elf-symbol")
    }


def lidos():
    """The symbols file: its library's SONAME, package and #MINVER# line, and
    {function: version} from its lines ' function@Base version'."""
    with open(SYMBOLS, encoding="utf-8") as arquivo:
        linhas = arquivo.read().splitlines()
    simbolos = {}
    for linha in linhas[1:]:
        if linha.startswith(" "):
            nome, _, depois = linha.strip().partition(" ")
            simbolos[nome.removesuffix("@Base")] = depois
    return linhas[0], simbolos


class Simbolos(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cabecalho, cls.simbolos = lidos()
        cls.soname = cabecalho.split()[0]
        maior = int(re.fullmatch(r"libracional\.so\.([0-9]+)", cls.soname).group(1))
        cls.registros = sorted(
            (versao(nome[:-4]), funcoes_do_registro(os.path.join(REGISTROS, nome)))
            for nome in os.listdir(REGISTROS)
            if nome.endswith(".abi") and versao(nome[:-4])[0] == maior
        )

    def test_ha_registros_da_versao_maior(self):
        self.assertTrue(self.registros, f"no ABI record of {self.soname}'s releases")

    def test_cada_funcao_desde_a_primeira_versao_que_a_exportou(self):
        primeiras = {}
        for numero, funcoes in self.registros:
            for funcao in funcoes:
                primeiras.setdefault(funcao, ".".join(map(str, numero)))
        ultimas = self.registros[-1][1]
        esperados = {funcao: primeiras[funcao] for funcao in ultimas}
        self.assertEqual(self.simbolos, esperados)

    def test_shlibs_pede_a_versao_mais_nova(self):
        mais_nova = max(self.simbolos.values(), key=versao)
        with open(SHLIBS, encoding="utf-8") as arquivo:
            shlibs = arquivo.read()
        self.assertRegex(shlibs, rf"^\S+ [0-9]+ \S+ \(>= {re.escape(mais_nova)}\)\n$")


if __name__ == "__main__":
    REGISTROS, SYMBOLS, SHLIBS = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
