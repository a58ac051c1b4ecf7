// Exercise 4, wrong: both signs changed whenever either field is negative.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->numerador < 0 || r->denominador < 0) {
    r->numerador = -r->numerador;
    r->denominador = -r->denominador;
  }
}
