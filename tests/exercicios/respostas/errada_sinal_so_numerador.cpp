// Exercise 4, wrong: the numerator's sign changed alone, which changes the
// value.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->denominador < 0) {
    r->numerador = -r->numerador;
  }
}
