// Exercise 1, right where long has 64 bits (Linux on 64 bits) and wrong where
// it has 32 (Windows, 32-bit Linux): the fields computed in long. Its
// products wrap there (unsigned, as a beginner's long does at -O0).

#include "exercicios.h"

static long vezes(long x, long y) {
  return static_cast<long>(static_cast<unsigned long>(x) *
                           static_cast<unsigned long>(y));
}

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const long numerador = static_cast<long>(
      static_cast<unsigned long>(vezes(a.numerador, b.denominador)) -
      static_cast<unsigned long>(vezes(b.numerador, a.denominador)));
  const long denominador = vezes(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
