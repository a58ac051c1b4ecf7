#!/usr/bin/env python3
"""The class guide's exercises, as one table: each exercise's check, built on
the exercise's untouched file, on its model solution (both in C++ and in C),
and on answers that a beginner writes, wrong, crashing or endless, must end
as each deserves, with the message that tells the student why.

The teacher's part, doc/professor.md, quotes what some of these answers get
told: each quoted message is the check's own output, and each answer that it
names is one of this table's.

Usage: exercicios_test.py PROFESSOR EXERCISE:ANSWER=PROGRAM... -- [EMULATOR...]

PROFESSOR is doc/professor.md.
ANSWER is intocado, solucao, intocado_c, solucao_c or errada_<slip>, as in
tests/exercicios/respostas/errada_<exercise>_<slip>.cpp. EMULATOR runs a
program built for another platform.
"""

import os
import re
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "comum"))
from desfechos import (CERTO, ERRADO, NAO_TERMINOU, PAROU, POR_FAZER,  # noqa: E402
                       SEGUNDOS_POR_CASO)

# exercise: its number and its function.
EXERCICIOS = {
    "subtracao": (1, "subtrai_racionais"),
    "divisao": (2, "divide_racionais"),
    "simplificacao": (3, "simplifica_racional"),
    "sinal": (4, "normaliza_sinal"),
    "comparacao": (5, "racional_menor"),
}

