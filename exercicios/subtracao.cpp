/* Exercicio 1: a subtracao. O guia, doc/aula.md, traz o enunciado e
 * o comando que confere a resposta; o contrato de subtrai_racionais fica em
 * exercicios.h. */

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  /* Apague as linhas abaixo e escreva aqui a - b. As contas que
   * soma_racionais usa (produto, cabe_em_32, baixos_32) estao em
   * exercicios.h, para a sua resposta. */
  (void)a;
  (void)b;
  (void)resultado;
  return por_fazer() != 0;
}
