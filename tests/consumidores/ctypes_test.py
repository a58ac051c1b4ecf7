#!/usr/bin/env python3
"""The shared library called from Python through ctypes, by the functions'
plain names, as any language that calls C calls it; and the Python example of
racional(3), in each language, run as the page shows it.

Usage: ctypes_test.py LIBRARY DOC HEADER

LIBRARY is libracional.so.<major>; DOC the folder of the English man pages,
whose translations are in DOC/pt_BR; HEADER the library's header, whose
prototypes give each function's types to ctypes.
"""

import ctypes
import os
import re
import subprocess
import sys
import tempfile
import unittest

# The header's reader, from the tests' common folder, leaving no Python cache
# in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from cabecalho import prototipos, tipos

BIBLIOTECA = []  # the library's path, set from the arguments
DOC = []  # the folder of the man pages, set from the arguments
CABECALHO = []  # the library's header, set from the arguments


class Racional(ctypes.Structure):
    _fields_ = [("numerador", ctypes.c_int32), ("denominador", ctypes.c_int32)]

    def __repr__(self):
        return f"{self.numerador}/{self.denominador}"


def par(racional):
    return (racional.numerador, racional.denominador)


# Each C type of the header, as ctypes takes it; a FILE * is an address.
CTYPES = {
    "bool": ctypes.c_bool,
    "int": ctypes.c_int,
    "int32_t": ctypes.c_int32,
    "void": None,
    "Racional": Racional,
    "Racional *": ctypes.POINTER(Racional),
    "FILE *": ctypes.c_void_p,
}


def carrega():
    """The library, each function of the header declared with its types."""
    lib = ctypes.CDLL(BIBLIOTECA[0])
    for nome, prototipo in prototipos(CABECALHO[0]).items():
        resultado, argumentos = tipos(prototipo)
        funcao = getattr(lib, nome)
        funcao.argtypes = [CTYPES[tipo] for tipo in argumentos]
        funcao.restype = CTYPES[resultado]
    return lib


