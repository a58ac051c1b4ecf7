// Exercise 2, wrong: only the numerator's fit is checked.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  const int64_t numerador = produto(a.numerador, b.denominador);
  const int64_t denominador = produto(a.denominador, b.numerador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador);
}
