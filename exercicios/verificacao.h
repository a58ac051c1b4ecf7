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

/* Os arquivos do verificador nao se registram como a resposta do aluno
 * (veja o fim de exercicios.h). */
#define EXERCICIOS_VERIFICADOR /* NOLINT(cppcoreguidelines-macro-usage) */
#include "exercicios.h"

/* O tempo que um caso pode levar. Uma resposta certa faz as contas de um
 * caso em menos de um milesimo de segundo. Um caso para quando a funcao do
 * aluno faz contas por MILISSEGUNDOS_DE_CONTAS, ou quando fica
 * SEGUNDOS_POR_CASO segundos sem terminar, com contas ou sem elas (esperando
 * uma tecla, por exemplo). O primeiro limite conta so o tempo do processador
 * gasto pelo verificador: num computador ocupado com outros programas, ele
 * diz o mesmo que num computador livre. */
enum { MILISSEGUNDOS_DE_CONTAS = 200, SEGUNDOS_POR_CASO = 5 };

/* O codigo de saida de um verificador, que diz como terminou. */
enum Desfecho {
  CERTO = 0,       /* todos os casos certos */
  ERRADO = 1,      /* um caso deu um resultado errado */
  POR_FAZER = 2,   /* o exercicio ainda nao foi feito */
  PAROU = 3,       /* a funcao do aluno parou o programa */
  NAO_TERMINOU = 4 /* um caso passou de SEGUNDOS_POR_CASO segundos */
};

/* Um exercicio do guia: o seu numero, o seu nome, a funcao que ele pede e o
 * arquivo onde o guia manda escreve-la. As mensagens citam o arquivo que foi
 * compilado de fato (o .c de um curso de C, por exemplo), quando o
 * compilador o diz (veja exercicios.h), e este, quando nao diz. `lento` diz
 * o que deixa uma resposta deste exercicio lenta demais, ou vale NULL. */
struct Exercicio {
  int numero;
  const char* nome;
  const char* funcao;
  const char* arquivo;
  const char* lento;
};

/* A verificacao de um exercicio, caso a caso. */
struct Verificacao {
  const Exercicio* exercicio;
  int casos;         /* os casos comecados ate aqui */
  Desfecho desfecho; /* CERTO enquanto nenhum caso falhou */
};

/* Comeca a verificacao de `exercicio`, de `quantos` casos, que deve durar
 * ate o fim: a saida padrao passa a ser escrita na hora, sem buffer, para
 * que nada que a resposta do aluno escreveu se perca se ela parar o
 * programa. */
Verificacao comeca_verificacao(const Exercicio* exercicio, size_t quantos);

/* Anuncia o proximo caso, antes de chamar a funcao do aluno: `nota` diz a
 * classe de entradas do caso e o que ele tem de especial, ou vale NULL;
 * `chamada` traz o codigo da chamada, como o aluno o escreveria, numa linha
 * ou mais; `pequenos` diz se todo numero do caso tem modulo menor que 2^16,
 * com o qual so um laco sem fim demora. A partir daqui o vigia olha o
 * caso. */
void comeca_caso(Verificacao* v, const char* nota, const char* chamada,
                 bool pequenos);

/* Confere o caso anunciado, logo depois da funcao do aluno: `esperado` e
 * `veio` sao o resultado que o contrato pede e o que a funcao deu. Quando
 * eles diferem, a mensagem diz o que o verificador viu no que veio, se viu
 * algo: o lixo da memoria, ou `houve`, que pode valer NULL; senao, `dica`,
 * que pode valer NULL, diz o que pode dar essa diferenca neste caso.
 * Devolve true quando o caso deu certo e vale seguir para o proximo; false
 * quando o exercicio ainda nao foi feito ou o caso deu errado, e entao ja
 * escreveu o que houve. */
bool confere_caso(Verificacao* v, const char* esperado, const char* veio,
                  const char* houve, const char* dica);

