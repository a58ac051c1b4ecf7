#!/usr/bin/env python3
"""No file of the project names the files and packages of another major
version than its own: the Debian package of the shared library
(libracional<M>), its SONAME (libracional.so.<M>) and the DLL
(libracional-<M>.dll) follow the major version <M>, and a major release that leaves one of them behind
in a readme, a manual or a comment fails here, naming the file and the line.
What is history is left as it stands: the ABI records of past releases, and
the changelog's entries.

Usage: versao_maior_test.py SOURCE MAJOR

SOURCE is the project's folder; MAJOR its major version. A build's folder
inside it (one with a CMakeCache.txt) and git's are not read.
"""

import os
import re
import sys
import unittest

FONTES = ""
MAIOR = 0

# Each name that carries the major version, with the version as its group.
NOMES = re.compile(r"libracional(\d+)(?![\d.])|libracional\.so\.(\d+)|libracional-(\d+)\.dll")
HISTORIA = ("racional/abi/", "pacotes/changelog")  # left as they stand


def arquivos(raiz):
    """The project's files, as paths relative to `raiz`, but for history."""
    for pasta, subpastas, nomes in os.walk(raiz):
        subpastas[:] = sorted(
            nome for nome in subpastas
            if not nome.startswith(".")
            and not os.path.exists(os.path.join(pasta, nome, "CMakeCache.txt")))
        relativa = os.path.relpath(pasta, raiz)
        for nome in sorted(nomes):
            caminho = os.path.normpath(os.path.join(relativa, nome)).replace(os.sep, "/")
            if not caminho.startswith(HISTORIA):
                yield caminho


def nomes_de_outra_versao(texto, maior):
    """The names in `texto` that carry a major version other than `maior`."""
    return [achado.group(0) for achado in NOMES.finditer(texto)
            if int(next(g for g in achado.groups() if g)) != maior]


class VersaoMaior(unittest.TestCase):
    def test_o_padrao_acha_cada_nome(self):
        # Each name is written in two parts here, so that this file names none.
        self.assertEqual(
            nomes_de_outra_versao("libracional" "1 (>= 1.0.0), libracional.so" ".1.0.0, "
                                  "libracional-" "1.dll, libracional" "1_1.0.0_amd64.deb", 2),
            ["libracional" "1", "libracional.so" ".1", "libracional-" "1.dll",
             "libracional" "1"])
        self.assertEqual(nomes_de_outra_versao(
            "libracional-dev-1.0.0-win64, libracional.pc, libracional" "2", 2), [])

    def test_nenhum_arquivo_nomeia_outra_versao_maior(self):
        lidos = 0
        for caminho in arquivos(FONTES):
            with open(os.path.join(FONTES, caminho), "rb") as arquivo:
                texto = arquivo.read().decode("utf-8", errors="replace")
            lidos += 1
            with self.subTest(caminho):
                self.assertEqual(nomes_de_outra_versao(caminho, MAIOR), [], "its path")
            for numero, linha in enumerate(texto.splitlines(), 1):
                with self.subTest(f"{caminho}:{numero}"):
                    self.assertEqual(nomes_de_outra_versao(linha, MAIOR), [], linha.strip())
        self.assertGreater(lidos, 0, f"no file read in {FONTES}")


if __name__ == "__main__":
    FONTES = sys.argv[1]
    MAIOR = int(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
