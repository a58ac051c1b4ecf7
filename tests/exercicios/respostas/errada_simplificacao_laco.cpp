// Exercise 3, wrong and endless: Euclid's loop that forgets to move y on.

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  int64_t x =
      r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador;
  const int64_t y = r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                                       : r->denominador;
  while (y != 0) {
    const volatile int64_t resto = x % y;
    x = y;
    (void)resto;  // forgotten: y = resto
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
