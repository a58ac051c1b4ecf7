// Exercise 2, wrong: the result written before the zero divisor is refused.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  const Racional inverso = {b.denominador, b.numerador};
  const bool exato = multiplica_racionais(a, inverso, resultado);
  return b.numerador != 0 && exato;
}
