// Exercise 5, wrong: the sign of b x d taken from its product in 32 bits,
// which wraps (unsigned, as a beginner's int does at -O0).

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  const bool inverte = baixos_32(produto(a.denominador, b.denominador)) < 0;
  return (inverte ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
