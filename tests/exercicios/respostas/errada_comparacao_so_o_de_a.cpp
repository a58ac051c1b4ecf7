// Exercise 5, wrong: the comparison turned around by a's denominator alone.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  return (a.denominador < 0 ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
