// Exercise 5, wrong: the sign of a - b as the sign of the difference of the
// cross products times the product of the denominators, a product of two
// numbers near 2^62 that leaves 64 bits.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t diferenca =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominadores = produto(a.denominador, b.denominador);
  return diferenca * denominadores < 0;
}