# (exercise, wrong answer): the case that it gets wrong, and the lines
# "esperado:" and "veio:" of that case.
ERRADAS = {
    ("subtracao", "errada_soma"):
        (1, "resultado = 2/8, devolveu = true", "resultado = 10/8, devolveu = true"),
    ("subtracao", "errada_oposto"):
        (11, "resultado = -2147483648/1, devolveu = false",
         "resultado = -2147483648/1, devolveu = true"),
    ("subtracao", "errada_32_bits"):
        (9, "resultado = -2147483648/1, devolveu = false",
         "resultado = -2147483648/1, devolveu = true"),
    ("subtracao", "errada_so_numerador"):
        (12, "resultado = 0/0, devolveu = false", "resultado = 0/0, devolveu = true"),
    ("divisao", "errada_sem_zero"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = true"),
    ("divisao", "errada_escreve_antes"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = false"),
    ("divisao", "errada_denominador"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = true"),
    ("divisao", "errada_sempre_exata"):
        (11, "resultado = -2/1, devolveu = false", "resultado = -2/1, devolveu = true"),
    ("simplificacao", "errada_com_sinal"): (2, "r = 3/-4", "r = -3/4"),
    ("simplificacao", "errada_32_bits"): (13, "r = -1/-1", "r = 1/1"),
    ("sinal", "errada_so_denominador"): (1, "r = -1/2", "r = 1/2"),
    ("sinal", "errada_sempre"): (3, "r = 3/4", "r = -3/-4"),
    ("sinal", "errada_qualquer_negativo"): (4, "r = -3/4", "r = 3/-4"),
    ("comparacao", "errada_sem_inverter"): (5, "menor = 1", "menor = 0"),
    ("comparacao", "errada_menor_ou_igual"): (3, "menor = 0", "menor = 1"),
    ("comparacao", "errada_32_bits"): (13, "menor = 0", "menor = 1"),
    ("comparacao", "errada_sinal_em_32"): (15, "menor = 0", "menor = 1"),
    ("comparacao", "errada_double"): (17, "menor = 1", "menor = 0"),
}

# (exercise, answer that crashes or never ends): its exit status, the case
# that it stops at, the first line of "o que houve:", what to look for, and
# the last line that the answer itself printed before it, if it prints one.
FALHAS = {
    ("simplificacao", "errada_divide_por_zero"):
        (PAROU, 6, "uma divisao por zero: um / ou um % cujo divisor valia 0 (ou",
         "a divisao que recebeu esse divisor.", "tentando o mdc de 0 e 5 a partir de 0"),
    ("simplificacao", "errada_recursao"):
        (PAROU, 1, "a pilha acabou: uma funcao que chama a si mesma sem parar (uma",
         "a chamada que nunca para de se repetir.", None),
    ("simplificacao", "errada_laco"):
        (NAO_TERMINOU, 1, "a funcao nao terminou: um laco cuja condicao nunca fica falsa,",
         "o laco que nunca termina.", None),
    ("sinal", "errada_ponteiro_nulo"):
        (PAROU, 1, "um acesso a memoria invalida: um ponteiro nulo, ou que aponta",
         "o ponteiro que foi usado assim.", None),
}

PROGRAMAS = {}
EMULADOR = []
PROFESSOR = None


def executa(exercicio, resposta):
    """The check's status and its output, as lines; through a pipe, as the
    CMake route runs it."""
    feito = subprocess.run(EMULADOR + [PROGRAMAS[exercicio, resposta]],
                           stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=120, check=False)
    saida = feito.stdout.decode("ascii").replace("\r\n", "\n")
    return feito.returncode, saida.splitlines()


class Exercicios(unittest.TestCase):
    def test_a_tabela_tem_cada_resposta_construida(self):
        self.assertEqual(set(PROGRAMAS), {
            (exercicio, resposta) for exercicio in EXERCICIOS
            for resposta in ("intocado", "solucao", "intocado_c", "solucao_c")
        } | set(ERRADAS) | set(FALHAS))

    def test_intocado_diz_o_que_escrever_e_onde(self):
        for exercicio, (numero, funcao) in EXERCICIOS.items():
            for resposta in ("intocado", "intocado_c"):
                with self.subTest(exercicio=exercicio, resposta=resposta):
                    status, linhas = executa(exercicio, resposta)
                    self.assertEqual(status, POR_FAZER, linhas)
                    self.assertEqual(linhas[:2], [
                        f"Exercicio {numero} ({exercicio}): ainda nao foi feito.",
                        f"Escreva a funcao {funcao} em exercicios/{exercicio}.cpp,",
                    ])

    def test_a_solucao_passa_em_cpp_e_em_c(self):
        for exercicio, (numero, _) in EXERCICIOS.items():
            for resposta in ("solucao", "solucao_c"):
                with self.subTest(exercicio=exercicio, resposta=resposta):
                    status, linhas = executa(exercicio, resposta)
                    self.assertEqual(status, CERTO, linhas)
                    self.assertEqual(len(linhas), 1, linhas)
                    inicio, _, fim = linhas[0].partition(": tudo certo nos ")
                    self.assertEqual(inicio, f"Exercicio {numero} ({exercicio})")
                    self.assertTrue(fim.endswith(" casos.") and int(fim.split()[0]) > 10,
                                    linhas)

    def confere_chamada(self, linhas, funcao):
        """The lines of a case that follow its first, from its note ("o
        caso:"), if it has one, to the call: the operands' declaration, then
        the call to `funcao`, as code that a student could paste. Returns the
        lines after them."""
        if linhas[0].startswith("  o caso:    "):
            linhas = linhas[1:]
        self.assertTrue(linhas[0].startswith("  a chamada: Racional "), linhas)
        self.assertTrue(linhas[0].endswith(";"), linhas)
        self.assertTrue(linhas[1].startswith(" " * 13), linhas)
        self.assertIn(f"{funcao}(", linhas[1])
        self.assertTrue(linhas[1].endswith(");"), linhas)
        return linhas[2:]

    def test_cada_resposta_errada_falha_no_seu_caso(self):
        for (exercicio, resposta), (caso, esperado, veio) in ERRADAS.items():
            numero, funcao = EXERCICIOS[exercicio]
            with self.subTest(exercicio=exercicio, resposta=resposta):
                status, linhas = executa(exercicio, resposta)
                self.assertEqual(status, ERRADO, linhas)
                self.assertEqual(linhas[0], f"Exercicio {numero} ({exercicio}): "
                                            f"o caso {caso} deu errado.")
                self.assertEqual(self.confere_chamada(linhas[1:], funcao), [
                    f"  esperado:  {esperado}",
                    f"  veio:      {veio}",
                    f"Corrija {funcao} no arquivo exercicios/{exercicio}.cpp "
                    "e confira de novo.",
                ])

    def test_cada_queda_e_cada_laco_sem_fim_sao_nomeados(self):
        for (exercicio, resposta), (desfecho, caso, houve, procure, antes) in FALHAS.items():
            numero, funcao = EXERCICIOS[exercicio]
            with self.subTest(exercicio=exercicio, resposta=resposta):
                status, linhas = executa(exercicio, resposta)
                self.assertEqual(status, desfecho, linhas)
                comeco = linhas.index("") + 1
                what = ("parou o programa." if desfecho == PAROU else
                        f"nao terminou em {SEGUNDOS_POR_CASO} segundos.")
                self.assertEqual(linhas[comeco],
                                 f"Exercicio {numero} ({exercicio}): o caso {caso} {what}")
                if antes is not None:
                    # What the answer printed, up to the moment it stopped.
                    self.assertEqual(linhas[comeco - 2], antes)
                resto = self.confere_chamada(linhas[comeco + 1:], funcao)
                self.assertEqual(resto[0], f"  o que houve: {houve}")
                self.assertEqual(resto[-2:], [
                    f"Procure em {funcao}, no arquivo exercicios/{exercicio}.cpp,",
                    procure])


class Professor(unittest.TestCase):
    def test_cada_mensagem_citada_e_a_do_verificador(self):
        with open(PROFESSOR, encoding="utf-8") as arquivo:
            texto = arquivo.read()
        citadas = re.findall(r"^```text tests/exercicios/respostas/errada_(\w+?)_(\w+)\.cpp\n"
                             r"(.*?)^```$", texto, re.M | re.S)
        self.assertTrue(citadas)
        for exercicio, deslize, mensagem in citadas:
            with self.subTest(exercicio=exercicio, resposta=deslize):
                _, linhas = executa(exercicio, f"errada_{deslize}")
                self.assertEqual(mensagem.splitlines(), linhas)
        for exercicio, deslize in re.findall(r"`errada_([a-z]+)_(\w+)\.cpp`", texto):
            with self.subTest(exercicio=exercicio, resposta=deslize):
                self.assertIn((exercicio, f"errada_{deslize}"), PROGRAMAS)


if __name__ == "__main__":
    PROFESSOR = sys.argv.pop(1)
    separador = sys.argv.index("--")
    for par in sys.argv[1:separador]:
        nome, _, caminho = par.partition("=")
        exercicio, _, resposta = nome.partition(":")
        PROGRAMAS[exercicio, resposta] = caminho
    EMULADOR = sys.argv[separador + 1:]
    unittest.main(argv=sys.argv[:1])
