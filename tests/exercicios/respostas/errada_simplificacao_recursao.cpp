// Exercise 3, wrong and crashing: a recursive gcd whose recursive call does
// not move on, so that it calls itself without end.

#include "exercicios.h"

namespace {
int64_t mdc(int64_t x, int64_t y) {
  if (y == 0) {
    return x;
  }
  return mdc(x, y) + 0;  // the + 0 keeps it from being a tail call
}
}  // namespace

void simplifica_racional(Racional* r) {
  const int64_t d =
      mdc(r->numerador < 0 ? -static_cast<int64_t>(r->numerador) : r->numerador,
          r->denominador < 0 ? -static_cast<int64_t>(r->denominador)
                             : r->denominador);
  r->numerador = baixos_32(r->numerador / d);
  r->denominador = baixos_32(r->denominador / d);
}
