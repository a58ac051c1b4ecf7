/* Solucao do exercicio 5, para o professor: a/b < c/d quando a * d < c * b,
 * se b * d e positivo; multiplicar os dois lados por b * d negativo inverte
 * a desigualdade. Os produtos cruzados sao feitos em 64 bits, onde sao
 * exatos, como em racionais_iguais. */

#include <stdint.h>

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = static_cast<int64_t>(a.numerador) * b.denominador;
  const int64_t direita = static_cast<int64_t>(b.numerador) * a.denominador;
  const bool inverte = (a.denominador < 0) != (b.denominador < 0);
  return (inverte ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
