// Exercise 3, wrong: divided once by the smallest common factor, not by the
// gcd.

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  const int64_t x =
      r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador;
  const int64_t y = r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                                       : r->denominador;
  for (int64_t d = 2; d <= x && d <= y && d < 100; ++d) {
    if (x % d == 0 && y % d == 0) {
      r->numerador = baixos_32(r->numerador / d);
      r->denominador = baixos_32(r->denominador / d);
      return;
    }
  }
}
