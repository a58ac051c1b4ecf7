// Exercise 1, wrong: the subtraction written as a sum.

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  return soma_racionais(a, b, resultado);
}
