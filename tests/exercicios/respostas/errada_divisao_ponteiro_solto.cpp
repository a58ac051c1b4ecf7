// Exercise 2, wrong and crashing: the inverse written through a pointer that
// was never set, which points wherever the stack's old bytes say.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  Racional* inverso;
  inverso->numerador = b.denominador;
  inverso->denominador = b.numerador;
  return multiplica_racionais(a, *inverso, resultado);
}
