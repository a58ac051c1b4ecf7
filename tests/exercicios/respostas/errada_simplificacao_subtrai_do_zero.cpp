// Exercise 3, wrong and endless on a zero numerator: the gcd by
// subtraction, the smaller taken from the larger until the two are equal,
// which 0 and 5 never are: 5 - 0 is 5 again (mdc(0, 5) is 5).

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  int64_t x =
      r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador;
  int64_t y = r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                                 : r->denominador;
  while (x != y) {
    const int64_t menor = x < y ? x : y;
    const int64_t maior = x < y ? y : x;
    x = maior - menor;
    y = menor;
  }
  r->numerador = baixos_32(r->numerador / x);
  r->denominador = baixos_32(r->denominador / x);
}
