/* racional.hpp: o mesmo cabecalho que racional.h, com o nome que o C++
 * costuma dar aos seus. C e C++ usam o mesmo racional.h; um programa em C++
 * pode incluir um ou outro. */

#ifndef RACIONAL_RACIONAL_HPP_
#define RACIONAL_RACIONAL_HPP_

#include "racional.h"

#endif /* RACIONAL_RACIONAL_HPP_ */
