/* verifica_sinal.cpp: confere o exercicio 4, normaliza_sinal. */

#include <climits>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{1, -2}, {-1, 2}},
      {{-1, -2}, {1, 2}},
      {{3, 4}, {3, 4}},
      {{-3, 4}, {-3, 4}},
      {{0, -5}, {0, 5}},
      {{2, -4}, {-2, 4}}, /* nada e simplificado */
      {{INT_MAX, -1}, {-INT_MAX, 1}},
  };
  return verifica_mudancas(
      {4, "sinal", "normaliza_sinal", "exercicios/sinal.cpp"}, normaliza_sinal,
      casos, sizeof casos / sizeof casos[0]);
}
