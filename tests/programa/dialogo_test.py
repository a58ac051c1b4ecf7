#!/usr/bin/env python3
"""End-to-end tests of racionais: the dialogue run with piped input.

Usage: dialogo_test.py [--crlf] [--emulador] PROGRAM [COMMAND...]

PROGRAM is the racionais executable; a COMMAND after it, such as valgrind or
an emulator, is put in front of it to run it. With --crlf every line the
program writes must end in CR LF, as Windows text mode writes it, where it
ends in LF elsewhere; nothing else may differ. Each case runs the program in a
session of its own, with no controlling terminal, so the final wait for a key
returns at once.

--emulador says that COMMAND is an emulator (wine): the case of an output that
fails at each point is then not run, because its means, stdbuf and a limit to
the size of a file, would act on the emulator's own files and stdio, not on
the program's.
"""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

PROGRAMA = []  # the command that runs racionais, set from the arguments
FIM_DE_LINHA = [b"\n"]  # how the program ends its lines, set from the arguments

# The whole of what the program writes for the inputs 1, 2, 3 and 4, byte for
# byte.
EXEMPLO = (
    b"\nInsira a 1.a componente do 1.o numero: "
    b"\nInsira a 2.a componente do 1.o numero: "
    b"\nInsira a 1.a componente do 2.o numero: "
    b"\nInsira a 2.a componente do 2.o numero: "
    b"\n\n--- Numeros racionais criados ---\n"
    b"\nRacional: 1/2 \n"
    b"\nRacional: 3/4 \n"
    b"\n\n--- Operacoes entre os numeros criados ---\n\n"
    b"Operacao Soma"
    b"\nRacional: 10/8 \n"
    b"\nOperacao Multiplicacao "
    b"\nRacional: 3/8 \n"
    b"\nOperacao Igualdade\nOs dois numeros inseridos sao diferentes.\n"
)


def saida(numero1, numero2, soma, produto, iguais):
    """What the program writes for these results, with the prompts before."""
    prompts = EXEMPLO[: EXEMPLO.index(b"\n\n---")]
    igualdade = b"iguais" if iguais else b"diferentes"
    return (
        prompts
        + b"\n\n--- Numeros racionais criados ---\n"
        + b"\nRacional: %s \n" % numero1
        + b"\nRacional: %s \n" % numero2
        + b"\n\n--- Operacoes entre os numeros criados ---\n\n"
        + b"Operacao Soma\nRacional: %s \n" % soma
        + b"\nOperacao Multiplicacao \nRacional: %s \n" % produto
        + b"\nOperacao Igualdade\nOs dois numeros inseridos sao %s.\n" % igualdade
    )


def leitura(aviso, componente, numero):
    textos = {
        "nao_numero": b"Aviso: a %d.a componente do %d.o numero nao e um numero inteiro; fica 0.\n",
        "fim": b"Aviso: a entrada terminou antes da %d.a componente do %d.o numero; fica 0.\n",
        "fora": b"Aviso: a %d.a componente do %d.o numero esta fora do intervalo de 32 bits; fica 0.\n",
    }
    return textos[aviso] % (componente, numero)


def denominador_zero(numero):
    return b"Aviso: o %d.o numero tem denominador 0 e nao foi criado; fica 0/1.\n" % numero


ERRO = b"Erro: falha ao escrever a saida.\n"
SOMA = b"Aviso: a soma excede o intervalo de 32 bits; o resultado mostrado nao e exato.\n"
PRODUTO = b"Aviso: o produto excede o intervalo de 32 bits; o resultado mostrado nao e exato.\n"

