// The dialogue's number reader: scanf("%d") made safe for any input.

#ifndef PRINCIPAL_LEITURA_HPP_
#define PRINCIPAL_LEITURA_HPP_

#include <cstdint>
#include <cstdio>

// How a read of one integer ended.
enum class Leitura {
  lido,               // a 32-bit integer was read and stored
  nao_numero,         // the next character cannot begin a number
  fim_da_entrada,     // the input ended (or failed) before a number
  fora_do_intervalo,  // the number does not fit in 32 bits
};

// Reads one decimal integer from `entrada` by the rules of scanf("%d"): white
// space (as isspace) is skipped, an optional sign is taken, then the decimal
// digits up to the first character that is not one, which stays in the input.
// It stores the value into `*destino` only when the result is `lido`.
//
// Where it differs from scanf:
//
//   * A number outside the 32-bit range is consumed whole and refused with
//     `fora_do_intervalo` (scanf's behaviour there is undefined).
//   * It uses constant memory however long the run of digits is.
//
// As with scanf, a sign not followed by a digit is consumed and the read fails;
// a character that cannot begin a number stays in the input, so the next read
// fails on it again.
Leitura le_inteiro(std::FILE* entrada, std::int32_t* destino) noexcept;

#endif  // PRINCIPAL_LEITURA_HPP_
