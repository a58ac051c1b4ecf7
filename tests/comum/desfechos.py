"""What the exercises' checks end with, for the tests that run them: their
exit statuses (exercicios/verificacao.h), and the answers to exercise 3 that
crash or never end (tests/exercicios/respostas/), each with the line that
names its case and the first line of "o que houve:", the same on every
route."""

CERTO, ERRADO, POR_FAZER, PAROU, NAO_TERMINOU = range(5)
SEGUNDOS_POR_CASO = 5

FALHAS = {
    "errada_simplificacao_divide_por_zero": (
        PAROU, "Exercicio 3 (simplificacao): o caso 6 parou o programa.",
        "  o que houve: uma divisao por zero: um / ou um % cujo divisor valia 0 (ou"),
    "errada_simplificacao_recursao": (
        PAROU, "Exercicio 3 (simplificacao): o caso 1 parou o programa.",
        "  o que houve: a pilha acabou: uma funcao que chama a si mesma sem parar (uma"),
    "errada_simplificacao_laco": (
        NAO_TERMINOU,
        f"Exercicio 3 (simplificacao): o caso 1 nao terminou em {SEGUNDOS_POR_CASO} segundos.",
        "  o que houve: a funcao nao terminou: um laco cuja condicao nunca fica falsa,"),
}
