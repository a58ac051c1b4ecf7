// Exercise 1, wrong: the fields computed in 32 bits, wrapping (unsigned, so
// that the wrong answer itself has no undefined behaviour), and always
// reported exact.

#include "exercicios.h"

namespace {
uint32_t u(int32_t x) { return static_cast<uint32_t>(x); }
}  // namespace

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  resultado->numerador = static_cast<int32_t>(
      u(a.numerador) * u(b.denominador) - u(b.numerador) * u(a.denominador));
  resultado->denominador =
      static_cast<int32_t>(u(a.denominador) * u(b.denominador));
  return true;
}
