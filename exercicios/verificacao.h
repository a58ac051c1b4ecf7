/* verificacao.h: o que os verificadores dos exercicios dividem. Cada
 * verifica_<exercicio>.cpp tem uma tabela de casos; para cada caso, chama a
 * funcao do aluno e entrega a Verificacao o que esperava e o que veio. Ela
 * para no primeiro caso errado e diz, em portugues, qual foi. */

#ifndef EXERCICIOS_VERIFICACAO_H_
#define EXERCICIOS_VERIFICACAO_H_

#include <cstddef>
#include <string>

#include "exercicios.h"

/* Um exercicio do guia: o seu numero, o seu nome, a funcao que ele pede e o
 * arquivo onde o aluno a escreve. */
struct Exercicio {
  int numero;
  const char* nome;
  const char* funcao;
  const char* arquivo;
};

class Verificacao {
 public:
  explicit Verificacao(const Exercicio& exercicio);

  /* Confere um caso: `chamada` e a chamada feita, como o aluno a escreveria;
   * `esperado` e `veio`, o resultado que o contrato pede e o que a funcao
   * deu. Devolve true quando o caso esta certo e vale seguir para o proximo;
   * false quando o exercicio ainda nao foi feito ou o caso esta errado, e
   * entao ja escreveu o que houve. Chama-se logo depois da funcao do aluno. */
  bool confere(const std::string& chamada, const std::string& esperado,
               const std::string& veio);

  /* O codigo de saida do verificador: 0 quando todos os casos estavam
   * certos, o que ele diz; 1 quando nao. */
  int fim() const;

 private:
  Exercicio exercicio_;
  int casos_;    // os casos conferidos ate aqui
  bool errado_;  // um caso errado, ou o exercicio por fazer
};

/* Um caso de um exercicio que muda um racional, o 3 e o 4: r vale `antes`,
 * e a funcao do aluno deve faze-lo valer `esperado`. */
struct Mudanca {
  Racional antes;
  Racional esperado;
};

/* Confere os `quantos` casos de `casos` com a funcao do aluno, `funcao`,
 * que se chama `exercicio.funcao`. Devolve o codigo de saida, como fim(). */
int verifica_mudancas(const Exercicio& exercicio, void (*funcao)(Racional*),
                      const Mudanca* casos, std::size_t quantos);

/* Um racional como o aluno o escreve, "1/-2"; e o resultado de uma funcao,
 * o racional e o que ela devolveu: "4/-4, devolvendo true". */
std::string texto(Racional r);
std::string texto(Racional r, bool devolvido);
std::string texto(int devolvido);

#endif /* EXERCICIOS_VERIFICACAO_H_ */
