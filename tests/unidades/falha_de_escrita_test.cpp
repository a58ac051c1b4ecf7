// The dialogue with an output that fails once it has taken N bytes, at every
// N from none to the whole dialogue and in each of stdio's buffering modes:
// an output that then fails for good, as a full disk does, and one that
// fails that once and then takes all, as a terminal may after a transient
// error. Wherever the output fails, the run says so once, ends with status 1
// and writes nothing more: nothing to the output, whatever it would take
// next, no later warning and no wait for a key; the warnings on the steps
// that were shown before the failure are all there.

#include <gtest/gtest.h>
#include <sys/types.h>  // ssize_t, for fopencookie

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "principal/dialogo.hpp"

namespace {

// How the output fails at its limit.
enum class Falha {
  para_sempre,  // the write that passes it takes what fits; all later fail
  uma_vez,      // the write that passes it fails; all later are taken whole
};

// An output that takes `limite` bytes and then fails as `falha` says. A
// write that fails takes less than it was given, nothing at all when it fails
// once, as fopencookie asks (a negative result would be read as a byte
// count).
struct Saida {
  std::string escrito;
  std::size_t limite;
  Falha falha;
  bool falhou = false;
  int escritas_depois = 0;  // writes taken after the failure
};

ssize_t escreve(void* cookie, const char* dados, std::size_t tamanho) {
  auto* saida = static_cast<Saida*>(cookie);
  if (saida->falha == Falha::uma_vez) {
    if (!saida->falhou && saida->escrito.size() + tamanho > saida->limite) {
      saida->falhou = true;
      errno = EIO;
      return 0;
    }
    saida->escritas_depois += saida->falhou ? 1 : 0;
    saida->escrito.append(dados, tamanho);
    return static_cast<ssize_t>(tamanho);
  }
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
  int escritas_depois;
};

// Runs the dialogue on `entrada`, with an output that takes `limite` bytes,
// then fails as `falha` says, and is buffered in `modo` (_IOFBF, _IOLBF or
// _IONBF).
Execucao executa(const std::string& entrada, std::size_t limite, Falha falha,
                 int modo) {
  std::string bytes = entrada;  // fmemopen takes a buffer it could write to
  std::FILE* leitura = fmemopen(bytes.data(), bytes.size(), "r");
  Saida saida{"", limite, falha};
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
  return {status, saida.escrito, avisos.escritos, esperas,
          saida.escritas_depois};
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
      // The sum inexact, the product exact.
      "2147483647 1 65536 1\n",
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
  const struct {
    Falha falha;
    const char* nome;
  } falhas[] = {{Falha::para_sempre, "for good"}, {Falha::uma_vez, "once"}};
  const std::size_t sem_limite = std::numeric_limits<std::size_t>::max();
  for (const std::string& entrada : entradas) {
    for (const auto& modo : modos) {
      const Execucao inteira =
          executa(entrada, sem_limite, Falha::para_sempre, modo.modo);
      ASSERT_EQ(inteira.status, 0);
      ASSERT_EQ(inteira.esperas, 1);
      for (const auto& falha : falhas) {
        for (std::size_t limite = 0; limite <= inteira.saida.size(); ++limite) {
          SCOPED_TRACE(testing::Message()
                       << '"' << entrada << "\", " << modo.nome << ", fails "
                       << falha.nome << " after " << limite);
          const Execucao execucao =
              executa(entrada, limite, falha.falha, modo.modo);
          const bool completa = limite == inteira.saida.size();
          EXPECT_EQ(execucao.status, completa ? 0 : 1);
          // Once, the output takes nothing of the write that fails, which
          // may begin before the limit.
          const std::size_t mostrado =
              falha.falha == Falha::uma_vez ? execucao.saida.size() : limite;
          EXPECT_LE(mostrado, limite);
          EXPECT_EQ(execucao.saida, inteira.saida.substr(0, mostrado));
          EXPECT_EQ(execucao.escritas_depois, 0);
          EXPECT_EQ(ate(execucao.avisos),
                    ate(inteira.avisos, mostrado) +
                        (completa ? "" : "Erro: falha ao escrever a saida.\n"));
          EXPECT_EQ(execucao.esperas, completa ? 1 : 0);
          if (HasFailure()) {
            return;
          }
        }
      }
    }
  }
}

}  // namespace
