// Exercise 4, wrong: both signs changed always.

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  r->numerador = -r->numerador;
  r->denominador = -r->denominador;
}
