/* verifica_sinal.cpp: confere o exercicio 4, normaliza_sinal.
 *
 * O contrato recebe qualquer denominador que nao vale 0, menos -2^31 num
 * campo com o denominador negativo. Os casos cobrem cada classe de
 * entradas, e a nota de cada caso comeca pelo nome da sua:
 *   denominador negativo   com o numerador positivo, negativo, 0, oposto,
 *                          mais 1/-49, que um double nao leva de volta exato;
 *   denominador positivo   com o numerador positivo, negativo, 0: nada muda;
 *   limites   2^31 - 1 e -(2^31 - 1) em cada campo, e campos cujo
 *             produto passa de 32 bits;
 *   -2^31     no numerador, com o denominador positivo. */

#include <limits.h>

#include "verificacao.h"

int main() {
  const Mudanca casos[] = {
      {{1, -2}, {-1, 2}, "denominador negativo: o numerador positivo", NULL},
      {{-1, -2}, {1, 2}, "denominador negativo: o numerador negativo", NULL},
      {{3, 4}, {3, 4}, "denominador positivo: nada a trocar", NULL},
      {{-3, 4},
       {-3, 4},
       "denominador positivo, numerador negativo: nada a trocar",
       NULL},
      {{0, -5}, {0, 5}, "denominador negativo: o numerador 0", NULL},
      {{2, -4}, {-2, 4}, "denominador negativo: nada se simplifica", NULL},
      {{INT_MAX, -1},
       {-INT_MAX, 1},
       "limites: 2^31 - 1, o maior int32_t, no numerador",
       NULL},
      {{-INT_MAX, -INT_MAX},
       {INT_MAX, INT_MAX},
       "limites: -(2^31 - 1) nos dois campos",
       NULL},
      {{5, -INT_MAX},
       {-5, INT_MAX},
       "limites: -(2^31 - 1) no denominador",
       NULL},
      {{INT_MIN, 1},
       {INT_MIN, 1},
       "-2^31 com o denominador positivo: nada a trocar",
       NULL},
      {{INT_MIN, INT_MAX},
       {INT_MIN, INT_MAX},
       "-2^31 com o denominador positivo, 2^31 - 1",
       NULL},
      {{0, 5}, {0, 5}, "denominador positivo: o numerador 0", NULL},
      {{7, -7}, {-7, 7}, "denominador negativo: campos opostos", NULL},
      {{INT_MAX, INT_MAX},
       {INT_MAX, INT_MAX},
       "denominador positivo: 2^31 - 1 nos dois campos",
       NULL},
      {{-INT_MAX, 1},
       {-INT_MAX, 1},
       "denominador positivo: -(2^31 - 1) no numerador",
       NULL},
      {{-1, -1}, {1, 1}, "denominador negativo: -1 nos dois campos", NULL},
      {{65536, 32768},
       {65536, 32768},
       "denominador positivo: o produto dos campos, 2^31, nao cabe",
       NULL},
      {{-65536, -32768},
       {65536, 32768},
       "denominador negativo: o produto dos campos, 2^31, nao cabe",
       NULL},
      {{1, -49},
       {-1, 49},
       "denominador negativo: (1.0 / -49) * 49 num double nao da -1",
       NULL},
  };
  const Exercicio exercicio = {4, "sinal", "normaliza_sinal",
                               "exercicios/sinal.cpp", NULL};
  return verifica_mudancas(&exercicio, normaliza_sinal, casos,
                           sizeof casos / sizeof casos[0]);
}
