// The rational number type, by its C++ name: the same header as
// racional/racional.h, which C and C++ share. It takes C++98 and later; from
// C++11 on the functions are noexcept.

#ifndef RACIONAL_RACIONAL_HPP_
#define RACIONAL_RACIONAL_HPP_

#include "racional.h"

#endif  // RACIONAL_RACIONAL_HPP_
