/* Solucao do exercicio 2, para o professor: a divisao recusa o divisor zero
 * antes de fazer qualquer conta, como cria_racional recusa o denominador 0.
 * So entao multiplica a pelo inverso de b, e multiplica_racionais diz se os
 * dois campos couberam em 32 bits. */

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  Racional inverso;
  inverso.numerador = b.denominador;
  inverso.denominador = b.numerador;
  return multiplica_racionais(a, inverso, resultado);
}
