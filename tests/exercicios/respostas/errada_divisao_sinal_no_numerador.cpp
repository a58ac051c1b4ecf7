// Exercise 2, wrong: the sign moved to the numerator, which the type never
// does.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  int64_t numerador = produto(a.numerador, b.denominador);
  int64_t denominador = produto(a.denominador, b.numerador);
  if (denominador < 0) {
    numerador = -numerador;
    denominador = -denominador;
  }
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