# (name, input, expected stdout, expected stderr, expected exit status)
CASOS = [
    ("exemplo", b"1\n2\n3\n4\n", EXEMPLO, b"", 0),
    ("numa linha", b"1 2 3 4\n", EXEMPLO, b"", 0),
    ("sem fim de linha", b"1 2 3 4", EXEMPLO, b"", 0),
    ("fins de linha CRLF", b"1\r\n2\r\n3\r\n4\r\n", EXEMPLO, b"", 0),
    ("sobra depois do ultimo", b"1 2 3 4 5 abc\n", EXEMPLO, b"", 0),
    ("iguais", b"1\n2\n2\n4\n", saida(b"1/2", b"2/4", b"8/8", b"2/8", True), b"", 0),
    ("sinais", b"-1\n2\n1\n-2\n", saida(b"-1/2", b"1/-2", b"4/-4", b"-1/-4", True), b"", 0),
    ("sinal mais", b"+1 +2 +3 +4", EXEMPLO, b"", 0),
    ("zeros", b"0 3 0 7", saida(b"0/3", b"0/7", b"0/21", b"0/21", True), b"", 0),
    # A zero denominator: the number is not created and stays 0/1.
    (
        "denominador zero",
        b"5 0 3 4\n",
        saida(b"0/1", b"3/4", b"3/4", b"0/4", False),
        denominador_zero(1),
        0,
    ),
    (
        "dois denominadores zero",
        b"1 0 2 0\n",
        saida(b"0/1", b"0/1", b"0/1", b"0/1", True),
        denominador_zero(1) + denominador_zero(2),
        0,
    ),
    # A non-number stays in the input, so every later read fails on it too.
    (
        "nao numero",
        b"1 x 3 4\n",
        saida(b"0/1", b"0/1", b"0/1", b"0/1", True),
        leitura("nao_numero", 2, 1)
        + leitura("nao_numero", 1, 2)
        + leitura("nao_numero", 2, 2)
        + denominador_zero(1)
        + denominador_zero(2),
        0,
    ),
    (
        "sinal sem digito",
        b"- 1 2 3 4\n",
        saida(b"0/1", b"2/3", b"2/3", b"0/3", False),
        leitura("nao_numero", 1, 1),
        0,
    ),
    (
        "fim da entrada",
        b"1 2\n",
        saida(b"1/2", b"0/1", b"1/2", b"0/2", False),
        leitura("fim", 1, 2) + leitura("fim", 2, 2) + denominador_zero(2),
        0,
    ),
    (
        "entrada vazia",
        b"",
        saida(b"0/1", b"0/1", b"0/1", b"0/1", True),
        leitura("fim", 1, 1)
        + leitura("fim", 2, 1)
        + leitura("fim", 1, 2)
        + leitura("fim", 2, 2)
        + denominador_zero(1)
        + denominador_zero(2),
        0,
    ),
    # Out of range: consumed whole and refused; the next number is read.
    (
        "fora do intervalo",
        b"2147483648 1 1 1\n",
        saida(b"0/1", b"1/1", b"1/1", b"0/1", False),
        leitura("fora", 1, 1),
        0,
    ),
    (
        "fora do intervalo no 2.o numero",
        b"1 2 -99999999999 4\n",
        saida(b"1/2", b"0/4", b"4/8", b"0/8", False),
        leitura("fora", 1, 2),
        0,
    ),
    (
        "muito longo",
        b"1" + b"0" * 100000 + b" 1 1 1\n",
        saida(b"0/1", b"1/1", b"1/1", b"0/1", False),
        leitura("fora", 1, 1),
        0,
    ),
    (
        "limites",
        b"-2147483648 2147483647 2147483647 -2147483648\n",
        saida(b"-2147483648/2147483647", b"2147483647/-2147483648",
              b"1/-2147483648", b"-2147483648/-2147483648", False),
        SOMA + PRODUTO,
        0,
    ),
    # Overflow: the wrapped value is shown, and a warning says so.
    (
        "denominador volta a zero",
        b"1 65536 1 65536\n",
        saida(b"1/65536", b"1/65536", b"131072/0", b"1/0", True),
        SOMA + PRODUTO,
        0,
    ),
    (
        "numerador negativo",
        b"65536 1 32768 1\n",
        saida(b"65536/1", b"32768/1", b"98304/1", b"-2147483648/1", False),
        PRODUTO,
        0,
    ),
    # Equal when the cross products wrap to 32 bits, but not in value.
    (
        "igualdade exata",
        b"65536 1 0 65536\n",
        saida(b"65536/1", b"0/65536", b"0/65536", b"0/65536", False),
        SOMA,
        0,
    ),
]


def linhas(texto):
    """The text as the program writes it, with its own line ends."""
    return texto.replace(b"\n", FIM_DE_LINHA[0])


def executa(entrada, argumentos=(), antes=(), **opcoes):
    return subprocess.run(
        list(antes) + PROGRAMA + list(argumentos),
        input=entrada,
        capture_output="stdout" not in opcoes,
        start_new_session=True,
        timeout=60,
        check=False,
        **opcoes,
    )


def executa_com_limite(entrada, limite, antes=()):
    """Runs the program with its standard output in a file that may not grow
    past `limite` bytes, with `antes` in front of it; returns the result and
    what the file holds."""

    def no_filho():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limite, limite))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)  # a failed write instead

    with tempfile.TemporaryFile() as arquivo:
        resultado = executa(
            entrada, stdout=arquivo, stderr=subprocess.PIPE, preexec_fn=no_filho,
            antes=antes
        )
        arquivo.seek(0)
        return resultado, arquivo.read()


