#!/usr/bin/env python3
"""The class guide's exercises, as one table: each exercise's check, built on
the exercise's untouched file, on its model solution (both in C++ and in C),
and on answers that a beginner writes, wrong, crashing or endless, must end
as each deserves, with the message that tells the student why.

The teacher's part, professor/professor.md, quotes what some of these answers get
told: each quoted message is the check's own output, and each answer that it
names is one of this table's.

Usage: exercicios_test.py PROFESSOR EXERCISE:ANSWER=PROGRAM... -- [EMULATOR...]

PROFESSOR is professor/professor.md.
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
from desfechos import (CERTO, CONTAS_POR_CASO, ERRADO, NAO_TERMINOU, PAROU,  # noqa: E402
                       POR_FAZER, programas_e_emulador)

# exercise: its number and its function.
EXERCICIOS = {
    "subtracao": (1, "subtrai_racionais"),
    "divisao": (2, "divide_racionais"),
    "simplificacao": (3, "simplifica_racional"),
    "sinal": (4, "normaliza_sinal"),
    "comparacao": (5, "racional_menor"),
}

# What a check adds below "veio:" when a case goes wrong: the case's hint, or
# the stack's garbage named, when the result shows it.
DICAS = {
    "64_bits": [
        "  dica:      um valor exato deste caso passa de 32 bits. Cada conta que leva",
        "             a ele, cada produto e cada -x, so sai exata em int64_t (ou",
        "             long long): num int, ou num long no Windows, ela estoura",
        "             nos 32 bits, mesmo que o que sai dela va para um int64_t."],
    "double": [
        "  dica:      um double guarda so 53 bits: ele nao separa produtos que passam",
        "             de 2^53. Comparados em int64_t, os produtos sao exatos."],
    "modulo": [
        "  dica:      o modulo de -2147483648, 2^31, nao cabe num int32_t: num int de",
        "             32 bits, -(-2147483648) volta a ser -2147483648. Em int64_t",
        "             (ou long long), ele sai exato. Em C, abs converte o que",
        "             recebe para int, ate um long long: a de long long e llabs."],
    "lixo": [
        "  o que houve: -1515870811: o lixo que o verificador deixa na memoria",
        "             antes de cada chamada. A funcao usou uma variavel que",
        "             nunca recebeu valor."],
    "bool_lixo": [
        "  o que houve: devolveu nao veio true (1) nem false (0), mas o byte 165:",
        "             o lixo que o verificador deixa na memoria antes de cada",
        "             chamada. A funcao devolveu um bool que nunca recebeu valor."],
    "intocado": [
        "  o que houve: resultado ficou como estava antes da chamada, 12345/678:",
        "             a funcao nao escreveu nele."],
    "intocado_false": [
        "  o que houve: resultado ficou como estava antes da chamada, 12345/678:",
        "             a funcao nao escreveu nele. Mesmo quando devolve false, ela",
        "             escreve nele os 32 bits de baixo de cada campo exato."],
    None: [],
}

# (exercise, wrong answer): the case that it gets wrong, the lines
# "esperado:" and "veio:" of that case, and what follows them (DICAS).
ERRADAS = {
    ("subtracao", "errada_soma"):
        (1, "resultado = 2/8, devolveu = true", "resultado = 10/8, devolveu = true", None),
    ("subtracao", "errada_invertida"):
        (1, "resultado = 2/8, devolveu = true", "resultado = -2/8, devolveu = true", None),
    ("subtracao", "errada_oposto"):
        (11, "resultado = -2147483648/1, devolveu = false",
         "resultado = -2147483648/1, devolveu = true", "64_bits"),
    ("subtracao", "errada_32_bits"):
        (9, "resultado = -2147483648/1, devolveu = false",
         "resultado = -2147483648/1, devolveu = true", "64_bits"),
    ("subtracao", "errada_so_numerador"):
        (12, "resultado = 0/0, devolveu = false", "resultado = 0/0, devolveu = true",
         "64_bits"),
    ("subtracao", "errada_recusa_zero"):
        (20, "resultado = 2/0, devolveu = true", "resultado = 12345/678, devolveu = false",
         "intocado"),
    ("subtracao", "errada_sem_escrever"):
        (9, "resultado = -2147483648/1, devolveu = false",
         "resultado = 12345/678, devolveu = false", "intocado_false"),
    ("subtracao", "errada_double"):
        (27, "resultado = 0/1, devolveu = false", "resultado = 0/0, devolveu = false",
         "double"),
    ("subtracao", "errada_variavel_solta"):
        (1, "resultado = 2/8, devolveu = true",
         "resultado = 2/-1515870811, devolveu = true", "lixo"),
    ("divisao", "errada_sem_zero"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = true",
         None),
    ("divisao", "errada_escreve_antes"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = false",
         None),
    ("divisao", "errada_denominador"):
        (7, "resultado = 12345/678, devolveu = false", "resultado = 5/0, devolveu = true",
         None),
    ("divisao", "errada_sempre_exata"):
        (11, "resultado = -2/1, devolveu = false", "resultado = -2/1, devolveu = true",
         "64_bits"),
    ("divisao", "errada_sem_inverter"):
        (1, "resultado = 4/6, devolveu = true", "resultado = 3/8, devolveu = true", None),
    ("divisao", "errada_sinal_no_numerador"):
        (3, "resultado = 3/-2, devolveu = true", "resultado = -3/2, devolveu = true", None),
    ("divisao", "errada_so_numerador"):
        (12, "resultado = 1/0, devolveu = false", "resultado = 1/0, devolveu = true",
         "64_bits"),
    ("divisao", "errada_recusa_denominador"):
        (20, "resultado = 0/2, devolveu = true", "resultado = 12345/678, devolveu = false",
         "intocado"),
    ("simplificacao", "errada_com_sinal"): (2, "r = 3/-4", "r = -3/4", None),
    ("simplificacao", "errada_32_bits"): (13, "r = -1/-1", "r = 1/1", "modulo"),
    ("simplificacao", "errada_abs"): (13, "r = -1/-1", "r = 1/1", "modulo"),
    ("simplificacao", "errada_um_fator"): (4, "r = 2/3", "r = 6/9", None),
    ("simplificacao", "errada_zero_intocado"): (6, "r = 0/1", "r = 0/5", None),
    ("sinal", "errada_so_denominador"): (1, "r = -1/2", "r = 1/2", None),
    ("sinal", "errada_so_numerador"): (1, "r = -1/2", "r = -1/-2", None),
    ("divisao", "errada_zero_exato"):
        (29, "resultado = 0/2147483645, devolveu = false",
         "resultado = 0/2147483645, devolveu = true", None),
    ("sinal", "errada_pelo_produto"): (17, "r = 65536/32768", "r = -65536/32768", None),
    ("sinal", "errada_double"): (19, "r = -1/49", "r = 0/49", None),
    ("comparacao", "errada_diferenca_vezes"): (36, "menor = 1", "menor = 0", None),
    ("sinal", "errada_modulos"): (1, "r = -1/2", "r = 1/2", None),
    ("sinal", "errada_sempre"): (3, "r = 3/4", "r = -3/-4", None),
    ("sinal", "errada_qualquer_negativo"): (4, "r = -3/4", "r = 3/-4", None),
    ("sinal", "errada_variavel_solta"):
        (3, "r = 3/4", "r = -1515870811/-1515870811", "lixo"),
    ("comparacao", "errada_maior"): (1, "menor = 1", "menor = 0", None),
    ("comparacao", "errada_sem_inverter"): (5, "menor = 1", "menor = 0", None),
    ("comparacao", "errada_so_o_de_a"): (6, "menor = 0", "menor = 1", None),
    ("comparacao", "errada_menor_ou_igual"): (3, "menor = 0", "menor = 1", None),
    ("comparacao", "errada_32_bits"): (13, "menor = 0", "menor = 1", "64_bits"),
    ("comparacao", "errada_sinal_em_32"): (15, "menor = 0", "menor = 1", "64_bits"),
    ("comparacao", "errada_double"): (17, "menor = 1", "menor = 0", "double"),
    ("comparacao", "errada_qualquer_negativo"): (25, "menor = 1", "menor = 0", None),
    ("comparacao", "errada_numeradores"): (27, "menor = 0", "menor = 1", None),
}

# (exercise, answer) whose bool holds garbage: GCC returns the garbage byte,
# which the check names, and Clang its lowest bit, which reads as true.
ERRADAS_COM_BOOL_DE_LIXO = {
    "GNU": {("subtracao", "errada_bool_solto"):
            (9, "resultado = -2147483648/1, devolveu = false",
             "resultado = -2147483648/1, devolveu = lixo (o byte 165)", "bool_lixo")},
    "Clang": {("subtracao", "errada_bool_solto"):
              (9, "resultado = -2147483648/1, devolveu = false",
               "resultado = -2147483648/1, devolveu = true", "64_bits")},
}

# (exercise, answer) right where long has 64 bits, and wrong where it has 32,
# as on Windows: the entry of ERRADAS that it has there.
ERRADAS_COM_LONG_DE_32_BITS = {
    ("subtracao", "errada_long"):
        (9, "resultado = -2147483648/1, devolveu = false",
         "resultado = -2147483648/1, devolveu = true", "64_bits"),
}

# Right answers written otherwise, which pass.
CERTAS = {("subtracao", "certa_com_cout"), ("subtracao", "certa_long_long")}

# The answers written in C, whose messages name the .c.
EM_C = {("simplificacao", "certa_subtracoes"), ("simplificacao", "errada_abs"),
        ("sinal", "errada_variavel_solta")}

# What a check says at the end of a case that stopped or did not end: the
# first line of "o que houve:", and the lines after "Procure em ...".
QUEDAS = {
    "divisao_por_zero": ("uma divisao por zero: um / ou um % cujo divisor valia 0 (ou",
                         ["a divisao que recebeu esse divisor."]),
    "pilha": ("a pilha acabou: uma funcao que chama a si mesma sem parar (uma",
              ["a chamada que nunca para de se repetir."]),
    "memoria": ("um acesso a memoria invalida: um ponteiro nulo, um que nunca",
                ["o ponteiro que foi usado assim."]),
    "contas": (f"a funcao fez contas por {CONTAS_POR_CASO} sem terminar, e a resposta",
               ["cada laco: quantas voltas ele faz com estes numeros, e se a sua",
                "condicao chega a ficar falsa."]),
    "laco": (f"a funcao fez contas por {CONTAS_POR_CASO} sem terminar, com numeros",
             ["cada laco: quantas voltas ele faz com estes numeros, e se a sua",
              "condicao chega a ficar falsa."]),
}
# What the simplification's check adds to "contas": what makes a gcd slow.
LENTO_NO_MDC = [
    "             Com numeros perto de 2^31, um mdc que tenta cada divisor,",
    "             ou que subtrai um numero do outro em vez de usar o",
    "             resto (%), leva ate 2^31 passos, varios segundos; o de",
    "             Euclides, com o resto, leva menos de 50 passos.",
]

# (exercise, answer that crashes or never ends): its exit status, the case
# that it stops at, what happened (QUEDAS), and the last line that the answer
# itself printed before it, if it prints one. The slow ones are right, and
# are told that they are too slow for the case, never that they cannot end.
FALHAS = {
    ("divisao", "errada_ponteiro_solto"): (PAROU, 1, "memoria", None),
    ("simplificacao", "errada_divide_por_zero"):
        (PAROU, 6, "divisao_por_zero", "tentando o mdc de 0 e 5 a partir de 0"),
    ("simplificacao", "errada_recursao"): (PAROU, 1, "pilha", None),
    ("simplificacao", "errada_laco"): (NAO_TERMINOU, 1, "laco", None),
    ("simplificacao", "errada_subtrai_do_zero"): (NAO_TERMINOU, 6, "laco", None),
    ("simplificacao", "certa_tentativas"): (NAO_TERMINOU, 15, "contas", None),
    ("simplificacao", "certa_subtracoes"): (NAO_TERMINOU, 11, "contas", None),
    ("sinal", "errada_ponteiro_nulo"): (PAROU, 1, "memoria", None),
}

PROGRAMAS = {}
EMULADOR = []
PROFESSOR = None


def no_windows():
    """Whether the checks are Windows programs, run under an emulator (wine),
    where a long has 32 bits."""
    return bool(EMULADOR)


def erradas():
    """ERRADAS, with the answers that a 32-bit long makes wrong, where it
    does, and the garbage bool as this compiler returns it."""
    return (ERRADAS | (ERRADAS_COM_LONG_DE_32_BITS if no_windows() else {})
            | ERRADAS_COM_BOOL_DE_LIXO[os.environ["RACIONAL_COMPILADOR"]])


def certas():
    return CERTAS | (set() if no_windows() else set(ERRADAS_COM_LONG_DE_32_BITS))


def arquivo(exercicio, resposta):
    """The answer's file, as the check's messages name it."""
    em_c = resposta.endswith("_c") or (exercicio, resposta) in EM_C
    return f"exercicios/{exercicio}.{'c' if em_c else 'cpp'}"


def executa(exercicio, resposta, antes=None):
    """The check's status and its output, as lines; through a pipe, as the
    CMake route runs it. `antes` runs in the child before the check."""
    feito = subprocess.run(EMULADOR + [PROGRAMAS[exercicio, resposta]],
                           stdin=subprocess.DEVNULL, capture_output=True,
                           timeout=120, check=False, preexec_fn=antes)
    saida = feito.stdout.decode("ascii").replace("\r\n", "\n")
    return feito.returncode, saida.splitlines()


class Exercicios(unittest.TestCase):
    def test_a_tabela_tem_cada_resposta_construida(self):
        self.assertEqual(set(PROGRAMAS), {
            (exercicio, resposta) for exercicio in EXERCICIOS
            for resposta in ("intocado", "solucao", "intocado_c", "solucao_c")
        } | set(ERRADAS) | set(ERRADAS_COM_LONG_DE_32_BITS) | CERTAS | set(FALHAS)
            | set(ERRADAS_COM_BOOL_DE_LIXO["GNU"]))

    def test_intocado_diz_o_que_escrever_e_onde(self):
        for exercicio, (numero, funcao) in EXERCICIOS.items():
            for resposta in ("intocado", "intocado_c"):
                with self.subTest(exercicio=exercicio, resposta=resposta):
                    status, linhas = executa(exercicio, resposta)
                    self.assertEqual(status, POR_FAZER, linhas)
                    self.assertEqual(linhas[:2], [
                        f"Exercicio {numero} ({exercicio}): ainda nao foi feito.",
                        f"Escreva a funcao {funcao} em {arquivo(exercicio, resposta)},",
                    ])

    def test_a_solucao_e_as_certas_passam(self):
        respostas = [(exercicio, resposta) for exercicio in EXERCICIOS
                     for resposta in ("solucao", "solucao_c")] + sorted(certas())
        for exercicio, resposta in respostas:
            numero = EXERCICIOS[exercicio][0]
            with self.subTest(exercicio=exercicio, resposta=resposta):
                status, linhas = executa(exercicio, resposta)
                self.assertEqual(status, CERTO, linhas)
                inicio, _, fim = linhas[-1].partition(": tudo certo nos ")
                self.assertEqual(inicio, f"Exercicio {numero} ({exercicio})")
                self.assertTrue(fim.endswith(" casos.") and int(fim.split()[0]) > 10,
                                linhas)
                if resposta.startswith("solucao"):
                    self.assertEqual(len(linhas), 1, linhas)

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
        for (exercicio, resposta), (caso, esperado, veio, dica) in erradas().items():
            numero, funcao = EXERCICIOS[exercicio]
            with self.subTest(exercicio=exercicio, resposta=resposta):
                status, linhas = executa(exercicio, resposta)
                self.assertEqual(status, ERRADO, linhas)
                self.assertEqual(linhas[0], f"Exercicio {numero} ({exercicio}): "
                                            f"o caso {caso} deu errado.")
                self.assertEqual(self.confere_chamada(linhas[1:], funcao), [
                    f"  esperado:  {esperado}",
                    f"  veio:      {veio}",
                    *DICAS[dica],
                    f"Corrija {funcao} no arquivo {arquivo(exercicio, resposta)} "
                    "e confira de novo.",
                ])

    def confere_falha(self, exercicio, resposta, linhas):
        """The message of a check whose answer stopped it or did not end, as
        FALHAS has it."""
        desfecho, caso, queda, antes = FALHAS[exercicio, resposta]
        numero, funcao = EXERCICIOS[exercicio]
        comeco = linhas.index("") + 1
        what = ("parou o programa." if desfecho == PAROU else
                f"nao terminou em {CONTAS_POR_CASO} de contas.")
        self.assertEqual(linhas[comeco],
                         f"Exercicio {numero} ({exercicio}): o caso {caso} {what}")
        if antes is not None:
            # What the answer printed, up to the moment it stopped.
            self.assertEqual(linhas[comeco - 2], antes)
        resto = self.confere_chamada(linhas[comeco + 1:], funcao)
        houve, procure = QUEDAS[queda]
        self.assertEqual(resto[0], f"  o que houve: {houve}")
        if queda == "contas":
            # Too slow, or endless: the check cannot tell which, and says so.
            self.assertEqual(resto[1:4], [
                "             modelo faz as de um caso em menos de um milesimo. Ou ela",
                "             precisa de passos demais para estes numeros, ou tem um",
                "             laco que nunca termina."])
            self.assertEqual(resto[4:8] == LENTO_NO_MDC, exercicio == "simplificacao", resto)
        if queda == "laco":
            # Endless on numbers so small that no loop needs long: only
            # the endless loop is named, never the slow gcd.
            self.assertEqual(resto[1:4], [
                "             pequenos: ate um laco que desse uma volta para cada numero",
                "             ate eles terminaria em poucos milesimos de segundo. O mais",
                "             provavel e um laco cuja condicao nunca fica falsa."])
        self.assertEqual(resto[-1 - len(procure):], [
            f"Procure em {funcao}, no arquivo {arquivo(exercicio, resposta)},", *procure])

    def test_cada_queda_e_cada_laco_sem_fim_sao_nomeados(self):
        for exercicio, resposta in FALHAS:
            with self.subTest(exercicio=exercicio, resposta=resposta):
                status, linhas = executa(exercicio, resposta)
                self.assertEqual(status, FALHAS[exercicio, resposta][0], linhas)
                self.confere_falha(exercicio, resposta, linhas)

    def test_o_limite_das_contas_nao_muda_com_o_computador_ocupado(self):
        """On a core that a busy loop shares with it, a check gives every
        answer the verdict it gives on an idle one: the slow right answer is
        still too slow at its case, and the model solution passes. The
        limit counts the processor's time that the check itself takes."""
        nucleo = min(os.sched_getaffinity(0))

        def no_nucleo():
            os.sched_setaffinity(0, {nucleo})

        ocupado = subprocess.Popen([sys.executable, "-c", "while True: pass"],
                                   preexec_fn=no_nucleo)
        try:
            for exercicio, resposta in [("simplificacao", "certa_tentativas"),
                                        ("simplificacao", "certa_subtracoes"),
                                        ("simplificacao", "solucao"),
                                        ("comparacao", "solucao")]:
                with self.subTest(exercicio=exercicio, resposta=resposta):
                    status, linhas = executa(exercicio, resposta, antes=no_nucleo)
                    if resposta == "solucao":
                        self.assertEqual(status, CERTO, linhas)
                    else:
                        self.assertEqual(status, NAO_TERMINOU, linhas)
                        self.confere_falha(exercicio, resposta, linhas)
        finally:
            ocupado.kill()
            ocupado.wait()


class Professor(unittest.TestCase):
    def test_cada_mensagem_citada_e_a_do_verificador(self):
        with open(PROFESSOR, encoding="utf-8") as arquivo:
            texto = arquivo.read()
        citadas = re.findall(r"^```text verificador tests/exercicios/respostas/"
                             r"errada_(\w+?)_(\w+)\.cpp\n"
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
    PROGRAMAS, EMULADOR = programas_e_emulador(sys.argv[1:])
    unittest.main(argv=sys.argv[:1])
