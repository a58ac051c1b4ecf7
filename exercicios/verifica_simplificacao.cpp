/* verifica_simplificacao.cpp: confere o exercicio 3, simplifica_racional. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{2, 4}, {1, 2}, NULL},
      {{6, -8}, {3, -4}, "os sinais ficam onde estavam"},
      {{-6, -8}, {-3, -4}, NULL},
      {{12, 18}, {2, 3}, "o mdc vale 6"},
      {{35, -49}, {5, -7}, NULL},
      {{0, 5}, {0, 1}, "mdc(0, 5) = 5"},
      {{0, -5}, {0, -1}, NULL},
      {{7, 3}, {7, 3}, "ja na forma irredutivel"},
      {{1000000, 3000000}, {1, 3}, NULL},
      {{INT_MAX, INT_MAX},
       {1, 1},
       "2^31 - 1, o maior int32_t, nos dois campos"},
      {{INT_MIN, 2},
       {-1073741824, 1},
       "-2^31 no numerador: o seu modulo, 2^31, nao cabe num int32_t"},
      {{2, INT_MIN}, {1, -1073741824}, "-2^31 no denominador"},
      {{INT_MIN, INT_MIN},
       {-1, -1},
       "o mdc vale 2^31, que nao cabe num int32_t"},
      {{0, INT_MIN}, {0, -1}, "mdc(0, -2^31) = 2^31"},
      {{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}, "mdc(-2^31, 2^31 - 1) = 1"},
  };
  const Exercicio exercicio = {3, "simplificacao", "simplifica_racional",
                               "exercicios/simplificacao.cpp"};
  return verifica_mudancas(&exercicio, simplifica_racional, casos,
                           sizeof casos / sizeof casos[0]);
}
