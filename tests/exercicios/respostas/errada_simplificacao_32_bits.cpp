// Exercise 3, wrong: the moduli taken in 32 bits, where that of -2^31 wraps
// to -2^31 (unsigned arithmetic, as a beginner's int does at -O0).

#include "exercicios.h"

namespace {
int32_t modulo(int32_t x) {
  return x < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(x)) : x;
}
}  // namespace

void simplifica_racional(Racional* r) {
  int32_t x = modulo(r->numerador);
  int32_t y = modulo(r->denominador);
  while (y != 0) {
    const int32_t resto = x % y;
    x = y;
    y = resto;
  }
  r->numerador /= x;
  r->denominador /= x;
}
