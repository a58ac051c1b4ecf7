// Exercise 5, wrong: the comparison turned around when either denominator is
// negative, where it turns only when exactly one is.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  if (a.denominador < 0 || b.denominador < 0) {
    return direita < esquerda ? 1 : 0;
  }
  return esquerda < direita ? 1 : 0;
}