class Biblioteca(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.lib = carrega()

    def test_cria_racional(self):
        # (numerator, denominator, created, the destination after, from 7/9)
        casos = [
            (1, 2, True, (1, 2)),
            (1, -2, True, (1, -2)),
            (-2147483648, 2147483647, True, (-2147483648, 2147483647)),
            (5, 0, False, (7, 9)),
        ]
        for numerador, denominador, criado, esperado in casos:
            with self.subTest(f"{numerador}/{denominador}"):
                destino = Racional(7, 9)
                self.assertIs(
                    self.lib.cria_racional(numerador, denominador, ctypes.byref(destino)),
                    criado,
                )
                self.assertEqual(par(destino), esperado)

    def test_soma_produto_e_igualdade(self):
        # (a, b, sum, exact, product, exact, equal)
        casos = [
            ((1, 2), (3, 4), (10, 8), True, (3, 8), True, 0),
            ((1, 2), (1, 2), (4, 4), True, (1, 4), True, 1),
            ((2, 4), (2, 4), (16, 16), True, (4, 16), True, 1),
            ((1, 2), (-1, 2), (0, 4), True, (-1, 4), True, 0),
            ((-1, 2), (1, -2), (4, -4), True, (-1, -4), True, 1),
            ((1, 2), (-1, -2), (-4, -4), True, (-1, -4), True, 1),
            ((0, 3), (0, 7), (0, 21), True, (0, 21), True, 1),
            ((1, 65536), (1, 65536), (131072, 0), False, (1, 0), False, 1),
            ((65536, 1), (32768, 1), (98304, 1), True, (-2147483648, 1), False, 0),
            ((65536, 1), (0, 65536), (0, 65536), False, (0, 65536), True, 0),
        ]
        for a, b, soma, soma_exata, produto, produto_exato, iguais in casos:
            with self.subTest(a=a, b=b):
                x, y = Racional(*a), Racional(*b)
                resultado = Racional(7, 9)
                self.assertIs(
                    self.lib.soma_racionais(x, y, ctypes.byref(resultado)), soma_exata
                )
                self.assertEqual(par(resultado), soma)
                self.assertIs(
                    self.lib.multiplica_racionais(x, y, ctypes.byref(resultado)),
                    produto_exato,
                )
                self.assertEqual(par(resultado), produto)
                self.assertEqual(self.lib.racionais_iguais(x, y), iguais)
                self.assertEqual(self.lib.racionais_iguais(y, x), iguais)

    def test_imprime_racional(self):
        libc = ctypes.CDLL(None)
        libc.fopen.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        libc.fopen.restype = ctypes.c_void_p
        libc.fclose.argtypes = [ctypes.c_void_p]
        with tempfile.TemporaryDirectory() as pasta:
            caminho = os.path.join(pasta, "impresso")
            arquivo = libc.fopen(caminho.encode(), b"w")
            self.assertTrue(arquivo)
            for r in [(1, -2), (-2147483648, 0)]:
                self.lib.imprime_racional(Racional(*r), arquivo)
            self.assertEqual(libc.fclose(arquivo), 0)
            with open(caminho, "rb") as impresso:
                self.assertEqual(
                    impresso.read(),
                    b"\nRacional: 1/-2 \n\nRacional: -2147483648/0 \n",
                )

    def test_imprime_racional_sem_fluxo_escreve_na_saida_padrao(self):
        # None, a null FILE *, is C's standard output: what is written there
        # reaches descriptor 1 when the C library flushes it.
        libc = ctypes.CDLL(None)
        libc.fflush.argtypes = [ctypes.c_void_p]
        with tempfile.TemporaryFile() as arquivo:
            sys.stdout.flush()
            antes = os.dup(1)
            os.dup2(arquivo.fileno(), 1)
            try:
                self.lib.imprime_racional(Racional(3, -8), None)
                self.assertEqual(libc.fflush(None), 0)
            finally:
                os.dup2(antes, 1)
                os.close(antes)
            arquivo.seek(0)
            self.assertEqual(arquivo.read(), b"\nRacional: 3/-8 \n")


def exemplos(pagina):
    """The blocks between .EX and .EE of a man page, as a reader sees them."""
    with open(pagina, encoding="utf-8") as arquivo:
        texto = arquivo.read()
    blocos = re.findall(r"^\.EX\n(.*?)^\.EE\n", texto, flags=re.MULTILINE | re.DOTALL)
    return [
        re.sub(r"\\f[BIRP]", "", bloco).replace("\\-", "-").replace("\\e", "\\")
        for bloco in blocos
    ]


class ExemploDaPagina(unittest.TestCase):
    """The Python example of racional(3), a run and its program, in each
    language: the program, run as the page gives it, loads the library by its
    name, as a package installs it, here found in the folder of the library
    under test; and it prints what the run shows, but for the blank that ends
    each rational's line, which the page cannot show."""

    maxDiff = None

    def test_o_exemplo_em_python_mostra_o_que_a_pagina_mostra(self):
        ambiente = dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(BIBLIOTECA[0]))
        for pagina in ["racional.3", "pt_BR/racional.3"]:
            with self.subTest(pagina):
                blocos = exemplos(os.path.join(DOC[0], pagina))
                execucoes = [b for b in blocos if b.startswith("$ python3 soma.py\n")]
                self.assertEqual(len(execucoes), 1, blocos)
                indice = blocos.index(execucoes[0])
                mostrado = execucoes[0].partition("\n")[2]
                programa = blocos[indice + 1]
                self.assertIn(f'ctypes.CDLL("{os.path.basename(BIBLIOTECA[0])}")', programa,
                              "the program does not load the library by its name")
                resultado = subprocess.run(
                    [sys.executable, "-c", programa], env=ambiente,
                    capture_output=True, timeout=60, check=False
                )
                self.assertEqual(resultado.stderr, b"")
                self.assertEqual(resultado.returncode, 0)
                self.assertEqual(
                    resultado.stdout.decode(),
                    re.sub(r"(Racional: [^\n]*)", r"\1 ", mostrado),
                )


if __name__ == "__main__":
    BIBLIOTECA[:] = sys.argv[1:2]
    DOC[:] = sys.argv[2:3]
    CABECALHO[:] = sys.argv[3:4]
    unittest.main(argv=sys.argv[:1], verbosity=2)
