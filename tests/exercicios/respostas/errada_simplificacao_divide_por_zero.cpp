// Exercise 3, wrong and crashing: the gcd looked for by counting down from
// the smaller modulus, which for 0/5 is 0, so that x % 0 divides by zero.
// It prints what it tries, as a student debugging it does.

#include <stdio.h>

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  const int32_t x = r->numerador < 0 ? -r->numerador : r->numerador;
  const int32_t y = r->denominador < 0 ? -r->denominador : r->denominador;
  int32_t mdc = x < y ? x : y;
  printf("tentando o mdc de %d e %d a partir de %d\n", x, y, mdc);
  while (x % mdc != 0 || y % mdc != 0) {
    --mdc;
  }
  r->numerador /= mdc;
  r->denominador /= mdc;
}
