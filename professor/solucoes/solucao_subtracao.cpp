/* Solucao do exercicio 1, para o professor: a subtracao, feita como a soma
 * de racional.cpp, em C e em C++. Cada produto sai exato em 64 bits, e vale no
 * maximo 2^62 em modulo; a diferenca de dois deles vai de -2^63 + 2^31 a
 * 2^63 - 2^31, e tambem cabe num int64_t, sem estouro. So no fim cada campo
 * fica guardado com os seus 32 bits mais baixos. */

#include "exercicios.h"

bool subtrai_racionais(Racional a, Racional b, Racional* resultado) {
  const int64_t numerador =
      produto(a.numerador, b.denominador) - produto(b.numerador, a.denominador);
  const int64_t denominador = produto(a.denominador, b.denominador);
  resultado->numerador = baixos_32(numerador);
  resultado->denominador = baixos_32(denominador);
  return cabe_em_32(numerador) && cabe_em_32(denominador);
}
