// Exercise 1, wrong: exact in 64 bits, but a result that does not fit is
// never written, where the contract asks for its low 32 bits.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  if (!cabe_em_32(numerador) || !cabe_em_32(denominador)) {
    return false;
  }
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return true;
}
