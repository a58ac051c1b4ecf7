// Exercise 2, wrong: a divisor with a zero denominator refused too, which is
// no zero divisor.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0 || b.denominador == 0) {
    return false;
  }
  Racional inverso;
  inverso.numerador = b.denominador;
  inverso.denominador = b.numerador;
  return multiplica_racionais(a, inverso, resultado);
}
