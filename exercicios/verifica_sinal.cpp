/* verifica_sinal.cpp: confere o exercicio 4, normaliza_sinal. */

#include <climits>

#include "verificacao.h"

int main() {
  struct Caso {
    Racional r;
    Racional esperado;
  };
  const Caso casos[] = {
      {{1, -2}, {-1, 2}},
      {{-1, -2}, {1, 2}},
      {{3, 4}, {3, 4}},
      {{-3, 4}, {-3, 4}},
      {{0, -5}, {0, 5}},
      {{2, -4}, {-2, 4}}, /* nada e simplificado */
      {{INT_MAX, -1}, {-INT_MAX, 1}},
  };
  Verificacao verificacao(
      {4, "sinal", "normaliza_sinal", "exercicios/sinal.cpp"});
  for (const Caso& caso : casos) {
    const bool certo = verificacao.confere_mudanca(
        normaliza_sinal, "normaliza_sinal", caso.r, caso.esperado);
    if (!certo) {
      break;
    }
  }
  return verificacao.fim();
}
