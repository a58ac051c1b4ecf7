// The key wait on Windows: the C runtime's own console read.

#include "principal/tecla.hpp"

#include <conio.h>

void espera_tecla() noexcept { _getch(); }
