/* verificacao.cpp: o que os verificadores dos exercicios dividem (veja
 * verificacao.h). */

#include "verificacao.h"

#include <cstdio>

namespace {

/* Quantas vezes por_fazer() foi chamada: enquanto o aluno nao apaga essa
 * chamada, o exercicio nao foi feito. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int chamadas_por_fazer = 0;

}  // namespace

int por_fazer(void) {
  ++chamadas_por_fazer;
  return 0;
}

Verificacao::Verificacao(const Exercicio& exercicio)
    : exercicio_(exercicio), casos_(0), errado_(false) {}

bool Verificacao::confere(const std::string& chamada,
                          const std::string& esperado,
                          const std::string& veio) {
  ++casos_;
  if (chamadas_por_fazer > 0) {
    std::printf(
        "Exercicio %d (%s): ainda nao foi feito.\n"
        "Escreva a funcao %s em %s,\n"
        "no lugar das linhas que o arquivo manda apagar. O contrato dela\n"
        "esta em exercicios/exercicios.h, e o enunciado no guia, "
        "doc/aula.md.\n",
        exercicio_.numero, exercicio_.nome, exercicio_.funcao,
        exercicio_.arquivo);
    errado_ = true;
    return false;
  }
  if (veio != esperado) {
    std::printf(
        "Exercicio %d (%s): o caso %d esta errado.\n"
        "  a chamada: %s\n"
        "  esperado:  %s\n"
        "  veio:      %s\n"
        "Corrija %s no arquivo %s e confira de novo.\n",
        exercicio_.numero, exercicio_.nome, casos_, chamada.c_str(),
        esperado.c_str(), veio.c_str(), exercicio_.funcao, exercicio_.arquivo);
    errado_ = true;
    return false;
  }
  return true;
}

int Verificacao::fim() const {
  if (errado_) {
    return 1;
  }
  std::printf("Exercicio %d (%s): esta tudo certo, os %d casos.\n",
              exercicio_.numero, exercicio_.nome, casos_);
  return 0;
}

int verifica_mudancas(const Exercicio& exercicio, void (*funcao)(Racional*),
                      const Mudanca* casos, std::size_t quantos) {
  Verificacao verificacao(exercicio);
  bool certo = true;
  for (std::size_t i = 0; certo && i < quantos; ++i) {
    Racional r = casos[i].antes;
    funcao(&r);
    certo = verificacao.confere(
        std::string(exercicio.funcao) + "(&r), com r valendo " +
            texto(casos[i].antes),
        "r valendo " + texto(casos[i].esperado), "r valendo " + texto(r));
  }
  return verificacao.fim();
}

std::string texto(Racional r) {
  char escrito[32];
  std::snprintf(escrito, sizeof escrito, "%ld/%ld",
                static_cast<long>(r.numerador),
                static_cast<long>(r.denominador));
  return escrito;
}

std::string texto(Racional r, bool devolvido) {
  return texto(r) + (devolvido ? ", devolvendo true" : ", devolvendo false");
}

std::string texto(int devolvido) {
  char escrito[16];
  std::snprintf(escrito, sizeof escrito, "%d", devolvido);
  return escrito;
}
