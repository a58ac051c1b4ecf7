// Exercise 4, wrong: the denominator made positive alone, which changes the
// value.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->denominador < 0) {
    r->denominador = -r->denominador;
  }
}
