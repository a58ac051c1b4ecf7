// The key wait on Windows: the C runtime's own console read.

#include "principal/tecla.hpp"

#include <conio.h>

void espera_tecla() noexcept {
  // An arrow or a function key comes as two codes, 0 or 0xE0 and then the
  // key's own: both are read, so that it is one key like any other.
  const int codigo = _getch();
  if (codigo == 0 || codigo == 0xE0) {
    _getch();
  }
}
