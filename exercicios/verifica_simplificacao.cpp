/* verifica_simplificacao.cpp: confere o exercicio 3, simplifica_racional. */

#include <climits>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{2, 4}, {1, 2}},
      {{6, -8}, {3, -4}}, /* os sinais ficam onde estavam */
      {{-6, -8}, {-3, -4}},
      {{0, 5}, {0, 1}}, /* o mdc de 0 e 5 e 5 */
      {{0, -5}, {0, -1}},
      {{7, 3}, {7, 3}},
      {{1000000, 3000000}, {1, 3}},
      {{INT_MAX, INT_MAX}, {1, 1}},
  };
  return verifica_mudancas({3, "simplificacao", "simplifica_racional",
                            "exercicios/simplificacao.cpp"},
                           simplifica_racional, casos,
                           sizeof casos / sizeof casos[0]);
}
