/* verificacao.h: o que os verificadores dos exercicios compartilham. Cada
 * verifica_<exercicio>.cpp tem uma tabela de casos. Para cada caso, anuncia
 * a chamada, chama a funcao do aluno e entrega o que esperava e o que veio.
 * A verificacao para no primeiro caso errado e diz, em portugues, qual foi.
 *
 * Ela tambem vigia cada caso. Quando a funcao do aluno para o programa (uma
 * divisao por zero, um ponteiro invalido, uma recursao sem fim) ou nao
 * termina em SEGUNDOS_POR_CASO segundos, o verificador diz em qual caso
 * foi e o que houve, e termina com falha.
 *
 * Os verificadores sao escritos no C++ mais antigo, o C++98, e sem a
 * biblioteca do C++: assim compilam no Dev-C++ 5.11 e ligam com gcc, com
 * uma resposta escrita em C. */

#ifndef EXERCICIOS_VERIFICACAO_H_
#define EXERCICIOS_VERIFICACAO_H_

#include <stddef.h>

#include "exercicios.h"

/* O tempo que um caso pode levar. Uma resposta certa leva menos de um
 * milesimo de segundo. */
#define SEGUNDOS_POR_CASO 5 /* NOLINT(cppcoreguidelines-macro-usage) */

/* O codigo de saida de um verificador, que diz como terminou. */
enum Desfecho {
  CERTO = 0,       /* todos os casos certos */
  ERRADO = 1,      /* um caso deu um resultado errado */
  POR_FAZER = 2,   /* o exercicio ainda nao foi feito */
  PAROU = 3,       /* a funcao do aluno parou o programa */
  NAO_TERMINOU = 4 /* um caso passou de SEGUNDOS_POR_CASO segundos */
};

/* Um exercicio do guia: o seu numero, o seu nome, a funcao que ele pede e o
 * arquivo onde o aluno a escreve. */
struct Exercicio {
  int numero;
  const char* nome;
  const char* funcao;
  const char* arquivo;
};

/* A verificacao de um exercicio, caso a caso. */
struct Verificacao {
  const Exercicio* exercicio;
  int casos;         /* os casos comecados ate aqui */
  Desfecho desfecho; /* CERTO enquanto nenhum caso falhou */
};

/* Comeca a verificacao de `exercicio`, que deve durar ate o fim: a saida
 * padrao passa a ser escrita na hora, sem buffer, para que nada que a
 * resposta do aluno escreveu se perca se ela parar o programa. */
Verificacao comeca_verificacao(const Exercicio* exercicio);

/* Anuncia o proximo caso, antes de chamar a funcao do aluno: `nota` diz o que o
 * caso tem de especial, ou vale NULL; `chamada` traz o codigo da chamada, como
 * o aluno o escreveria, numa linha ou mais. A partir daqui o vigia olha o caso.
 */
void comeca_caso(Verificacao* v, const char* nota, const char* chamada);

/* Confere o caso anunciado, logo depois da funcao do aluno: `esperado` e
 * `veio` sao o resultado que o contrato pede e o que a funcao deu.
 * Devolve true quando o caso deu certo e vale seguir para o proximo; false
 * quando o exercicio ainda nao foi feito ou o caso deu errado, e entao ja
 * escreveu o que houve. */
bool confere_caso(Verificacao* v, const char* esperado, const char* veio);

/* Termina a verificacao: diz que deu tudo certo, quando deu, e devolve o
 * codigo de saida do verificador. */
int termina_verificacao(const Verificacao* v);

/* Um caso de um exercicio que muda um racional, o 3 e o 4: r vale `antes`,
 * e a funcao do aluno deve faze-lo valer `esperado`. `nota` como em
 * comeca_caso. */
struct Mudanca {
  Racional antes;
  Racional esperado;
  const char* nota;
};

/* Confere os `quantos` casos de `casos` com a funcao do aluno, `funcao`,
 * que se chama `exercicio->funcao`. Devolve o codigo de saida. */
int verifica_mudancas(const Exercicio* exercicio, void (*funcao)(Racional*),
                      const Mudanca* casos, size_t quantos);

/* Um caso de um exercicio que opera a e b e escreve em *resultado, o 1 e o
 * 2: *resultado vale `ANTES_DO_RESULTADO` antes da chamada, e a funcao deve
 * faze-lo valer `esperado` e devolver `devolveu`. */
struct Operacao {
  Racional a;
  Racional b;
  Racional esperado;
  bool devolveu;
  const char* nota;
};
extern const Racional ANTES_DO_RESULTADO;

/* Confere os `quantos` casos de `casos` com a funcao do aluno, como
 * verifica_mudancas. */
int verifica_operacoes(const Exercicio* exercicio,
                       bool (*funcao)(Racional, Racional, Racional*),
                       const Operacao* casos, size_t quantos);

/* Um racional como o aluno o escreve, "1/-2", e como um valor inicial em
 * C, "{1, -2}", em `destino`, que tem TAMANHO_DO_TEXTO bytes. */
enum { TAMANHO_DO_TEXTO = 32 };
void texto(char* destino, Racional r);
void inicial(char* destino, Racional r);

#endif /* EXERCICIOS_VERIFICACAO_H_ */
