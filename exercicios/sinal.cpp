/* Exercicio 4: o sinal no numerador. O guia, doc/aula.md, traz o enunciado e
 * o comando que confere a resposta; o contrato de normaliza_sinal fica em
 * exercicios.h. */

#include "exercicios.h"

void normaliza_sinal(Racional* r) {
  /* Apague as linhas abaixo e escreva aqui a troca de sinal. */
  (void)r;
  por_fazer();
}
