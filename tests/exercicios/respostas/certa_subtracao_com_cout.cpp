// Exercise 1, right, with a debugging line written with std::cout, as a
// student of a C++ course writes one: its check needs the C++ library,
// which a Windows program built without -static finds only on the PATH.

#include <iostream>

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  std::cout << "numerador exato: " << numerador << '\n';
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
