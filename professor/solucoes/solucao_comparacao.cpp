/* Solucao do exercicio 5, para o professor: a/b < c/d quando a * d < c * b,
 * se b * d for positivo; multiplicar os dois lados por b * d negativo inverte
 * a desigualdade. Os produtos cruzados sao feitos em 64 bits, onde sao
 * exatos, como em racionais_iguais. O sinal de b * d vem dos sinais de b e
 * d, sem multiplica-los: em 32 bits o produto daria a volta. */

#include "exercicios.h"

int racional_menor(Racional a, Racional b) {
  const int64_t esquerda = produto(a.numerador, b.denominador);
  const int64_t direita = produto(b.numerador, a.denominador);
  const bool inverte = (a.denominador < 0) != (b.denominador < 0);
  return (inverte ? direita < esquerda : esquerda < direita) ? 1 : 0;
}
