// Exercise 3, right and slow: the gcd found by trying each divisor down from
// the smaller modulus, which near 2^31 takes 2^31 steps.

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  int64_t x =
      r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador;
  int64_t y = r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                                 : r->denominador;
  int64_t mdc = y;
  if (x != 0) {
    mdc = x < y ? x : y;
    while (x % mdc != 0 || y % mdc != 0) {
      --mdc;
    }
  }
  r->numerador = baixos_32(r->numerador / mdc);
  r->denominador = baixos_32(r->denominador / mdc);
}
