// Exercise 3, wrong: a zero numerator left as it is, where 0/5 becomes 0/1.

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  if (r->numerador == 0) {
    return;
  }
  int64_t x =
      r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador;
  int64_t y = r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                                 : r->denominador;
  while (y != 0) {
    const int64_t resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
