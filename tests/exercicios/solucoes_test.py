#!/usr/bin/env python3
"""The model solutions of the class guide's exercises against an exact
reference, Python's integers, over every combination of the edges of int32_t
that each contract allows (solucoes_grade.cpp prints them).

Usage: solucoes_test.py PROGRAM [EMULATOR...]
"""

import math
import subprocess
import sys
import unittest

PROGRAMA = []
ANTES = (12345, 678)  # what *resultado holds before the call


def baixos_32(x):
    """The low 32 bits of x, read as a signed number."""
    x %= 2 ** 32
    return x - 2 ** 32 if x >= 2 ** 31 else x


def cabe(x):
    return -2 ** 31 <= x < 2 ** 31


def esperado(operacao, campos):
    """What the line of `operacao` on `campos` must say after "->"."""
    if operacao == "simplifica":
        n, d = campos
        mdc = math.gcd(n, d)
        return [baixos_32(n // mdc), baixos_32(d // mdc)]
    if operacao == "sinal":
        n, d = campos
        return [-n, -d] if d < 0 else [n, d]
    an, ad, bn, bd = campos
    if operacao == "menor":
        # a/b < c/d, with the denominators' signs taken into account.
        return [int((an * bd - bn * ad) * (ad * bd) < 0)]
    if operacao == "subtrai":
        numerador, denominador = an * bd - bn * ad, ad * bd
    elif bn == 0:  # divide: the zero divisor refused
        return [*ANTES, 0]
    else:
        numerador, denominador = an * bd, ad * bn
    return [baixos_32(numerador), baixos_32(denominador),
            int(cabe(numerador) and cabe(denominador))]


class Solucoes(unittest.TestCase):
    def test_cada_solucao_da_o_resultado_exato(self):
        feito = subprocess.run(PROGRAMA, capture_output=True, text=True, timeout=600,
                               check=False, stdin=subprocess.DEVNULL)
        self.assertEqual(feito.returncode, 0, feito.stderr[-2000:])
        vistas = {}
        for linha in feito.stdout.splitlines():
            operacao, resto = linha.split(" ", 1)
            campos, _, veio = resto.partition(" -> ")
            campos = [int(c) for c in campos.split()]
            with self.subTest(linha=linha):
                self.assertEqual([int(v) for v in veio.split()],
                                 esperado(operacao, campos))
            vistas[operacao] = vistas.get(operacao, 0) + 1
        # Each edge is 14 values: every operation ran over its whole grid.
        self.assertEqual(vistas, {"simplifica": 14 * 13, "sinal": 14 * 13 - 13 - 6,
                                  "subtrai": 14 ** 4, "divide": 14 ** 4,
                                  "menor": (14 * 13) ** 2})


if __name__ == "__main__":
    PROGRAMA = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
