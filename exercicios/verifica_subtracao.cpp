/* verifica_subtracao.cpp: confere o exercicio 1, subtrai_racionais. */

#include <climits>

#include "verificacao.h"

int main() {
  struct Caso {
    Racional a;
    Racional b;
    Racional esperado;
    bool exato;
  };
  const Caso casos[] = {
      {{3, 4}, {1, 2}, {2, 8}, true},
      {{1, 2}, {3, 4}, {-2, 8}, true},
      {{1, 2}, {1, 2}, {0, 4}, true},    /* nunca simplificado */
      {{1, 2}, {1, -2}, {-4, -4}, true}, /* os sinais como vieram */
      {{-1, 2}, {1, 3}, {-5, 6}, true},
      {{INT_MAX, 1}, {-1, 1}, {INT_MIN, 1}, false}, /* 2^31 da a volta */
      {{1, 65536}, {1, 65536}, {0, 0}, false},      /* e 2^32 tambem */
  };
  Verificacao verificacao(
      {1, "subtracao", "subtrai_racionais", "exercicios/subtracao.cpp"});
  for (const Caso& caso : casos) {
    Racional resultado = {12345, 678}; /* a funcao deve escrever por cima */
    const bool exato = subtrai_racionais(caso.a, caso.b, &resultado);
    if (!verificacao.confere("subtrai_racionais(" + texto(caso.a) + ", " +
                                 texto(caso.b) + ", &resultado)",
                             texto(caso.esperado, caso.exato),
                             texto(resultado, exato))) {
      break;
    }
  }
  return verificacao.fim();
}
