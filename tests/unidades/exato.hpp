// Exact arithmetic on the fields of a Racional: the reference that the tests
// and the fuzzers hold the type's 32-bit results against.

#ifndef TESTS_UNIDADES_EXATO_HPP_
#define TESTS_UNIDADES_EXATO_HPP_

#include <cstdint>
#include <limits>

// Holds any sum of two products of 32-bit values exactly (at most 2^63 in
// magnitude), with room to spare.
__extension__ typedef __int128 Exato;

// The exact product of two 32-bit values.
inline Exato vezes(std::int32_t x, std::int32_t y) {
  return static_cast<Exato>(x) * y;
}

inline bool cabe_em_32(Exato x) {
  return x >= std::numeric_limits<std::int32_t>::min() &&
         x <= std::numeric_limits<std::int32_t>::max();
}

// The low 32 bits of x, read in two's complement.
inline std::int32_t baixos_32(Exato x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
}

#endif  // TESTS_UNIDADES_EXATO_HPP_
