// dialogo.cpp: o dialogo do programa, que usa o tipo Racional.
//
// A funcao dialogo, logo abaixo, mostra os passos: le os quatro numeros,
// cria os dois racionais, mostra-os, soma, multiplica, compara e espera uma
// tecla. Nela ficam as chamadas de cria_racional, soma_racionais,
// multiplica_racionais e racionais_iguais. A de imprime_racional fica na
// funcao auxiliar escreve_racional, que tambem confere a escrita.
//
// Uma primeira leitura pode pular o resto:
//   - as funcoes auxiliares no fim deste arquivo, que escrevem os avisos e
//     param o dialogo quando a saida falha;
//   - leitura.cpp, que le um numero com seguranca (o scanf("%d") nao diz o
//     que faz com um numero grande demais);
//   - tecla_posix.cpp e tecla_windows.cpp, que esperam a tecla do fim.

#include "principal/dialogo.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "principal/leitura.hpp"
#include "racional/racional.hpp"

namespace {

void escreve(std::FILE* saida, const char* texto);
void escreve_racional(std::FILE* saida, Racional r);
bool mostra(std::FILE* saida);
int falha_de_escrita(std::FILE* erros);
void avisa_leitura(std::FILE* erros, Leitura leitura, int componente,
                   int numero);
void avisa_denominador_zero(std::FILE* erros, int numero);
void mostra_operacao(std::FILE* saida, std::FILE* erros, const char* titulo,
                     Racional resultado, bool exato, const char* aviso);

}  // namespace

int dialogo(std::FILE* entrada, std::FILE* saida, std::FILE* erros,
            void (*espera)()) {
  // 1. Le os quatro numeros, na ordem digitada: o numerador e o denominador
  // do 1.o numero, depois os do 2.o. Uma leitura sem numero deixa
  // a sua componente em 0.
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

  // 2. Cria os dois racionais. Um numero recusado pelo denominador 0 fica
  // com o valor inicial, 0/1.
  Racional numero1{0, 1};
  Racional numero2{0, 1};
  if (!cria_racional(componentes[0], componentes[1], &numero1)) {
    avisa_denominador_zero(erros, 1);
  }
  if (!cria_racional(componentes[2], componentes[3], &numero2)) {
    avisa_denominador_zero(erros, 2);
  }

  // 3. Mostra os dois.
  escreve(saida, "\n\n--- Numeros racionais criados ---\n");
  escreve_racional(saida, numero1);
  escreve_racional(saida, numero2);

  // 4. Soma e multiplica. Cada operacao diz se o resultado saiu exato; quando
  // nao sai, um aviso vem depois dele.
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

  // 5. Compara.
  if (racionais_iguais(numero1, numero2) != 0) {
    escreve(saida,
            "\nOperacao Igualdade\nOs dois numeros inseridos sao iguais.\n");
  } else {
    escreve(
        saida,
        "\nOperacao Igualdade\nOs dois numeros inseridos sao diferentes.\n");
  }

  // 6. Espera uma tecla, depois de mostrar tudo.
  if (!mostra(saida)) {
    return falha_de_escrita(erros);
  }
  espera();
  return 0;
}

// As funcoes auxiliares. Uma primeira leitura pode parar aqui.

namespace {

// O dialogo para na primeira escrita que falhar. Cada escrita abaixo so
// acontece enquanto nenhuma falhou, o que o indicador de erro do stream guarda.
// Assim o dialogo so testa a falha onde precisa parar, e nenhum texto depois
// dela chega a uma saida que volte a funcionar.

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

// Mostra o que o dialogo escreveu ate aqui: a pergunta antes da sua
// leitura, e um resultado antes do aviso sobre ele. Devolve false quando
// a saida nao pode ser escrita.
bool mostra(std::FILE* saida) {
  return std::fflush(saida) == 0 && std::ferror(saida) == 0;
}

int falha_de_escrita(std::FILE* erros) {
  std::fputs("Erro: falha ao escrever a saida.\n", erros);
  return 1;
}

// Cada aviso sai do buffer (fflush) logo que escrito, para ficar logo depois
// do passo a que se refere. Isso vale mesmo quando a saida de erros guarda
// o texto antes de escreve-lo, como a biblioteca C do Windows faz quando
// ela nao for um console.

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

// Mostra o titulo e o resultado de uma operacao. Depois, quando o resultado
// saiu inexato e a saida o recebeu, o aviso que diz isso.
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