class Dialogo(unittest.TestCase):
    maxDiff = None

    def test_casos(self):
        for nome, entrada, saida_esperada, erros_esperados, status in CASOS:
            with self.subTest(nome):
                resultado = executa(entrada)
                self.assertEqual(resultado.stdout, linhas(saida_esperada))
                self.assertEqual(resultado.stderr, linhas(erros_esperados))
                self.assertEqual(resultado.returncode, status)

    def test_cada_aviso_vem_logo_depois_do_passo_a_que_se_refere(self):
        # With both streams on one pipe, as on a console, each warning stands
        # between the step it concerns and the next one.
        casos = [
            (
                b"99999999999 0 x",
                [
                    b"Insira a 1.a componente do 1.o numero: ",
                    leitura("fora", 1, 1),
                    b"Insira a 2.a componente do 1.o numero: ",
                    b"Insira a 1.a componente do 2.o numero: ",
                    leitura("nao_numero", 1, 2),
                    b"Insira a 2.a componente do 2.o numero: ",
                    leitura("nao_numero", 2, 2),
                    denominador_zero(1),
                    denominador_zero(2),
                    b"--- Numeros racionais criados ---",
                ],
            ),
            (
                b"65536 65536 65536 65536",
                [
                    b"Operacao Soma\nRacional: 0/0 \n",
                    SOMA,
                    b"Operacao Multiplicacao \nRacional: 0/0 \n",
                    PRODUTO,
                    b"Operacao Igualdade\n",
                ],
            ),
        ]
        for entrada, ordem in casos:
            with self.subTest(entrada):
                resultado = executa(
                    entrada, stdout=subprocess.PIPE, stderr=subprocess.STDOUT
                )
                texto = resultado.stdout
                posicoes = [texto.find(linhas(parte)) for parte in ordem]
                self.assertNotIn(-1, posicoes, texto)
                self.assertEqual(posicoes, sorted(posicoes), texto)
                self.assertEqual(resultado.returncode, 0)

    def test_argumentos_nao_mudam_nada(self):
        for argumentos in [["--help"], ["--version"], ["-h", "5", "0"]]:
            with self.subTest(argumentos):
                resultado = executa(b"1 2 3 4\n", argumentos)
                self.assertEqual(resultado.stdout, linhas(EXEMPLO))
                self.assertEqual(resultado.stderr, b"")
                self.assertEqual(resultado.returncode, 0)

    def test_falha_de_escrita_nao_e_sucesso(self):
        with open("/dev/full", "wb") as cheio:
            resultado = executa(
                b"1 2 3 4\n", stdout=cheio, stderr=subprocess.PIPE
            )
        self.assertEqual(resultado.stderr, linhas(ERRO))
        self.assertEqual(resultado.returncode, 1)

    def test_falha_de_escrita_em_qualquer_buffer_e_ponto(self):
        # Standard output fully buffered, as a file is, line buffered or
        # unbuffered, failing from its first byte, just before the end of the
        # inexact sum or just after it (where its warning is written between
        # two writes): the run stops there with the error, after the warnings
        # of what was shown.
        entrada = b"65536 65536 65536 65536"
        inteira = linhas(saida(b"65536/65536", b"65536/65536", b"0/0", b"0/0", True))
        soma = linhas(b"Operacao Soma\nRacional: 0/0 \n")
        fim_da_soma = inteira.index(soma) + len(soma)
        casos = [(0, ERRO), (fim_da_soma - 1, ERRO), (fim_da_soma, SOMA + ERRO)]
        for buffer in ["-oL", "-o0", None]:
            for limite, erros in casos:
                with self.subTest(buffer=buffer, limite=limite):
                    resultado, escrito = executa_com_limite(
                        entrada, limite, ["stdbuf", buffer] if buffer else []
                    )
                    self.assertEqual(escrito, inteira[:limite])
                    self.assertEqual(resultado.stderr, linhas(erros))
                    self.assertEqual(resultado.returncode, 1)


EMULADO = []  # set, from the arguments, when COMMAND is an emulator


def load_tests(loader, testes, padrao):
    """The cases to run: all, but that of an output failing at each point
    under an emulator."""
    del padrao
    if EMULADO:
        casos = loader.getTestCaseNames(Dialogo)
        casos.remove("test_falha_de_escrita_em_qualquer_buffer_e_ponto")
        return unittest.TestSuite(Dialogo(caso) for caso in casos)
    return testes


if __name__ == "__main__":
    argumentos = sys.argv[1:]
    if argumentos[:1] == ["--crlf"]:
        FIM_DE_LINHA[0] = b"\r\n"
        argumentos = argumentos[1:]
    if argumentos[:1] == ["--emulador"]:
        EMULADO.append(True)
        argumentos = argumentos[1:]
    PROGRAMA[:] = argumentos[1:] + argumentos[:1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
