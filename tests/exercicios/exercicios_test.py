#!/usr/bin/env python3
"""The class guide's exercises, as one table: each exercise's check, built on
the exercise's untouched file, on its model solution and on a wrong answer,
must fail, pass and fail, with the message that tells the student why.

Usage: exercicios_test.py EXERCISE_ANSWER=PROGRAM... -- [EMULATOR...]

EXERCISE_ANSWER is, for instance, subtracao_errado; the answers are intocado,
solucao and errado. EMULATOR runs a program built for another platform.
"""

import subprocess
import sys
import unittest

# exercise: (its number, its function, the case that its wrong answer gets
# wrong, and the lines "esperado:" and "veio:" of that case).
EXERCICIOS = {
    "subtracao": (1, "subtrai_racionais", 1,
                  "2/8, devolvendo true", "10/8, devolvendo true"),
    "divisao": (2, "divide_racionais", 6,
                "12345/678, devolvendo false", "5/0, devolvendo true"),
    "simplificacao": (3, "simplifica_racional", 2,
                      "r valendo 3/-4", "r valendo -3/4"),
    "sinal": (4, "normaliza_sinal", 1, "r valendo -1/2", "r valendo 1/2"),
    "comparacao": (5, "racional_menor", 5, "1", "0"),
}

PROGRAMAS = {}
EMULADOR = []


def executa(exercicio, resposta):
    """The check's status and its output, as text."""
    feito = subprocess.run(EMULADOR + [PROGRAMAS[f"{exercicio}_{resposta}"]],
                           stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=60, check=False)
    saida = feito.stdout.decode("ascii").replace("\r\n", "\n")
    return feito.returncode, saida


class Exercicios(unittest.TestCase):
    def test_a_tabela_tem_cada_exercicio_construido(self):
        construidos = {nome.rpartition("_")[0] for nome in PROGRAMAS}
        self.assertEqual(construidos, set(EXERCICIOS))

    def test_intocado_diz_o_que_escrever_e_onde(self):
        for exercicio, (numero, funcao, *_) in EXERCICIOS.items():
            with self.subTest(exercicio=exercicio):
                status, saida = executa(exercicio, "intocado")
                self.assertEqual(status, 1, saida)
                self.assertEqual(saida.splitlines()[:2], [
                    f"Exercicio {numero} ({exercicio}): ainda nao foi feito.",
                    f"Escreva a funcao {funcao} em exercicios/{exercicio}.cpp,",
                ])

    def test_a_solucao_passa(self):
        for exercicio, (numero, *_) in EXERCICIOS.items():
            with self.subTest(exercicio=exercicio):
                status, saida = executa(exercicio, "solucao")
                self.assertEqual(status, 0, saida)
                self.assertRegex(saida, rf"^Exercicio {numero} \({exercicio}\): "
                                        r"esta tudo certo, os \d+ casos\.\n\Z")

    def test_a_resposta_errada_falha_no_seu_caso(self):
        for exercicio, (numero, funcao, caso, esperado, veio) in EXERCICIOS.items():
            with self.subTest(exercicio=exercicio):
                status, saida = executa(exercicio, "errado")
                self.assertEqual(status, 1, saida)
                linhas = saida.splitlines()
                self.assertEqual(linhas[0], f"Exercicio {numero} ({exercicio}): "
                                            f"o caso {caso} esta errado.")
                self.assertTrue(linhas[1].startswith(f"  a chamada: {funcao}("), saida)
                self.assertEqual(linhas[2:], [
                    f"  esperado:  {esperado}",
                    f"  veio:      {veio}",
                    f"Corrija {funcao} no arquivo exercicios/{exercicio}.cpp "
                    "e confira de novo.",
                ])


if __name__ == "__main__":
    separador = sys.argv.index("--")
    for par in sys.argv[1:separador]:
        nome, _, caminho = par.partition("=")
        PROGRAMAS[nome] = caminho
    EMULADOR = sys.argv[separador + 1:]
    unittest.main(argv=sys.argv[:1])
