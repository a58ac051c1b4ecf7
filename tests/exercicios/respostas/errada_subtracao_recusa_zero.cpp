// Exercise 1, wrong: a zero denominator refused, as cria_racional refuses
// it, where the contract takes any value.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  if (a.denominador == 0 || b.denominador == 0) {
    return false;
  }
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
