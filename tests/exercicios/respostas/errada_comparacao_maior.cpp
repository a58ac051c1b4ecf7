// Exercise 5, wrong: greater than for less than.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  const bool inverte = (a.denominador < 0) != (b.denominador < 0);
  return (inverte ? direita > esquerda : esquerda > direita) ? 1 : 0;
}
