// Exercise 5, wrong: the values compared as doubles, which cannot tell
// apart two fractions that close. Each is kept in a double variable, as a
// beginner writes it: a comparison in one expression is made in 80 bits on
// 32-bit x86 (x87), which tells them apart.

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const volatile double x = static_cast<double>(a.numerador) / a.denominador;
  const volatile double y = static_cast<double>(b.numerador) / b.denominador;
  return x < y ? 1 : 0;
}
