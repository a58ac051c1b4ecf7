// Exercise 1, wrong: only the numerator's fit is checked.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador);
}
