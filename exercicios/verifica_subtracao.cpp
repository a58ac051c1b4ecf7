/* verifica_subtracao.cpp: confere o exercicio 1, subtrai_racionais. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Operacao casos[] = {
      {{3, 4}, {1, 2}, {2, 8}, true, NULL},
      {{1, 2}, {3, 4}, {-2, 8}, true, NULL},
      {{1, 2}, {1, 2}, {0, 4}, true, "o resultado nunca e simplificado"},
      {{1, 2}, {1, -2}, {-4, -4}, true, "os sinais ficam onde as contas os poem"},
      {{-1, 2}, {1, 3}, {-5, 6}, true, NULL},
      {{0, 5}, {0, -3}, {0, -15}, true, "dois numeradores 0"},
      {{-2147483647, 1}, {1, 1}, {INT_MIN, 1}, true,
       "o numerador exato e -2^31, o menor int32_t: cabe"},
      {{INT_MIN, 1}, {0, 1}, {INT_MIN, 1}, true, "-2^31 num campo: cabe"},
      {{INT_MAX, 1}, {-1, 1}, {INT_MIN, 1}, false,
       "o numerador exato e 2^31, um a mais que o maior int32_t: nao cabe"},
      {{INT_MIN, 1}, {1, 1}, {INT_MAX, 1}, false,
       "o numerador exato e -2^31 - 1, um a menos que o menor: nao cabe"},
      {{0, 1}, {INT_MIN, 1}, {INT_MIN, 1}, false,
       "o numerador exato e 2^31: trocar o sinal de -2^31 nao cabe em 32 bits"},
      {{1, 65536}, {1, 65536}, {0, 0}, false,
       "o denominador exato e 2^32, cujos 32 bits mais baixos sao 0"},
      {{65536, 1}, {0, 65536}, {0, 65536}, false,
       "o numerador exato e 2^32, cujos 32 bits mais baixos sao os do 0"},
      {{1, INT_MIN}, {1, 1}, {-2147483647, INT_MIN}, false,
       "o numerador exato e 2^31 + 1; o denominador, -2^31, cabe"},
      {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {0, INT_MIN}, false,
       "o numerador exato e 0, e o denominador, perto de -2^62, nao cabe"},
  };
  const Exercicio exercicio = {1, "subtracao", "subtrai_racionais",
                               "exercicios/subtracao.cpp"};
  return verifica_operacoes(&exercicio, subtrai_racionais, casos,
                            sizeof casos / sizeof casos[0]);
}
