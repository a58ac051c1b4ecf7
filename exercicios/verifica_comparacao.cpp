/* verifica_comparacao.cpp: confere o exercicio 5, racional_menor. */

#include <limits.h>
#include <stdio.h>

#include "verificacao.h"

int main() {
  struct Caso {
    Racional a;
    Racional b;
    int esperado;
    const char* nota;
  };
  const Caso casos[] = {
      {{1, 2}, {3, 4}, 1, NULL},
      {{3, 4}, {1, 2}, 0, NULL},
      {{1, 2}, {2, 4}, 0, "o mesmo valor: nenhum dos dois fica menor"},
      {{-1, 2}, {1, 3}, 1, NULL},
      {{1, -2}, {1, 3}, 1, "um denominador negativo"},
      {{1, 3}, {1, -2}, 0, "um denominador negativo"},
      {{1, -2}, {-1, 3}, 1, NULL},
      {{-1, -2}, {1, 3}, 0, "os dois campos negativos"},
      {{1, -2},
       {-1, 2},
       0,
       "o mesmo valor, com denominadores de sinais opostos"},
      {{-1, 2},
       {1, -2},
       0,
       "o mesmo valor, com denominadores de sinais opostos"},
      {{0, 5}, {0, -3}, 0, "os dois valem 0"},
      {{0, -1}, {1, 2}, 1, "um numerador 0"},
      {{65536, 1},
       {1, 65536},
       0,
       "o produto cruzado 65536 x 65536 vale 2^32, cujos 32 bits mais "
       "baixos sao 0"},
      {{1, 65536}, {65536, 1}, 1, NULL},
      {{1, 65536},
       {1, -65536},
       0,
       "o produto dos denominadores vale -2^32, de 32 bits mais baixos 0"},
      {{1, -65536}, {1, 65536}, 1, NULL},
      {{2147483645, 2147483646},
       {2147483646, 2147483647},
       1,
       "valores tao proximos que um double nao os distingue"},
      {{2147483646, 2147483647}, {2147483645, 2147483646}, 0, NULL},
      {{INT_MIN, 1}, {INT_MAX, 1}, 1, "-2^31, o menor int32_t"},
      {{INT_MIN, -1}, {INT_MAX, 1}, 0, "-2^31/-1 vale 2^31"},
      {{INT_MAX, 1}, {INT_MIN, -1}, 1, NULL},
      {{INT_MIN, INT_MIN}, {1, 1}, 0, "o mesmo valor, 1"},
      {{1, INT_MIN},
       {-1, INT_MAX},
       0,
       "-1/2^31 fica acima de -1/(2^31 - 1), por pouco"},
      {{-1, INT_MAX}, {1, INT_MIN}, 1, NULL},
  };
  const Exercicio exercicio = {5, "comparacao", "racional_menor",
                               "exercicios/comparacao.cpp"};
  Verificacao v = comeca_verificacao(&exercicio);
  for (size_t i = 0; i < sizeof casos / sizeof casos[0]; ++i) {
    const Caso& caso = casos[i];
    char a[TAMANHO_DO_TEXTO];
    char b[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[32];
    char veio[32];
    inicial(a, caso.a);
    inicial(b, caso.b);
    snprintf(chamada, sizeof chamada,
             "Racional a = %s, b = %s;\nint menor = racional_menor(a, b);", a,
             b);
    comeca_caso(&v, caso.nota, chamada);
    const int menor = racional_menor(caso.a, caso.b);
    snprintf(esperado, sizeof esperado, "menor = %d", caso.esperado);
    snprintf(veio, sizeof veio, "menor = %d", menor);
    if (!confere_caso(&v, esperado, veio)) {
      break;
    }
  }
  return termina_verificacao(&v);
}
