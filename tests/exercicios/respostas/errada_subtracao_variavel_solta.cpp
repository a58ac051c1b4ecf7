// Exercise 1, wrong: the result built in a local whose denominator is never
// set, so that it holds whatever the stack held.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  Racional r;
  r.numerador = baixos_32(numerador);
  *resultado = r;
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
