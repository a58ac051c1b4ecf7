/* Solucao do exercicio 4, para o professor: trocar o sinal dos dois campos
 * nao muda o valor, (-n)/(-d) = n/d. Com o denominador negativo, troca-se
 * os dois. O contrato exclui -2^31 nesse caso, e assim nenhuma troca
 * estoura. */

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  if (r->denominador < 0) {
    r->numerador = -r->numerador;
    r->denominador = -r->denominador;
  }
}
