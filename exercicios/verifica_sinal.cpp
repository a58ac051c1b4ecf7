/* verifica_sinal.cpp: confere o exercicio 4, normaliza_sinal. Nenhum caso
 * tem -2^31 com o denominador negativo, que o contrato exclui. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{1, -2}, {-1, 2}, NULL},
      {{-1, -2}, {1, 2}, NULL},
      {{3, 4}, {3, 4}, "o denominador ja positivo: nada a trocar"},
      {{-3, 4}, {-3, 4}, "o denominador ja positivo: nada a trocar"},
      {{0, -5}, {0, 5}, "o numerador 0"},
      {{2, -4}, {-2, 4}, "nada se simplifica"},
      {{INT_MAX, -1}, {-INT_MAX, 1}, "2^31 - 1, o maior int32_t"},
      {{-INT_MAX, -INT_MAX}, {INT_MAX, INT_MAX}, NULL},
      {{5, -INT_MAX}, {-5, INT_MAX}, NULL},
      {{INT_MIN, 1},
       {INT_MIN, 1},
       "-2^31 com o denominador positivo: nada a trocar"},
      {{INT_MIN, INT_MAX}, {INT_MIN, INT_MAX}, NULL},
  };
  const Exercicio exercicio = {4, "sinal", "normaliza_sinal",
                               "exercicios/sinal.cpp"};
  return verifica_mudancas(&exercicio, normaliza_sinal, casos,
                           sizeof casos / sizeof casos[0]);
}
