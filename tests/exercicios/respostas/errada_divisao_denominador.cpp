// Exercise 2, wrong: the zero looked for in the divisor's denominator.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.denominador == 0) {
    return false;
  }
  const Racional inverso = {b.denominador, b.numerador};
  return multiplica_racionais(a, inverso, resultado);
}
