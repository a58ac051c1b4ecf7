/* verifica_divisao.cpp: confere o exercicio 2, divide_racionais. */

#include "verificacao.h"

int main() {
  struct Caso {
    Racional a;
    Racional b;
    Racional esperado;
    bool devolvido;
  };
  const Racional antes = {12345, 678}; /* o que *resultado tinha */
  const Caso casos[] = {
      {{1, 2}, {3, 4}, {4, 6}, true},   {{3, 4}, {1, 2}, {6, 4}, true},
      {{1, 2}, {-1, 3}, {3, -2}, true}, /* os sinais como vieram */
      {{-1, 2}, {1, -2}, {2, 2}, true}, {{0, 3}, {1, 2}, {0, 3}, true},
      {{1, 2}, {0, 5}, antes, false}, /* o divisor zero e recusado */
      {{1, 2}, {0, -1}, antes, false},
  };
  Verificacao verificacao(
      {2, "divisao", "divide_racionais", "exercicios/divisao.cpp"});
  for (const Caso& caso : casos) {
    Racional resultado = antes;
    const bool devolvido = divide_racionais(caso.a, caso.b, &resultado);
    if (!verificacao.confere("divide_racionais(" + texto(caso.a) + ", " +
                                 texto(caso.b) +
                                 ", &resultado), com "
                                 "resultado valendo " +
                                 texto(antes),
                             texto(caso.esperado, caso.devolvido),
                             texto(resultado, devolvido))) {
      break;
    }
  }
  return verificacao.fim();
}
