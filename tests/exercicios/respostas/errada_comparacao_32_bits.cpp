// Exercise 5, wrong: the cross products in 32 bits, which wrap.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int32_t esquerda = baixos_32(produto(a.numerador, b.denominador));
  const int32_t direita = baixos_32(produto(b.numerador, a.denominador));
  const bool inverte = (a.denominador < 0) != (b.denominador < 0);
  return (inverte ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
