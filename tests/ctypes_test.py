#!/usr/bin/env python3
"""The shared library called from Python through ctypes, by the functions'
plain names, as any language that calls C calls it.

Usage: ctypes_test.py LIBRARY

LIBRARY is libracional.so.1.
"""

import ctypes
import os
import sys
import tempfile
import unittest

BIBLIOTECA = []  # the library's path, set from the arguments


class Racional(ctypes.Structure):
    _fields_ = [("numerador", ctypes.c_int32), ("denominador", ctypes.c_int32)]

    def __repr__(self):
        return f"{self.numerador}/{self.denominador}"


def par(racional):
    return (racional.numerador, racional.denominador)


def carrega():
    lib = ctypes.CDLL(BIBLIOTECA[0])
    ponteiro = ctypes.POINTER(Racional)
    for nome, argumentos, resultado in [
        ("cria_racional", [ctypes.c_int32, ctypes.c_int32, ponteiro], ctypes.c_bool),
        ("soma_racionais", [Racional, Racional, ponteiro], ctypes.c_bool),
        ("multiplica_racionais", [Racional, Racional, ponteiro], ctypes.c_bool),
        ("racionais_iguais", [Racional, Racional], ctypes.c_int),
        ("imprime_racional", [Racional, ctypes.c_void_p], None),
    ]:
        funcao = getattr(lib, nome)
        funcao.argtypes = argumentos
        funcao.restype = resultado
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


if __name__ == "__main__":
    BIBLIOTECA[:] = sys.argv[1:2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
