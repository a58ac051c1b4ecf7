/* verifica_simplificacao.cpp: confere o exercicio 3, simplifica_racional.
 *
 * O contrato recebe qualquer denominador que nao vale 0. Os casos cobrem
 * cada classe de entradas, e a nota de cada caso comeca pelo nome da sua:
 *   pequenos  mdc 2, 6, 21, 10^6;
 *   sinais    so o numerador negativo, so o denominador, os dois;
 *   zeros     o numerador 0, com o denominador positivo, negativo ou -2^31;
 *   mdc 1     ja irredutivel, com modulos pequenos e com os maiores;
 *   mdc igual a um campo: o numerador ou o denominador vira 1;
 *   iguais    campos iguais e opostos, ate 2^31 - 1;
 *   grandes   um mdc perto de 2^30;
 *   -2^31     no numerador, no denominador e nos dois: o seu modulo, 2^31,
 *             nao cabe num int32_t.
 * Nenhum caso pede mais de 50 passos ao algoritmo de Euclides. Um mdc que
 * tenta cada divisor, ou que subtrai, da ou menos de 2^20 passos (um
 * milesimo de segundo), ou mais de 2^30 (bem mais de um segundo, em
 * qualquer computador): nenhum caso fica perto do limite das contas. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{2, 4}, {1, 2}, "pequenos: o mdc vale 2", NULL},
      {{6, -8},
       {3, -4},
       "sinais: so o denominador negativo; os sinais ficam onde estavam",
       NULL},
      {{-6, -8}, {-3, -4}, "sinais: os dois campos negativos", NULL},
      {{12, 18}, {2, 3}, "pequenos: o mdc vale 6", NULL},
      {{35, -49},
       {5, -7},
       "sinais: o mdc vale 7, e o denominador negativo",
       NULL},
      {{0, 5}, {0, 1}, "zeros: mdc(0, 5) = 5", NULL},
      {{0, -5},
       {0, -1},
       "zeros: o numerador 0, e o denominador negativo",
       NULL},
      {{7, 3}, {7, 3}, "mdc 1: ja na forma irredutivel", NULL},
      {{1000000, 3000000}, {1, 3}, "pequenos: o mdc vale 10^6", NULL},
      {{INT_MAX, INT_MAX},
       {1, 1},
       "iguais: 2^31 - 1, o maior int32_t, nos dois campos",
       NULL},
      {{INT_MIN, 2},
       {-1073741824, 1},
       "-2^31 no numerador: o seu modulo, 2^31, nao cabe num int32_t",
       DICA_MODULO},
      {{2, INT_MIN},
       {1, -1073741824},
       "-2^31 no denominador: mdc(2, 2^31) = 2",
       DICA_MODULO},
      {{INT_MIN, INT_MIN},
       {-1, -1},
       "-2^31 nos dois campos: o mdc vale 2^31, que nao cabe num int32_t",
       DICA_MODULO},
      {{0, INT_MIN}, {0, -1}, "zeros: mdc(0, -2^31) = 2^31", DICA_MODULO},
      {{INT_MIN, INT_MAX},
       {INT_MIN, INT_MAX},
       "mdc 1: mdc(-2^31, 2^31 - 1) = 1, com os maiores modulos",
       DICA_MODULO},
      {{-4, 6}, {-2, 3}, "sinais: so o numerador negativo", NULL},
      {{-12, 4},
       {-3, 1},
       "mdc igual ao denominador: um inteiro, e o denominador vira 1",
       NULL},
      {{5, -15}, {1, -3}, "mdc igual ao numerador: o numerador vira 1", NULL},
      {{-7, 7}, {-1, 1}, "iguais: campos opostos", NULL},
      {{2147483646, 1073741823}, {2, 1}, "grandes: o mdc vale 2^30 - 1", NULL},
      {{INT_MAX, -INT_MAX}, {1, -1}, "iguais: campos opostos, 2^31 - 1", NULL},
      {{INT_MIN, 65536},
       {-32768, 1},
       "-2^31 no numerador: mdc(2^31, 2^16) = 2^16",
       DICA_MODULO},
      {{462, -1071},
       {22, -51},
       "pequenos: o mdc vale 21, achado em 3 passos de Euclides",
       NULL},
  };
  const Exercicio exercicio = {
      3, "simplificacao", "simplifica_racional", "exercicios/simplificacao.cpp",
      "Com numeros perto de 2^31, um mdc que tenta cada divisor,\n"
      "             ou que subtrai um numero do outro em vez de usar o\n"
      "             resto (%), leva ate 2^31 passos, varios segundos; o de\n"
      "             Euclides, com o resto, leva menos de 50 passos."};
  return verifica_mudancas(&exercicio, simplifica_racional, casos,
                           sizeof casos / sizeof casos[0]);
}
