/* verifica_comparacao.cpp: confere o exercicio 5, racional_menor.
 *
 * O contrato recebe qualquer denominador que nao vale 0. Os casos cobrem
 * cada classe de entradas, cada uma nos dois sentidos quando importa, e a
 * nota de cada caso comeca pelo nome da sua:
 *   pequenos  a abaixo de b, e acima;
 *   sinais    cada campo negativo, um denominador negativo de cada lado, os
 *             dois denominadores negativos (nada se inverte), todos;
 *   zeros     os dois valem 0, um vale 0;
 *   iguais    o mesmo valor escrito de outro jeito, com outros sinais, com
 *             os mesmos campos; denominadores iguais, os dois positivos ou os
 *             dois negativos;
 *   volta     produtos cruzados e dos denominadores que passam de 32 bits,
 *             e produtos perto de 2^62 de sinais opostos;
 *   alem de 2^53  valores tao proximos que um double os confunde;
 *   -2^31     em cada campo, e nos dois de um lado. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Comparacao casos[] = {
      {{1, 2}, {3, 4}, 1, "pequenos: a fica abaixo", NULL},
      {{3, 4}, {1, 2}, 0, "pequenos: a fica acima", NULL},
      {{1, 2},
       {2, 4},
       0,
       "iguais: o mesmo valor, escrito de outro jeito",
       NULL},
      {{-1, 2}, {1, 3}, 1, "sinais: so o numerador de a negativo", NULL},
      {{1, -2}, {1, 3}, 1, "sinais: so o denominador de a negativo", NULL},
      {{1, 3}, {1, -2}, 0, "sinais: so o denominador de b negativo", NULL},
      {{1, -2},
       {-1, 3},
       1,
       "sinais: o denominador de a e o numerador de b negativos",
       NULL},
      {{-1, -2}, {1, 3}, 0, "sinais: os dois campos de a negativos", NULL},
      {{1, -2},
       {-1, 2},
       0,
       "iguais: o mesmo valor, com denominadores de sinais opostos",
       NULL},
      {{-1, 2},
       {1, -2},
       0,
       "iguais: o mesmo valor, com denominadores de sinais opostos",
       NULL},
      {{0, 5}, {0, -3}, 0, "zeros: os dois valem 0", NULL},
      {{0, -1}, {1, 2}, 1, "zeros: um numerador 0", NULL},
      {{65536, 1},
       {1, 65536},
       0,
       "volta: o produto cruzado 2^32 tem os 32 bits de baixo 0",
       DICA_64_BITS},
      {{1, 65536}, {65536, 1}, 1, "volta: o outro lado", DICA_64_BITS},
      {{1, 65536},
       {1, -65536},
       0,
       "volta: o produto dos denominadores, -2^32, de 32 bits de baixo 0",
       DICA_64_BITS},
      {{1, -65536}, {1, 65536}, 1, "volta: o outro lado", DICA_64_BITS},
      {{2147483645, 2147483646},
       {2147483646, INT_MAX},
       1,
       "alem de 2^53: valores tao proximos que um double os confunde",
       DICA_DOUBLE},
      {{2147483646, INT_MAX},
       {2147483645, 2147483646},
       0,
       "alem de 2^53: o outro lado",
       DICA_DOUBLE},
      {{INT_MIN, 1}, {INT_MAX, 1}, 1, "-2^31, o menor int32_t", NULL},
      {{INT_MIN, -1}, {INT_MAX, 1}, 0, "-2^31: -2^31/-1 vale 2^31", NULL},
      {{INT_MAX, 1}, {INT_MIN, -1}, 1, "-2^31: o outro lado", NULL},
      {{INT_MIN, INT_MIN},
       {1, 1},
       0,
       "-2^31 nos dois campos: o mesmo valor, 1",
       NULL},
      {{1, INT_MIN},
       {-1, INT_MAX},
       0,
       "-2^31: -1/2^31 fica acima de -1/(2^31 - 1), por pouco",
       DICA_64_BITS},
      {{-1, INT_MAX}, {1, INT_MIN}, 1, "-2^31: o outro lado", DICA_64_BITS},
      {{1, -2}, {1, -3}, 1, "sinais: os dois denominadores negativos", NULL},
      {{1, -3},
       {1, -2},
       0,
       "sinais: os dois denominadores negativos, o outro lado",
       NULL},
      {{1, -5}, {2, -5}, 0, "iguais: denominadores iguais e negativos", NULL},
      {{3, -5},
       {2, -5},
       1,
       "iguais: denominadores iguais e negativos, o outro lado",
       NULL},
      {{2, 5}, {3, 5}, 1, "iguais: denominadores iguais e positivos", NULL},
      {{0, -3},
       {-1, -2},
       1,
       "zeros: 0 contra um valor com os dois campos negativos",
       NULL},
      {{-2147483645, -2147483646},
       {-2147483646, -INT_MAX},
       1,
       "alem de 2^53: todos os campos negativos",
       DICA_DOUBLE},
      {{3, 4},
       {-3, -4},
       0,
       "iguais: o mesmo valor, com os dois campos de b negativos",
       NULL},
      {{INT_MIN, 3}, {INT_MIN, 2}, 0, "-2^31 nos dois numeradores", NULL},
      {{1, 2}, {1, 2}, 0, "iguais: os mesmos campos", NULL},
      {{INT_MIN, INT_MIN},
       {INT_MAX, INT_MIN},
       0,
       "volta: produtos cruzados perto de 2^62, de sinais opostos",
       NULL},
      {{INT_MAX, INT_MIN},
       {INT_MIN, INT_MIN},
       1,
       "volta: os mesmos, do outro lado; um produto deles nao cabe",
       NULL},
  };
  const Exercicio exercicio = {5, "comparacao", "racional_menor",
                               "exercicios/comparacao.cpp", NULL};
  return verifica_comparacoes(&exercicio, racional_menor, casos,
                              sizeof casos / sizeof casos[0]);
}
