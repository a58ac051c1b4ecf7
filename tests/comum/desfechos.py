"""What the exercises' checks end with, for the tests that run them: their
exit statuses and time limits (exercicios/verificacao.h), the answers to
exercise 3 that crash or never end (tests/exercicios/respostas/), each with
the line that names its case and the first line of "o que houve:", the same
on every route; and how those tests read their arguments."""

CERTO, ERRADO, POR_FAZER, PAROU, NAO_TERMINOU = range(5)
SEGUNDOS_POR_CASO = 5  # of the wall clock
CONTAS_POR_CASO = "0,2 segundo"  # of the processor, as the checks write it

FALHAS = {
    "errada_simplificacao_divide_por_zero": (
        PAROU, "Exercicio 3 (simplificacao): o caso 6 parou o programa.",
        "  o que houve: uma divisao por zero: um / ou um % cujo divisor valia 0 (ou"),
    "errada_simplificacao_recursao": (
        PAROU, "Exercicio 3 (simplificacao): o caso 1 parou o programa.",
        "  o que houve: a pilha acabou: uma funcao que chama a si mesma sem parar (uma"),
    "errada_simplificacao_laco": (
        NAO_TERMINOU,
        f"Exercicio 3 (simplificacao): o caso 1 nao terminou em {CONTAS_POR_CASO} de contas.",
        f"  o que houve: a funcao fez contas por {CONTAS_POR_CASO} sem terminar, com numeros"),
}


def programas_e_emulador(argumentos):
    """The arguments EXERCISE:ANSWER=PROGRAM... -- [EMULATOR...] of the tests
    that run the checks: a dictionary of the programs by (exercise, answer),
    and the command that runs a program built for another platform."""
    separador = argumentos.index("--")
    programas = {}
    for par in argumentos[:separador]:
        nome, _, caminho = par.partition("=")
        exercicio, _, resposta = nome.partition(":")
        programas[exercicio, resposta] = caminho
    return programas, argumentos[separador + 1:]
