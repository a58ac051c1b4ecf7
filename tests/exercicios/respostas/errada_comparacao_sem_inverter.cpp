// Exercise 5, wrong: the cross products compared as they are, which a
// negative denominator turns around.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  return produto(a.numerador, b.denominador) <
                 produto(b.numerador, a.denominador)
             ? 1
             : 0;
}