/* As dicas dos casos que uma conta feita em 32 bits, ou num double, que
 * guarda so 53 bits, erra. */
extern const char* const DICA_64_BITS;
extern const char* const DICA_DOUBLE;
/* A dica dos casos de -2^31, cujo modulo nao cabe em 32 bits. */
extern const char* const DICA_MODULO;

/* As chamadas da funcao do aluno. Cada uma enche de lixo, antes, a memoria
 * da pilha onde a funcao vai rodar: assim uma variavel ou um ponteiro que a
 * funcao usa sem ter lhe dado um valor tem sempre o mesmo valor errado, em
 * todo compilador, e o erro aparece (sem isso, ele aparece num computador e
 * no outro nao, conforme o que a memoria tinha). O lixo e o byte 0xA5 em
 * cada posicao: num int32_t, o valor -1515870811; num ponteiro, um endereco
 * que nao existe. */
bool chama_operacao(bool (*funcao)(Racional, Racional, Racional*), Racional a,
                    Racional b, Racional* resultado);
void chama_mudanca(void (*funcao)(Racional*), Racional* r);
int chama_comparacao(int (*funcao)(Racional, Racional), Racional a, Racional b);

/* Quantas vezes a resposta chamou por_fazer() ate aqui: enquanto chama, o
 * exercicio nao foi feito. */
int vezes_por_fazer(void);

/* O que pode terminar um caso sem resultado: a funcao do aluno parou o
 * programa, por uma destas causas, ou nao terminou (CONTAS_DEMAIS, ESPERA). */
enum Parada {
  DIVISAO_POR_ZERO,
  MEMORIA_INVALIDA,
  PILHA_ESGOTADA,
  INSTRUCAO_INVALIDA,
  ABORTADO,
  CONTAS_DEMAIS, /* contas por MILISSEGUNDOS_DE_CONTAS */
  ESPERA         /* SEGUNDOS_POR_CASO sem terminar */
};

/* Termina o caso em curso como o vigia termina quando ve `parada`: escreve
 * a mensagem do caso com o que houve, e termina o programa com PAROU ou
 * NAO_TERMINOU. Nao volta. */
void termina_o_caso(Parada parada);

/* Termina a verificacao: diz que deu tudo certo, quando deu, e devolve o
 * codigo de saida do verificador. */
int termina_verificacao(const Verificacao* v);

/* Um caso de um exercicio que muda um racional, o 3 e o 4: r vale `antes`,
 * e a funcao do aluno deve faze-lo valer `esperado`. `nota` como em
 * comeca_caso, `dica` como em confere_caso. */
struct Mudanca {
  Racional antes;
  Racional esperado;
  const char* nota;
  const char* dica;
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
  const char* dica;
};
extern const Racional ANTES_DO_RESULTADO;

/* Confere os `quantos` casos de `casos` com a funcao do aluno, como
 * verifica_mudancas. */
int verifica_operacoes(const Exercicio* exercicio,
                       bool (*funcao)(Racional, Racional, Racional*),
                       const Operacao* casos, size_t quantos);

/* Um caso do exercicio que compara, o 5: a funcao deve devolver
 * `esperado`. */
struct Comparacao {
  Racional a;
  Racional b;
  int esperado;
  const char* nota;
  const char* dica;
};

/* Confere os `quantos` casos de `casos` com a funcao do aluno, como
 * verifica_mudancas. */
int verifica_comparacoes(const Exercicio* exercicio,
                         int (*funcao)(Racional, Racional),
                         const Comparacao* casos, size_t quantos);

/* Um racional como o aluno o escreve, "1/-2", e como um valor inicial em
 * C, "{1, -2}", em `destino`, que tem TAMANHO_DO_TEXTO bytes. */
enum { TAMANHO_DO_TEXTO = 32 };
void texto(char* destino, Racional r);
void inicial(char* destino, Racional r);

#endif /* EXERCICIOS_VERIFICACAO_H_ */
