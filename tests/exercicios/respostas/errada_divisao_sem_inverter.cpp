// Exercise 2, wrong: a multiplied by b, not by its inverse.

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  return multiplica_racionais(a, b, resultado);
}
