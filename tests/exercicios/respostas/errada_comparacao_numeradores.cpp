// Exercise 5, wrong: with equal denominators, the numerators compared as
// they are, which a negative denominator turns around.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  if (a.denominador == b.denominador) {
    return a.numerador < b.numerador ? 1 : 0;
  }
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  const bool inverte = (a.denominador < 0) != (b.denominador < 0);
  return (inverte ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
