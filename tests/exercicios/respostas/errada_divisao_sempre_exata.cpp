// Exercise 2, wrong: every division reported exact.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  const Racional inverso = {b.denominador, b.numerador};
  multiplica_racionais(a, inverso, resultado);
  return true;
}
