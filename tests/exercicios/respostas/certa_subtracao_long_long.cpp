// Exercise 1, right, in long long, as the guide allows in place of int64_t:
// the exercises' own build, at gnu++98, warns about nothing in it.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const long long numerador = (long long)a.numerador * b.denominador -
                              (long long)b.numerador * a.denominador;
  const long long denominador = (long long)a.denominador * b.denominador;
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
