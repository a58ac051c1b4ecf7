/* A plugin of someone else's, a shared object built with -fvisibility=hidden
   that links the static library in: it exports its own function alone. */

#include <racional/racional.h>

__attribute__((visibility("default"))) int plugin_iguais(int32_t a, int32_t b,
                                                         int32_t c, int32_t d) {
  Racional x = {0, 1};
  Racional y = {0, 1};
  cria_racional(a, b, &x);
  cria_racional(c, d, &y);
  return racionais_iguais(x, y);
}
