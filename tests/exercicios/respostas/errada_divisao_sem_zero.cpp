// Exercise 2, wrong: the division that forgets the zero divisor.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  const Racional inverso = {b.denominador, b.numerador};
  return multiplica_racionais(a, inverso, resultado);
}
