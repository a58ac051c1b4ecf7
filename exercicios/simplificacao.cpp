/* Exercicio 3: a simplificacao, pelo mdc. O guia, doc/aula.md, traz o enunciado
 * e o comando que confere a resposta; o contrato de simplifica_racional fica em
 * exercicios.h. */

#include "exercicios.h"

void simplifica_racional(Racional* r) {
  /* Apague as linhas abaixo e escreva aqui a simplificacao. */
  (void)r;
  por_fazer();
}
