/* verifica_comparacao.cpp: confere o exercicio 5, racional_menor. */

#include "verificacao.h"

int main() {
  struct Caso {
    Racional a;
    Racional b;
    int esperado;
  };
  const Caso casos[] = {
      {{1, 2}, {3, 4}, 1},
      {{3, 4}, {1, 2}, 0},
      {{1, 2}, {2, 4}, 0}, /* iguais: um nao e menor */
      {{-1, 2}, {1, 3}, 1},
      {{1, -2}, {1, 3}, 1}, /* um denominador negativo */
      {{1, 3}, {1, -2}, 0},
      {{1, -2}, {-1, 3}, 1},
      {{-1, -2}, {1, 3}, 0},
      {{65536, 1}, {1, 65536}, 0}, /* em 32 bits, 65536 * 65536 da 0 */
      {{1, 65536}, {65536, 1}, 1},
  };
  Verificacao verificacao(
      {5, "comparacao", "racional_menor", "exercicios/comparacao.cpp"});
  for (const Caso& caso : casos) {
    const int menor = racional_menor(caso.a, caso.b);
    if (!verificacao.confere(
            "racional_menor(" + texto(caso.a) + ", " + texto(caso.b) + ")",
            texto(caso.esperado), texto(menor))) {
      break;
    }
  }
  return verificacao.fim();
}
