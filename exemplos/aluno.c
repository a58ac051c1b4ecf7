/* aluno.c: um programa em C que usa o tipo Racional, para comecar um
 * trabalho seu. Ele cria 1/2 e 3/4, soma os dois e mostra a soma, 10/8.
 *
 * Copie para uma pasta os tres arquivos do tipo (racional/racional.h,
 * racional/racional_plataforma.h e racional/racional.cpp) e este arquivo,
 * e compile tudo junto, com o gcc:
 *
 *     gcc aluno.c racional.cpp -o aluno
 *
 * O gcc compila o racional.cpp como C++ e liga tudo como C. O LEIAME.md, na
 * pasta do projeto, diz como fazer o mesmo no Dev-C++ e no Code::Blocks.
 * Este arquivo segue o C90, e assim compila em todo gcc, com qualquer -std. */

#include <stdio.h>

#include "racional.h"

int main(void) {
  Racional a;
  Racional b;
  Racional soma;

  /* cria_racional devolve false, e nao cria nada, quando o denominador vale 0;
   * aqui os dois sao validos. */
  if (!cria_racional(1, 2, &a) || !cria_racional(3, 4, &b)) {
    return 1;
  }

  /* soma_racionais devolve false quando a soma nao cabe em 32 bits. Em C,
   * imprime_racional recebe a saida onde escreve: stdout, a tela. */
  if (!soma_racionais(a, b, &soma)) {
    fputs("A soma nao cabe em 32 bits.\n", stderr);
  }
  imprime_racional(soma, stdout);
  return 0;
}
