/* Exercicio 4: o sinal no numerador. O guia, doc/aula.md, da o enunciado e
 * o comando que confere a resposta; o contrato de normaliza_sinal esta em
 * exercicios.h. */

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  /* Apague as linhas abaixo e escreva aqui a troca de sinal. */
  (void)r;
  por_fazer();
}
