// Exercise 3, wrong: Euclid's algorithm on the signed fields, whose gcd
// takes a sign, which then moves the signs.

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  int32_t x = r->numerador;
  int32_t y = r->denominador;
  while (y != 0) {
    const int32_t resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador /= x;
  r->denominador /= x;
}
