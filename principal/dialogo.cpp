#include "principal/dialogo.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "principal/leitura.hpp"
#include "racional/racional.hpp"

namespace {

// The dialogue stops at the first write to its output that fails, whatever
// the output would take next: each write below is made only while none has
// failed, which the stream's error flag records, so that the dialogue need
// test for a failure only where it must stop, and no later text reaches an
// output that recovers.

void escreve(std::FILE* saida, const char* texto) {
  if (std::ferror(saida) == 0) {
    std::fputs(texto, saida);
  }
}

void escreve_racional(std::FILE* saida, Racional r) {
  if (std::ferror(saida) == 0) {
    imprime_racional(r, saida);
  }
}

// Shows what the dialogue has written so far, so that the console shows a
// prompt before its read and a result before the warning on it. Returns false
// when the output could not be written.
bool mostra(std::FILE* saida) {
  return std::fflush(saida) == 0 && std::ferror(saida) == 0;
}

int falha_de_escrita(std::FILE* erros) {
  std::fputs("Erro: falha ao escrever a saida.\n", erros);
  return 1;
}

// Each warning is flushed as soon as it is written, so that it stands right
// after the step it concerns even where standard error is buffered, as the
// Windows C runtime buffers it when it is not a console.

void avisa_leitura(std::FILE* erros, Leitura leitura, int componente,
                   int numero) {
  switch (leitura) {
    case Leitura::lido:
      break;
    case Leitura::nao_numero:
      std::fprintf(erros,
                   "Aviso: a %d.a componente do %d.o numero nao e um numero "
                   "inteiro; fica 0.\n",
                   componente, numero);
      break;
    case Leitura::fim_da_entrada:
      std::fprintf(erros,
                   "Aviso: a entrada terminou antes da %d.a componente do "
                   "%d.o numero; fica 0.\n",
                   componente, numero);
      break;
    case Leitura::fora_do_intervalo:
      std::fprintf(erros,
                   "Aviso: a %d.a componente do %d.o numero esta fora do "
                   "intervalo de 32 bits; fica 0.\n",
                   componente, numero);
      break;
  }
  std::fflush(erros);
}

void avisa_denominador_zero(std::FILE* erros, int numero) {
  std::fprintf(erros,
               "Aviso: o %d.o numero tem denominador 0 e nao foi criado; fica "
               "0/1.\n",
               numero);
  std::fflush(erros);
}

// Shows an operation's heading and result, then, when the result is not
// exact and the output took it, the warning that says so.
void mostra_operacao(std::FILE* saida, std::FILE* erros, const char* titulo,
                     Racional resultado, bool exato, const char* aviso) {
  escreve(saida, titulo);
  escreve_racional(saida, resultado);
  if (!exato && mostra(saida)) {
    std::fputs(aviso, erros);
    std::fflush(erros);
  }
}

}  // namespace

int dialogo(std::FILE* entrada, std::FILE* saida, std::FILE* erros,
            void (*espera)()) {
  // In the order typed: numerator and denominator of the first number, then
  // of the second. A read that yields no number leaves its component at 0.
  std::array<std::int32_t, 4> componentes{};
  for (std::size_t i = 0; i < componentes.size(); ++i) {
    const int componente = static_cast<int>(i % 2) + 1;
    const int numero = static_cast<int>(i / 2) + 1;
    std::fprintf(saida,
                 "\nInsira a %d.a componente do %d.o numero: ", componente,
                 numero);
    if (!mostra(saida)) {
      return falha_de_escrita(erros);
    }
    avisa_leitura(erros, le_inteiro(entrada, &componentes[i]), componente,
                  numero);
  }

  // A number refused for its zero denominator keeps this starting value.
  Racional numero1{0, 1};
  Racional numero2{0, 1};
  if (!cria_racional(componentes[0], componentes[1], &numero1)) {
    avisa_denominador_zero(erros, 1);
  }
  if (!cria_racional(componentes[2], componentes[3], &numero2)) {
    avisa_denominador_zero(erros, 2);
  }

  escreve(saida, "\n\n--- Numeros racionais criados ---\n");
  escreve_racional(saida, numero1);
  escreve_racional(saida, numero2);

  escreve(saida, "\n\n--- Operacoes entre os numeros criados ---\n\n");
  Racional resultado{0, 1};
  bool exato = soma_racionais(numero1, numero2, &resultado);
  mostra_operacao(saida, erros, "Operacao Soma", resultado, exato,
                  "Aviso: a soma excede o intervalo de 32 bits; o resultado "
                  "mostrado nao e exato.\n");
  exato = multiplica_racionais(numero1, numero2, &resultado);
  mostra_operacao(saida, erros, "\nOperacao Multiplicacao ", resultado, exato,
                  "Aviso: o produto excede o intervalo de 32 bits; o "
                  "resultado mostrado nao e exato.\n");

  if (racionais_iguais(numero1, numero2) != 0) {
    escreve(saida,
            "\nOperacao Igualdade\nOs dois numeros inseridos sao iguais.\n");
  } else {
    escreve(
        saida,
        "\nOperacao Igualdade\nOs dois numeros inseridos sao diferentes.\n");
  }

  if (!mostra(saida)) {
    return falha_de_escrita(erros);
  }
  espera();
  return 0;
}
