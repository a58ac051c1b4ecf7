// A espera da tecla no Windows: a leitura do console do proprio runtime de
// C, _getch.

#include "principal/tecla.hpp"

#include <conio.h>

void espera_tecla() noexcept {
  // Uma seta ou uma tecla de funcao chega como dois codigos: 0 ou 0xE0, e
  // depois o da tecla. Os dois sao lidos, para que ela seja uma tecla como
  // as outras.
  const int codigo = _getch();
  if (codigo == 0 || codigo == 0xE0) {
    _getch();
  }
}
