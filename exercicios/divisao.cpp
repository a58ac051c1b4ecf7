/* Exercicio 2: a divisao, e o divisor zero. O guia, doc/aula.md, traz o
 * enunciado e o comando que confere a resposta; o contrato de divide_racionais
 * fica em exercicios.h. */

#include "exercicios.h"

bool divide_racionais(Racional a, Racional b, Racional* resultado) {
  /* Apague as linhas abaixo e escreva aqui a / b. */
  (void)a;
  (void)b;
  (void)resultado;
  return por_fazer() != 0;
}
