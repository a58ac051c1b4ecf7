/* verifica_divisao.cpp: confere o exercicio 2, divide_racionais. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Operacao casos[] = {
      {{1, 2}, {3, 4}, {4, 6}, true, NULL},
      {{3, 4}, {1, 2}, {6, 4}, true, NULL},
      {{1, 2},
       {-1, 3},
       {3, -2},
       true,
       "os sinais ficam onde as contas os poem"},
      {{-1, 2}, {1, -2}, {2, 2}, true, NULL},
      {{0, 3}, {1, 2}, {0, 3}, true, "o dividendo 0"},
      {{5, 3}, {5, 3}, {15, 15}, true, "o resultado nunca se simplifica"},
      {{1, 2},
       {0, 5},
       ANTES_DO_RESULTADO,
       false,
       "o divisor 0, recusado: resultado fica como estava"},
      {{1, 2},
       {0, -1},
       ANTES_DO_RESULTADO,
       false,
       "o divisor 0, com denominador negativo"},
      {{INT_MIN, 1},
       {-1, 1},
       {INT_MIN, -1},
       true,
       "o valor, 2^31, nao cabe; mas cada campo, -2^31 ou -1, cabe"},
      {{1, 1}, {INT_MIN, 1}, {1, INT_MIN}, true, "-2^31 no divisor: cabe"},
      {{INT_MAX, 1},
       {1, 2},
       {-2, 1},
       false,
       "o numerador exato, 2^32 - 2, nao cabe em 32 bits"},
      {{1, 65536},
       {65536, 1},
       {1, 0},
       false,
       "o denominador exato vale 2^32, cujos 32 bits mais baixos sao 0"},
      {{65536, 1},
       {1, 65536},
       {0, 1},
       false,
       "o numerador exato vale 2^32, cujos 32 bits mais baixos sao os do 0"},
  };
  const Exercicio exercicio = {2, "divisao", "divide_racionais",
                               "exercicios/divisao.cpp"};
  return verifica_operacoes(&exercicio, divide_racionais, casos,
                            sizeof casos / sizeof casos[0]);
}
