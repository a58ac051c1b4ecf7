// The dialogue with an output that fails once it has taken N bytes, as a full
// disk does, at every N from none to the whole dialogue and in each of
// stdio's buffering modes. Wherever the output fails, the run says so once,
// ends with status 1 and writes nothing more: no later warning and no wait
// for a key; the warnings on the steps that were shown before the failure
// are all there.

#include <gtest/gtest.h>
#include <sys/types.h>  // ssize_t, for fopencookie

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "principal/dialogo.hpp"

namespace {

// An output that takes `limite` bytes and then fails; the write that passes
// the limit takes what fits.
struct Saida {
  std::string escrito;
  std::size_t limite;
};

ssize_t escreve(void* cookie, const char* dados, std::size_t tamanho) {
  auto* saida = static_cast<Saida*>(cookie);
  const std::size_t cabe =
      std::min(tamanho, saida->limite - saida->escrito.size());
  saida->escrito.append(dados, cabe);
  return static_cast<ssize_t>(cabe);  // less than asked: the write failed
}

// Each piece written as a warning, with how much of the output had been
// written when it came. The warnings' stream is fully buffered, as standard
// error is on Windows when it is not a console, so a warning comes when the
// dialogue flushes it.
struct Aviso {
  std::size_t depois_de;
  std::string texto;
};

struct Avisos {
  const Saida* saida;
  std::vector<Aviso> escritos;
};

ssize_t anota(void* cookie, const char* dados, std::size_t tamanho) {
  auto* avisos = static_cast<Avisos*>(cookie);
  avisos->escritos.push_back(
      {avisos->saida->escrito.size(), std::string(dados, tamanho)});
  return static_cast<ssize_t>(tamanho);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int esperas = 0;
void espera() { ++esperas; }

struct Execucao {
  int status;
  std::string saida;
  std::vector<Aviso> avisos;
  int esperas;
};

// Runs the dialogue on `entrada`, with an output that takes `limite` bytes
// and is buffered in `modo` (_IOFBF, _IOLBF or _IONBF).
Execucao executa(const std::string& entrada, std::size_t limite, int modo) {
  std::string bytes = entrada;  // fmemopen takes a buffer it could write to
  std::FILE* leitura = fmemopen(bytes.data(), bytes.size(), "r");
  Saida saida{"", limite};
  std::FILE* escrita =
      fopencookie(&saida, "w", {nullptr, escreve, nullptr, nullptr});
  std::setvbuf(escrita, nullptr, modo, BUFSIZ);
  Avisos avisos{&saida, {}};
  std::FILE* erros =
      fopencookie(&avisos, "w", {nullptr, anota, nullptr, nullptr});
  std::setvbuf(erros, nullptr, _IOFBF, BUFSIZ);
  esperas = 0;
  const int status = dialogo(leitura, escrita, erros, espera);
  std::fclose(leitura);
  std::fclose(escrita);
  std::fclose(erros);
  return {status, saida.escrito, avisos.escritos, esperas};
}

// The warnings that came while no more than `escrito` bytes of the output had
// been written; all of them, by default.
std::string ate(const std::vector<Aviso>& avisos,
                std::size_t escrito = std::numeric_limits<std::size_t>::max()) {
  std::string texto;
  for (const Aviso& aviso : avisos) {
    if (aviso.depois_de <= escrito) {
      texto += aviso.texto;
    }
  }
  return texto;
}

TEST(FalhaDeEscrita, EmQualquerPontoTerminaODialogoComStatus1) {
  const std::string entradas[] = {
      "1 2 3 4\n",
      // Sum and product inexact: each warning is written between two writes
      // of the output.
      "65536 65536 65536 65536\n",
      // A warning after each of the last three prompts, and two more after
      // the fourth.
      "1 x 3 4\n",
  };
  const struct {
    int modo;
    const char* nome;
  } modos[] = {{_IOFBF, "fully buffered"},
               {_IOLBF, "line buffered"},
               {_IONBF, "unbuffered"}};
  for (const std::string& entrada : entradas) {
    for (const auto& modo : modos) {
      const Execucao inteira =
          executa(entrada, std::numeric_limits<std::size_t>::max(), modo.modo);
      ASSERT_EQ(inteira.status, 0);
      ASSERT_EQ(inteira.esperas, 1);
      for (std::size_t limite = 0; limite <= inteira.saida.size(); ++limite) {
        SCOPED_TRACE(testing::Message() << '"' << entrada << "\", " << modo.nome
                                        << ", fails after " << limite);
        const Execucao execucao = executa(entrada, limite, modo.modo);
        const bool completa = limite == inteira.saida.size();
        EXPECT_EQ(execucao.status, completa ? 0 : 1);
        EXPECT_EQ(execucao.saida, inteira.saida.substr(0, limite));
        EXPECT_EQ(ate(execucao.avisos),
                  ate(inteira.avisos, limite) +
                      (completa ? "" : "Erro: falha ao escrever a saida.\n"));
        EXPECT_EQ(execucao.esperas, completa ? 1 : 0);
        if (HasFailure()) {
          return;
        }
      }
    }
  }
}

}  // namespace
