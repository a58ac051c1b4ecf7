/* Exercicio 5: a comparacao, menor que. O guia, doc/aula.md, traz o enunciado e
 * o comando que confere a resposta; o contrato de racional_menor fica em
 * exercicios.h. */

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  /* Apague as linhas abaixo e escreva aqui a comparacao. */
  (void)a;
  (void)b;
  return por_fazer();
}
