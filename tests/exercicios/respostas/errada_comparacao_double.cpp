// Exercise 5, wrong: the values compared as doubles, which cannot tell
// apart two fractions that close.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  return static_cast<double>(a.numerador) / a.denominador <
                 static_cast<double>(b.numerador) / b.denominador
             ? 1
             : 0;
}
