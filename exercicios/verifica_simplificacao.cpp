/* verifica_simplificacao.cpp: confere o exercicio 3, simplifica_racional. */

#include <climits>

#include "verificacao.h"

int main() {
  struct Caso {
    Racional r;
    Racional esperado;
  };
  const Caso casos[] = {
      {{2, 4}, {1, 2}},
      {{6, -8}, {3, -4}}, /* os sinais ficam onde estavam */
      {{-6, -8}, {-3, -4}},
      {{0, 5}, {0, 1}}, /* o mdc de 0 e 5 e 5 */
      {{0, -5}, {0, -1}},
      {{7, 3}, {7, 3}},
      {{1000000, 3000000}, {1, 3}},
      {{INT_MAX, INT_MAX}, {1, 1}},
  };
  Verificacao verificacao({3, "simplificacao", "simplifica_racional",
                           "exercicios/simplificacao.cpp"});
  for (const Caso& caso : casos) {
    const bool certo = verificacao.confere_mudanca(
        simplifica_racional, "simplifica_racional", caso.r, caso.esperado);
    if (!certo) {
      break;
    }
  }
  return verificacao.fim();
}
