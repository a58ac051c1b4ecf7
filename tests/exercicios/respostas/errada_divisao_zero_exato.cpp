// Exercise 2, wrong: a zero dividend is taken as always exact, as if the
// numerator 0 made the denominator fit.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  const int64_t numerador = produto(a.numerador, b.denominador);
  const int64_t denominador = produto(a.denominador, b.numerador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  if (numerador == 0) {
    return true;
  }
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
