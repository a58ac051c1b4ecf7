/* Solucao do exercicio 2, para o professor: a divisao recusa o divisor zero
 * antes de fazer qualquer conta, como cria_racional recusa o denominador 0,
 * e so entao multiplica a pelo inverso de b. */

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  if (b.numerador == 0) {
    return false;
  }
  const Racional inverso = {b.denominador, b.numerador};
  multiplica_racionais(a, inverso, resultado);
  return true;
}
