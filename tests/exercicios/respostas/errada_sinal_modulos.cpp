// Exercise 4, wrong: both fields made positive, which turns a negative value
// positive.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->numerador < 0) {
    r->numerador = -r->numerador;
  }
  if (r->denominador < 0) {
    r->denominador = -r->denominador;
  }
}
