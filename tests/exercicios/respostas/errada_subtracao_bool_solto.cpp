// Exercise 1, wrong: exact in 64 bits, but the bool it returns is set only
// when the result fits, and holds whatever the stack held when it does not.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  bool cabe;
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  if (cabe_em_32(numerador) && cabe_em_32(denominador)) {
    cabe = true;
  }
  return cabe;
}
