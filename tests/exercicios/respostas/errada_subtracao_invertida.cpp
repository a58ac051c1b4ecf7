// Exercise 1, wrong: b - a for a - b.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(b.numerador, a.denominador) - produto(a.numerador, b.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
