/* verificacao.cpp: o que os verificadores dos exercicios compartilham (veja
 * verificacao.h).
 *
 * Primeiro vem a conferencia dos casos e as suas mensagens; depois, as tres
 * contas de exercicios.h; no fim, a pilha suja, que faz uma variavel sem
 * valor dar sempre errado, e o vigia, que diz o que houve quando a resposta
 * para o programa ou nao termina. Uma primeira leitura pode parar antes da
 * pilha suja.
 */

#include "verificacao.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

namespace {

/* Quantas vezes por_fazer() foi chamada: enquanto o aluno nao apaga essa
 * chamada, o exercicio nao foi feito. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
int chamadas_por_fazer = 0;

/* O arquivo da resposta, como registra_resposta o recebeu do compilador, ou
 * vazio. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
char arquivo_da_resposta[256];

/* O arquivo que as mensagens citam: o que foi compilado, quando se sabe, ou
 * o que o guia manda escrever. */
const char* arquivo(const Exercicio* exercicio) {
  return arquivo_da_resposta[0] != '\0' ? arquivo_da_resposta
                                        : exercicio->arquivo;
}

/* O vigia: prepara-se no comeco, vigia um caso de cada vez, e escreve o que
 * houve quando a resposta para o programa. No fim, espera uma tecla quando
 * a janela do verificador so existe para ele (dois cliques no Windows).
 * Ele fica no fim do arquivo. */
void prepara_vigia(const Exercicio* exercicio);
void vigia_caso(const char* mensagem);
void solta_caso();
void encerra_vigia();
void espera_se_a_janela_e_so_sua();

/* O lixo que enche a pilha antes de cada chamada (veja verificacao.h), e o
 * seu valor num int32_t, como as mensagens o escrevem. */
const unsigned char lixo = 0xA5;
const char* const valor_do_lixo = "-1515870811";

/* A mensagem do caso em curso, pronta antes da chamada, para que o vigia a
 * escreva sem precisar montar nada. */
enum { TAMANHO_DA_MENSAGEM = 2048 };
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
char mensagem_do_caso[TAMANHO_DA_MENSAGEM];
/* 1 quando todo campo do caso em curso tem modulo menor que 2^16: com
 * numeros assim, ate um laco com uma volta para cada numero ate eles
 * termina em poucos milesimos de segundo. */
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
volatile int caso_pequeno = 0;
/* Acrescenta `texto` ao fim de `mensagem_do_caso`, cortando o que nao
 * couber. */
void acrescenta(const char* texto) {
  const size_t usado = strlen(mensagem_do_caso);
  const size_t livre = sizeof mensagem_do_caso - usado - 1;
  strncat(mensagem_do_caso, texto, livre);
}

/* Escreve as linhas da chamada, a primeira depois de "  a chamada: " e as
 * outras alinhadas com ela. */
void escreve_chamada(const char* chamada) {
  acrescenta("  a chamada: ");
  for (const char* c = chamada; *c != '\0'; ++c) {
    const char letra[2] = {*c, '\0'};
    acrescenta(letra);
    if (*c == '\n' && c[1] != '\0') {
      acrescenta("             ");
    }
  }
  acrescenta("\n");
}

}  // namespace

int por_fazer(void) {
  ++chamadas_por_fazer;
  return 0;
}

int vezes_por_fazer(void) { return chamadas_por_fazer; }

/* O compilador passa o caminho como o recebeu: inteiro no CMake, relativo no
 * Prompt, so o nome no Dev-C++, que compila na pasta exercicios. A mensagem
 * cita a pasta e o nome, com /. */
void registra_resposta(const char* caminho) {
  char limpo[sizeof arquivo_da_resposta - sizeof "exercicios/"];
  snprintf(limpo, sizeof limpo, "%s", caminho);
  for (char* c = limpo; *c != '\0'; ++c) {
    if (*c == '\\') {
      *c = '/';
    }
  }
  const char* nome = strrchr(limpo, '/');
  if (nome == NULL) {
    snprintf(arquivo_da_resposta, sizeof arquivo_da_resposta, "exercicios/%s",
             limpo);
    return;
  }
  const char* pasta = nome;
  while (pasta > limpo && pasta[-1] != '/') {
    --pasta;
  }
  snprintf(arquivo_da_resposta, sizeof arquivo_da_resposta, "%s", pasta);
}

const char* const DICA_64_BITS =
    "um valor exato deste caso passa de 32 bits. Cada conta que leva\n"
    "             a ele, cada produto e cada -x, so sai exata em int64_t (ou\n"
    "             long long): num int, ou num long no Windows, ela estoura\n"
    "             nos 32 bits, mesmo que o que sai dela va para um int64_t.";
const char* const DICA_DOUBLE =
    "um double guarda so 53 bits: ele nao separa produtos que passam\n"
    "             de 2^53. Comparados em int64_t, os produtos sao exatos.";
const char* const DICA_MODULO =
    "o modulo de -2147483648, 2^31, nao cabe num int32_t: num int de\n"
    "             32 bits, -(-2147483648) volta a ser -2147483648. Em int64_t\n"
    "             (ou long long), ele sai exato. Em C, abs converte o que\n"
    "             recebe para int, ate um long long: a de long long e llabs.";

namespace {

/* Se todo campo de r tem modulo menor que 2^16. */
bool pequeno(Racional r) {
  const int32_t limite = 65536;
  return r.numerador > -limite && r.numerador < limite &&
         r.denominador > -limite && r.denominador < limite;
}

bool iguais(Racional x, Racional y) {
  return x.numerador == y.numerador && x.denominador == y.denominador;
}

}  // namespace

Verificacao comeca_verificacao(const Exercicio* exercicio, size_t quantos) {
  const Verificacao v = {exercicio, 0, CERTO};
  setvbuf(stdout, NULL, _IONBF, 0);
  (void)quantos;
  prepara_vigia(exercicio);
  return v;
}

void comeca_caso(Verificacao* v, const char* nota, const char* chamada,
                 bool pequenos) {
  ++v->casos;
  caso_pequeno = pequenos ? 1 : 0;
  char linha[256];
  snprintf(linha, sizeof linha, "Exercicio %d (%s): o caso %d",
           v->exercicio->numero, v->exercicio->nome, v->casos);
  mensagem_do_caso[0] = '\0';
  acrescenta(linha);
  acrescenta("\n");
  if (nota != NULL) {
    acrescenta("  o caso:    ");
    acrescenta(nota);
    acrescenta("\n");
  }
  escreve_chamada(chamada);
  vigia_caso(mensagem_do_caso);
}

bool confere_caso(Verificacao* v, const char* esperado, const char* veio,
                  const char* houve, const char* dica) {
  solta_caso();
  const Exercicio* e = v->exercicio;
  if (vezes_por_fazer() > 0) {
    printf(
        "Exercicio %d (%s): ainda nao foi feito.\n"
        "Escreva a funcao %s em %s,\n"
        "no lugar das linhas que o arquivo manda apagar. O contrato dela\n"
        "fica em exercicios/exercicios.h, e o enunciado no guia, "
        "doc/aula.md.\n",
        e->numero, e->nome, e->funcao, arquivo(e));
    v->desfecho = POR_FAZER;
    return false;
  }
  if (strcmp(esperado, veio) != 0) {
    /* A primeira linha da mensagem, sem o fim de linha, e o resto dela. */
    const char* resto = strchr(mensagem_do_caso, '\n');
    printf("%.*s deu errado.\n%s  esperado:  %s\n  veio:      %s\n",
           static_cast<int>(resto - mensagem_do_caso), mensagem_do_caso,
           resto + 1, esperado, veio);
    /* O lixo da pilha no resultado: a funcao usou o que nunca recebeu
     * valor. Senao, o que o verificador viu no caso, se viu algo; senao, a
     * dica do caso, se ele tem uma. */
    if (strstr(veio, valor_do_lixo) != NULL) {
      printf(
          "  o que houve: %s: o lixo que o verificador deixa na memoria\n"
          "             antes de cada chamada. A funcao usou uma variavel que\n"
          "             nunca recebeu valor.\n",
          valor_do_lixo);
    } else if (houve != NULL) {
      printf("  o que houve: %s\n", houve);
    } else if (dica != NULL) {
      printf("  dica:      %s\n", dica);
    }
    printf("Corrija %s no arquivo %s e confira de novo.\n", e->funcao,
           arquivo(e));
    v->desfecho = ERRADO;
    return false;
  }
  return true;
}

int termina_verificacao(const Verificacao* v) {
  encerra_vigia();
  if (v->desfecho == CERTO) {
    printf("Exercicio %d (%s): tudo certo nos %d casos.\n",
           v->exercicio->numero, v->exercicio->nome, v->casos);
  }
  espera_se_a_janela_e_so_sua();
  return v->desfecho;
}

int verifica_mudancas(const Exercicio* exercicio, void (*funcao)(Racional*),
                      const Mudanca* casos, size_t quantos) {
  Verificacao v = comeca_verificacao(exercicio, quantos);
  for (size_t i = 0; i < quantos; ++i) {
    char antes[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[64];
    char veio[64];
    inicial(antes, casos[i].antes);
    snprintf(chamada, sizeof chamada, "Racional r = %s;\n%s(&r);", antes,
             exercicio->funcao);
    Racional r = casos[i].antes;
    comeca_caso(&v, casos[i].nota, chamada, pequeno(r));
    chama_mudanca(funcao, &r);
    texto(antes, casos[i].esperado);
    snprintf(esperado, sizeof esperado, "r = %s", antes);
    texto(antes, r);
    snprintf(veio, sizeof veio, "r = %s", antes);
    if (!confere_caso(&v, esperado, veio, NULL, casos[i].dica)) {
      break;
    }
  }
  return termina_verificacao(&v);
}

const Racional ANTES_DO_RESULTADO = {12345, 678};

int verifica_operacoes(const Exercicio* exercicio,
                       bool (*funcao)(Racional, Racional, Racional*),
                       const Operacao* casos, size_t quantos) {
  Verificacao v = comeca_verificacao(exercicio, quantos);
  for (size_t i = 0; i < quantos; ++i) {
    const Operacao& caso = casos[i];
    char a[TAMANHO_DO_TEXTO];
    char b[TAMANHO_DO_TEXTO];
    char r[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[128];
    char veio[128];
    inicial(a, caso.a);
    inicial(b, caso.b);
    inicial(r, ANTES_DO_RESULTADO);
    snprintf(chamada, sizeof chamada,
             "Racional a = %s, b = %s, resultado = %s;\n"
             "bool devolveu = %s(a, b, &resultado);",
             a, b, r, exercicio->funcao);
    Racional resultado = ANTES_DO_RESULTADO; /* a funcao deve mudar isto */
    comeca_caso(&v, caso.nota, chamada, pequeno(caso.a) && pequeno(caso.b));
    const bool devolveu = chama_operacao(funcao, caso.a, caso.b, &resultado);
    /* O byte de um bool vale 0 (false) ou 1 (true); outro valor e o de uma
     * variavel que nunca recebeu valor. */
    unsigned char byte = 0;
    memcpy(&byte, &devolveu, sizeof byte);
    char valor[32];
    if (byte > 1) {
      snprintf(valor, sizeof valor, "lixo (o byte %d)", byte);
    } else {
      snprintf(valor, sizeof valor, "%s", byte == 1 ? "true" : "false");
    }
    texto(r, caso.esperado);
    snprintf(esperado, sizeof esperado, "resultado = %s, devolveu = %s", r,
             caso.devolveu ? "true" : "false");
    texto(r, resultado);
    snprintf(veio, sizeof veio, "resultado = %s, devolveu = %s", r, valor);
    char houve[512];
    houve[0] = '\0';
    if (byte > 1) {
      snprintf(houve, sizeof houve,
               "devolveu nao veio true (1) nem false (0), mas o byte %d:\n"
               "             %s",
               byte,
               byte == lixo
                   ? "o lixo que o verificador deixa na memoria antes de cada\n"
                     "             chamada. A funcao devolveu um bool que "
                     "nunca recebeu valor."
                   : "a funcao devolveu um bool que nunca recebeu valor.");
    } else if (iguais(resultado, ANTES_DO_RESULTADO) &&
               !iguais(caso.esperado, ANTES_DO_RESULTADO)) {
      snprintf(houve, sizeof houve,
               "resultado ficou como estava antes da chamada, %s:\n"
               "             a funcao nao escreveu nele.%s",
               r,
               caso.devolveu ? ""
                             : " Mesmo quando devolve false, ela\n"
                               "             escreve nele os 32 bits de baixo "
                               "de cada campo exato.");
    }
    if (!confere_caso(&v, esperado, veio, houve[0] != '\0' ? houve : NULL,
                      caso.dica)) {
      break;
    }
  }
  return termina_verificacao(&v);
}

int verifica_comparacoes(const Exercicio* exercicio,
                         int (*funcao)(Racional, Racional),
                         const Comparacao* casos, size_t quantos) {
  Verificacao v = comeca_verificacao(exercicio, quantos);
  for (size_t i = 0; i < quantos; ++i) {
    const Comparacao& caso = casos[i];
    char a[TAMANHO_DO_TEXTO];
    char b[TAMANHO_DO_TEXTO];
    char chamada[256];
    char esperado[32];
    char veio[32];
    inicial(a, caso.a);
    inicial(b, caso.b);
    snprintf(chamada, sizeof chamada,
             "Racional a = %s, b = %s;\nint menor = %s(a, b);", a, b,
             exercicio->funcao);
    comeca_caso(&v, caso.nota, chamada, pequeno(caso.a) && pequeno(caso.b));
    const int menor = chama_comparacao(funcao, caso.a, caso.b);
    snprintf(esperado, sizeof esperado, "menor = %d", caso.esperado);
    snprintf(veio, sizeof veio, "menor = %d", menor);
    if (!confere_caso(&v, esperado, veio, NULL, caso.dica)) {
      break;
    }
  }
  return termina_verificacao(&v);
}

/* Um long guarda todo int32_t, e %ld o escreve em todo compilador. */
void texto(char* destino, Racional r) {
  snprintf(destino, TAMANHO_DO_TEXTO, "%ld/%ld", static_cast<long>(r.numerador),
           static_cast<long>(r.denominador));
}

void inicial(char* destino, Racional r) {
  snprintf(destino, TAMANHO_DO_TEXTO, "{%ld, %ld}",
           static_cast<long>(r.numerador), static_cast<long>(r.denominador));
}

/* As contas de exercicios.h, as mesmas de racional.cpp: veja ali por que cada
 * uma sai exata. */
int64_t produto(int32_t x, int32_t y) {
  return static_cast<int64_t>(x) * static_cast<int64_t>(y);
}

bool cabe_em_32(int64_t x) { return x >= INT_MIN && x <= INT_MAX; }

int32_t baixos_32(int64_t x) {
  return static_cast<int32_t>(static_cast<uint32_t>(x));
}

/* A pilha suja; uma primeira leitura pode parar aqui.
 *
 * Cada chamada_* enche de lixo uma area da pilha, com suja_a_pilha, e entao
 * chama a funcao do aluno por meio de uma funcao de folga. A area de
 * suja_a_pilha comeca logo abaixo da moldura de quem a chamou; a moldura da
 * folga comeca no mesmo lugar, e ocupa mais que o comeco da de suja_a_pilha
 * (o endereco de volta, o registro salvo e o valor que o compilador poe
 * para proteger a pilha). Assim a moldura da funcao do aluno, abaixo da
 * folga, fica toda dentro da area suja. */

namespace {

enum { TAMANHO_DA_SUJEIRA = 16 * 1024, TAMANHO_DA_FOLGA = 256 };

/* O AddressSanitizer, no teste, cercaria a area com as suas marcas. */
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SEM_SANITIZER __attribute__((no_sanitize_address))
#endif
#endif
#if !defined(SEM_SANITIZER) && defined(__SANITIZE_ADDRESS__)
#define SEM_SANITIZER __attribute__((no_sanitize_address))
#endif
#if !defined(SEM_SANITIZER)
#define SEM_SANITIZER
#endif

/* volatile: o compilador nao pode pular escritas que ninguem le, nem a
 * folga que ninguem usa. */
SEM_SANITIZER void suja_a_pilha() {
  volatile unsigned char area[TAMANHO_DA_SUJEIRA];
  for (size_t i = 0; i < sizeof area; ++i) {
    area[i] = lixo;
  }
}

/* Chamada depois da funcao do aluno, e nao antes: a moldura dela cairia
 * onde a do aluno vai cair, e deixaria ali os seus valores. As folgas ficam
 * tambem sem o AddressSanitizer, cujas chamadas, no comeco de cada funcao,
 * escreveriam na area suja. */
SEM_SANITIZER void usa_a_folga(volatile unsigned char* folga) { folga[0] = 0; }

SEM_SANITIZER bool folga_da_operacao(bool (*funcao)(Racional, Racional,
                                                    Racional*),
                                     Racional a, Racional b,
                                     Racional* resultado) {
  volatile unsigned char folga[TAMANHO_DA_FOLGA];
  const bool devolveu = funcao(a, b, resultado);
  usa_a_folga(folga);
  return devolveu;
}

SEM_SANITIZER void folga_da_mudanca(void (*funcao)(Racional*), Racional* r) {
  volatile unsigned char folga[TAMANHO_DA_FOLGA];
  funcao(r);
  usa_a_folga(folga);
}

SEM_SANITIZER int folga_da_comparacao(int (*funcao)(Racional, Racional),
                                      Racional a, Racional b) {
  volatile unsigned char folga[TAMANHO_DA_FOLGA];
  const int menor = funcao(a, b);
  usa_a_folga(folga);
  return menor;
}

}  // namespace

bool chama_operacao(bool (*funcao)(Racional, Racional, Racional*), Racional a,
                    Racional b, Racional* resultado) {
  suja_a_pilha();
  return folga_da_operacao(funcao, a, b, resultado);
}

void chama_mudanca(void (*funcao)(Racional*), Racional* r) {
  suja_a_pilha();
  folga_da_mudanca(funcao, r);
}

int chama_comparacao(int (*funcao)(Racional, Racional), Racional a,
                     Racional b) {
  suja_a_pilha();
  return folga_da_comparacao(funcao, a, b);
}

/* O vigia.
 *
 * Quando a resposta do aluno para o programa, o sistema o avisa: no Linux,
 * por um sinal (SIGFPE numa divisao por zero, SIGSEGV num acesso invalido);
 * no Windows, por uma excecao. O vigia recebe o aviso, escreve a mensagem do
 * caso com o que houve e termina o programa com PAROU. Para o caso que nao
 * termina, dois relogios fazem o mesmo, com NAO_TERMINOU: um conta o tempo
 * do processador gasto em contas, e outro o tempo de parede. No Linux, sao
 * dois alarmes do sistema (setitimer e alarm); no Windows, uma linha de
 * execucao que olha os dois.
 *
 * Quem trata um aviso destes nao pode confiar em quase nada: a pilha pode
 * ter acabado, e o printf pode estar no meio de uma escrita. Por isso a
 * mensagem fica pronta antes de cada caso, e o vigia a escreve direto no
 * sistema (write, WriteFile), numa pilha so dele no Linux. */

namespace {

/* O que houve, e o que procurar na funcao do aluno. */
struct Queda {
  const char* houve;
  const char* procure;
};
const Queda divisao_por_zero = {
    "uma divisao por zero: um / ou um % cujo divisor valia 0 (ou\n"
    "             -2147483648 / -1, cujo resultado nao cabe em 32 bits).\n",
    "a divisao que recebeu esse divisor.\n"};
const Queda memoria_invalida = {
    "um acesso a memoria invalida: um ponteiro nulo, um que nunca\n"
    "             recebeu valor, ou um que aponta para fora do que existe.\n",
    "o ponteiro que foi usado assim.\n"};
const Queda pilha_esgotada = {
    "a pilha acabou: uma funcao que chama a si mesma sem parar (uma\n"
    "             recursao sem caso base, ou cujo caso base nunca chega).\n",
    "a chamada que nunca para de se repetir.\n"};
const Queda instrucao_invalida = {
    "uma instrucao invalida, que o compilador poe onde o codigo\n"
    "             faria algo indefinido (uma divisao por zero certa, um\n"
    "             estouro de um int com sinal, uma funcao sem return).\n",
    "a conta, ou o return que falta.\n"};
const Queda abortado = {
    "o programa foi abortado: um assert que falhou, ou uma chamada\n"
    "             a abort().\n",
    "o assert ou o abort.\n"};
/* Os textos das contas demais saem de prepara_o_fim, com os numeros: um
 * para os casos de numeros pequenos, onde so um laco sem fim demora, e um
 * para os outros, onde tambem demora um laco com voltas demais. */
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
char houve_contas_demais[1024];
char houve_laco_sem_fim[1024];
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
const char* const procure_o_laco =
    "cada laco: quantas voltas ele faz com estes numeros, e se a sua\n"
    "condicao chega a ficar falsa.\n";
const Queda contas_demais = {houve_contas_demais, procure_o_laco};
const Queda laco_sem_fim = {houve_laco_sem_fim, procure_o_laco};

/* A queda das contas demais que cabe ao caso em curso. */
const Queda& contas_do_caso() {
  return caso_pequeno != 0 ? laco_sem_fim : contas_demais;
}
const Queda espera = {
    "a funcao ficou esse tempo todo sem terminar, quase sem fazer\n"
    "             contas: ela esperava algo, como uma leitura (scanf, "
    "getchar)\n"
    "             ou um sleep; ou o computador estava ocupado demais com\n"
    "             outros programas.\n",
    "uma leitura ou uma espera: a funcao recebe tudo pelos seus parametros.\n"};

/* Como o vigia terminou o caso: pelo sistema (PAROU), pelo relogio das
 * contas ou pelo da parede (NAO_TERMINOU). */
enum Fim { PELO_SISTEMA, PELAS_CONTAS, PELA_PAREDE };

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
const char* volatile caso_vigiado = NULL; /* a mensagem do caso em curso */
char onde_procurar[512]; /* "Procure em <funcao>, no arquivo <arquivo>," */
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

/* Escreve `texto` na saida padrao, direto no sistema. */
void escreve_no_sistema(const char* texto);

/* O fim do programa quando a resposta o parou (PAROU) ou nao terminou
 * (NAO_TERMINOU): a mensagem do caso, o que houve, e o codigo de saida. */
void termina_pelo_vigia(const Queda& queda, Fim fim);

/* O limite das contas, como as mensagens o escrevem: "0,2 segundo". */
const char* tempo_de_contas() {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static char tempo[32];
  snprintf(tempo, sizeof tempo, "%d,%d segundo%s",
           MILISSEGUNDOS_DE_CONTAS / 1000, MILISSEGUNDOS_DE_CONTAS % 1000 / 100,
           MILISSEGUNDOS_DE_CONTAS >= 2000 ? "s" : "");
  return tempo;
}

/* O fim de cada mensagem do vigia, que diz onde procurar, e o que houve
 * quando as contas passam do limite. */
void prepara_o_fim(const Exercicio* exercicio) {
  snprintf(onde_procurar, sizeof onde_procurar,
           "Procure em %s, no arquivo %s,\n", exercicio->funcao,
           arquivo(exercicio));
  snprintf(
      houve_contas_demais, sizeof houve_contas_demais,
      "a funcao fez contas por %s sem terminar, e a resposta\n"
      "             modelo faz as de um caso em menos de um milesimo. Ou ela\n"
      "             precisa de passos demais para estes numeros, ou tem um\n"
      "             laco que nunca termina.\n%s%s%s",
      tempo_de_contas(), exercicio->lento != NULL ? "             " : "",
      exercicio->lento != NULL ? exercicio->lento : "",
      exercicio->lento != NULL ? "\n" : "");
  snprintf(houve_laco_sem_fim, sizeof houve_laco_sem_fim,
           "a funcao fez contas por %s sem terminar, com numeros\n"
           "             pequenos: ate um laco que desse uma volta para cada "
           "numero\n"
           "             ate eles terminaria em poucos milesimos de segundo. O "
           "mais\n"
           "             provavel e um laco cuja condicao nunca fica falsa.\n",
           tempo_de_contas());
}

void escreve_o_que_houve(const Queda& queda, Fim fim) {
  const char* caso = caso_vigiado;
  if (caso == NULL) {
    return;
  }
  /* A primeira linha, que diz o caso, depois o que aconteceu com ele. */
  const char* resto = caso;
  while (*resto != '\n' && *resto != '\0') {
    ++resto;
  }
  char linha[256];
  size_t tamanho = static_cast<size_t>(resto - caso);
  if (tamanho > sizeof linha - 1) {
    tamanho = sizeof linha - 1;
  }
  memcpy(linha, caso, tamanho);
  linha[tamanho] = '\0';
  escreve_no_sistema("\n");
  escreve_no_sistema(linha);
  char como[128];
  if (fim == PELAS_CONTAS) {
    snprintf(como, sizeof como, " nao terminou em %s de contas.\n",
             tempo_de_contas());
  } else if (fim == PELA_PAREDE) {
    snprintf(como, sizeof como, " nao terminou em %d segundos.\n",
             SEGUNDOS_POR_CASO);
  } else {
    snprintf(como, sizeof como, " parou o programa.\n");
  }
  escreve_no_sistema(como);
  escreve_no_sistema(*resto == '\n' ? resto + 1 : resto);
  escreve_no_sistema("  o que houve: ");
  escreve_no_sistema(queda.houve);
  escreve_no_sistema(onde_procurar);
  escreve_no_sistema(queda.procure);
}

int desfecho_de(Fim fim) { return fim == PELO_SISTEMA ? PAROU : NAO_TERMINOU; }

}  // namespace

void termina_o_caso(Parada parada) {
  switch (parada) {
    case DIVISAO_POR_ZERO:
      termina_pelo_vigia(divisao_por_zero, PELO_SISTEMA);
      break;
    case MEMORIA_INVALIDA:
      termina_pelo_vigia(memoria_invalida, PELO_SISTEMA);
      break;
    case PILHA_ESGOTADA:
      termina_pelo_vigia(pilha_esgotada, PELO_SISTEMA);
      break;
    case INSTRUCAO_INVALIDA:
      termina_pelo_vigia(instrucao_invalida, PELO_SISTEMA);
      break;
    case ABORTADO:
      termina_pelo_vigia(abortado, PELO_SISTEMA);
      break;
    case CONTAS_DEMAIS:
      termina_pelo_vigia(contas_do_caso(), PELAS_CONTAS);
      break;
    case ESPERA:
      termina_pelo_vigia(espera, PELA_PAREDE);
      break;
  }
}

#if defined(_WIN32)

/* No Windows: um filtro de excecoes do processo, e uma linha de execucao
 * que olha os relogios. */
#include <conio.h>
#include <signal.h>
#include <windows.h>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
volatile LONG caso_em_curso = 0;    /* 1 durante um caso, 0 fora dele */
volatile DWORD inicio_do_caso = 0;  /* o relogio de parede, em ms */
volatile LONG contas_no_inicio = 0; /* o das contas, em ms */
HANDLE linha_dos_casos = NULL;      /* a linha de execucao que roda os casos */
HANDLE linha_do_relogio = NULL;     /* a que olha o relogio */
DWORD id_do_relogio = 0;
volatile LONG fim_do_relogio = 0; /* 1 quando o relogio deve parar */
volatile LONG fim_pedido = 0;     /* 1 + o Fim que a linha dos casos pede */
volatile LONG pilha_acabou = 0; /* 1 quando a linha dos casos esgotou a pilha */
bool janela_so_sua = false;     /* o console so existe para o verificador */
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void escreve_no_sistema(const char* texto) {
  /* O console do Windows quer CR LF no fim de cada linha. */
  HANDLE saida = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD escrito = 0;
  for (const char* c = texto; *c != '\0'; ++c) {
    const char* fim = c;
    while (*fim != '\0' && *fim != '\n') {
      ++fim;
    }
    WriteFile(saida, c, static_cast<DWORD>(fim - c), &escrito, NULL);
    if (*fim == '\0') {
      break;
    }
    WriteFile(saida, "\r\n", 2, &escrito, NULL);
    c = fim;
  }
}

/* O tempo de processador que a linha dos casos ja gastou, em ms. */
LONG contas_ate_agora() {
  FILETIME criada;
  FILETIME acabou;
  FILETIME sistema;
  FILETIME usuario;
  if (linha_dos_casos == NULL ||
      GetThreadTimes(linha_dos_casos, &criada, &acabou, &sistema, &usuario) ==
          0) {
    return 0;
  }
  ULARGE_INTEGER s;
  ULARGE_INTEGER u;
  s.LowPart = sistema.dwLowDateTime;
  s.HighPart = sistema.dwHighDateTime;
  u.LowPart = usuario.dwLowDateTime;
  u.HighPart = usuario.dwHighDateTime;
  return static_cast<LONG>((s.QuadPart + u.QuadPart) / 10000u);
}

/* Espera uma tecla, se a janela e so do verificador. */
void espera_tecla() {
  if (janela_so_sua) {
    escreve_no_sistema("\nAperte uma tecla para fechar esta janela.\n");
    _getch();
  }
}

/* O programa termina com uma linha de execucao so: o wine 10 de 32 bits,
 * quando o processo acaba com uma segunda linha ainda viva, as vezes troca o
 * codigo de saida por 1. Do relogio, a linha dos casos (presa num laco,
 * talvez) e encerrada; depois vem a espera da tecla, quando ha. Da linha dos
 * casos, o relogio recebe o pedido de parar, e para; ou, quando ha uma
 * tecla a esperar, o de terminar por ela, pois a pilha desta linha pode ter
 * acabado. */
void termina_do_relogio(int desfecho) {
  if (linha_dos_casos != NULL) {
    TerminateThread(linha_dos_casos, static_cast<DWORD>(desfecho));
    WaitForSingleObject(linha_dos_casos, 2000);
  }
  espera_tecla();
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(desfecho));
}

void termina_pelo_vigia(const Queda& queda, Fim fim) {
  escreve_o_que_houve(queda, fim);
  if (GetCurrentThreadId() == id_do_relogio) {
    termina_do_relogio(desfecho_de(fim));
  } else if (linha_do_relogio != NULL) {
    if (janela_so_sua) {
      InterlockedExchange(&fim_pedido, 1 + static_cast<LONG>(fim));
      Sleep(INFINITE);
    }
    InterlockedExchange(&fim_do_relogio, 1);
    WaitForSingleObject(linha_do_relogio, 2000);
  }
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(desfecho_de(fim)));
}

LONG WINAPI filtro(EXCEPTION_POINTERS* excecao) {
  switch (excecao->ExceptionRecord->ExceptionCode) {
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
      termina_pelo_vigia(divisao_por_zero, PELO_SISTEMA);
      break;
    case EXCEPTION_STACK_OVERFLOW:
      /* So a linha dos casos esgota a pilha, e o que resta dela pode nao
       * bastar para escrever a mensagem: o wine 10 de 32 bits a corta no
       * meio. Quem a escreve e o relogio, com a pilha dele; esta linha so
       * espera, sem chamar funcao alguma, que o relogio a encerre. */
      if (linha_do_relogio != NULL) {
        pilha_acabou = 1;
        while (pilha_acabou != 0) {
        }
      }
      termina_pelo_vigia(pilha_esgotada, PELO_SISTEMA);
      break;
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_IN_PAGE_ERROR:
      termina_pelo_vigia(memoria_invalida, PELO_SISTEMA);
      break;
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
      termina_pelo_vigia(instrucao_invalida, PELO_SISTEMA);
      break;
    default:
      break;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

/* O relogio tambem ve a linha dos casos acabar no meio de um: e o que o
 * wine (a partir da versao 9, em 64 bits) faz quando a pilha acaba sem
 * espaco para a excecao. */
DWORD WINAPI relogio(LPVOID /*parametro*/) {
  while (fim_do_relogio == 0) {
    Sleep(20);
    if (fim_pedido != 0) {
      termina_do_relogio(desfecho_de(static_cast<Fim>(fim_pedido - 1)));
    }
    if (pilha_acabou != 0) {
      termina_pelo_vigia(pilha_esgotada, PELO_SISTEMA);
    }
    if (caso_em_curso == 0) {
      continue;
    }
    if (linha_dos_casos != NULL &&
        WaitForSingleObject(linha_dos_casos, 0) == WAIT_OBJECT_0) {
      termina_pelo_vigia(pilha_esgotada, PELO_SISTEMA);
    }
    if (contas_ate_agora() - contas_no_inicio > MILISSEGUNDOS_DE_CONTAS) {
      termina_pelo_vigia(contas_do_caso(), PELAS_CONTAS);
    }
    if (GetTickCount() - inicio_do_caso > SEGUNDOS_POR_CASO * 1000u) {
      termina_pelo_vigia(espera, PELA_PAREDE);
    }
  }
  return 0;
}

void abortou(int /*sinal*/) { termina_pelo_vigia(abortado, PELO_SISTEMA); }

/* A janela e so do verificador quando o console tem um processo so, ele, e
 * a entrada e a saida sao o console: o que se ve com dois cliques no
 * programa. No Prompt, o console pertence tambem ao cmd; no Dev-C++ e no
 * Code::Blocks, do programa que os dois poem para esperar a tecla; e num
 * pipe, a saida nao vai para um console. */
bool janela_e_so_sua() {
  DWORD processos[2];
  DWORD modo = 0;
  return GetConsoleProcessList(processos, 2) == 1 &&
         GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo) != 0 &&
         GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modo) != 0;
}

void prepara_vigia(const Exercicio* exercicio) {
  prepara_o_fim(exercicio);
  janela_so_sua = janela_e_so_sua();
  /* O Windows chama o filtro antes dos que tratam as excecoes de cada funcao,
   * e recebe tambem a pilha esgotada, que o filtro do fim nao recebe. */
  AddVectoredExceptionHandler(1, filtro);
  signal(SIGABRT, abortou);
  /* Sem a janela de erro do Windows, que esperaria por um clique. */
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(),
                  &linha_dos_casos,
                  SYNCHRONIZE | THREAD_TERMINATE | THREAD_QUERY_INFORMATION,
                  FALSE, 0);
  linha_do_relogio = CreateThread(NULL, 0, relogio, NULL, 0, &id_do_relogio);
}

/* No fim, o relogio para, e o programa termina com uma linha so. */
void encerra_vigia() {
  if (linha_do_relogio != NULL) {
    InterlockedExchange(&fim_do_relogio, 1);
    WaitForSingleObject(linha_do_relogio, 2000);
    CloseHandle(linha_do_relogio);
    linha_do_relogio = NULL;
  }
}

void vigia_caso(const char* mensagem) {
  caso_vigiado = mensagem;
  inicio_do_caso = GetTickCount();
  contas_no_inicio = contas_ate_agora();
  InterlockedExchange(&caso_em_curso, 1);
}

void solta_caso() { InterlockedExchange(&caso_em_curso, 0); }

void espera_se_a_janela_e_so_sua() { espera_tecla(); }

}  // namespace

#else

/* No Linux e nos outros POSIX: sinais, uma pilha so para eles, setitimer
 * para as contas e alarm para a parede. */
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
/* A pilha do vigia: quando a do programa acaba, ele ainda tem esta. */
const size_t kib = 1024;
char pilha_do_vigia[64 * kib];
/* O topo da pilha do programa, e ate onde ela pode crescer. */
const char* topo_da_pilha = NULL;
size_t limite_da_pilha = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void escreve_no_sistema(const char* texto) {
  size_t falta = strlen(texto);
  while (falta > 0) {
    const ssize_t escrito = write(STDOUT_FILENO, texto, falta);
    if (escrito <= 0) {
      return;
    }
    texto += escrito;
    falta -= static_cast<size_t>(escrito);
  }
}

void termina_pelo_vigia(const Queda& queda, Fim fim) {
  escreve_o_que_houve(queda, fim);
  _exit(desfecho_de(fim));
}

/* Um acesso invalido logo abaixo do fim da pilha e a pilha que acabou: e
 * ali que uma recursao sem fim bate. */
bool na_pilha(const void* endereco) {
  const char* e = static_cast<const char*>(endereco);
  if (topo_da_pilha == NULL || e >= topo_da_pilha) {
    return false;
  }
  const size_t distancia = static_cast<size_t>(topo_da_pilha - e);
  return distancia > limite_da_pilha / 2 &&
         distancia < limite_da_pilha + 4 * kib * kib;
}

void recebe_sinal(int sinal, siginfo_t* info, void* /*contexto*/) {
  switch (sinal) {
    case SIGFPE:
      termina_pelo_vigia(divisao_por_zero, PELO_SISTEMA);
      break;
    case SIGSEGV:
    case SIGBUS:
      termina_pelo_vigia(
          na_pilha(info->si_addr) ? pilha_esgotada : memoria_invalida,
          PELO_SISTEMA);
      break;
    case SIGILL:
    case SIGTRAP:
      termina_pelo_vigia(instrucao_invalida, PELO_SISTEMA);
      break;
    case SIGABRT:
      termina_pelo_vigia(abortado, PELO_SISTEMA);
      break;
    case SIGPROF:
      termina_pelo_vigia(contas_do_caso(), PELAS_CONTAS);
      break;
    case SIGALRM:
      termina_pelo_vigia(espera, PELA_PAREDE);
      break;
    default:
      break;
  }
}

/* O relogio das contas: SIGPROF depois de `milissegundos` de processador, ou
 * nunca, com 0. */
void relogio_das_contas(int milissegundos) {
  struct itimerval limite = {};
  limite.it_value.tv_sec = milissegundos / 1000;
  limite.it_value.tv_usec =
      static_cast<suseconds_t>(milissegundos % 1000) * 1000;
  setitimer(ITIMER_PROF, &limite, NULL);
}

void prepara_vigia(const Exercicio* exercicio) {
  prepara_o_fim(exercicio);
  /* O main chama quem prepara o vigia: a moldura desta funcao fica perto do
   * topo da pilha. */
  topo_da_pilha = static_cast<const char*>(__builtin_frame_address(0));
  struct rlimit limite = {};
  limite_da_pilha = 8 * kib * kib;
  if (getrlimit(RLIMIT_STACK, &limite) == 0 &&
      limite.rlim_cur != RLIM_INFINITY) {
    limite_da_pilha = static_cast<size_t>(limite.rlim_cur);
  }

  stack_t pilha = {};
  pilha.ss_sp = pilha_do_vigia;
  pilha.ss_size = sizeof pilha_do_vigia;
  sigaltstack(&pilha, NULL);

  struct sigaction acao = {};
  acao.sa_sigaction = recebe_sinal;
  acao.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&acao.sa_mask);
  const int sinais[] = {SIGFPE,  SIGSEGV, SIGBUS,  SIGILL,
                        SIGTRAP, SIGABRT, SIGPROF, SIGALRM};
  for (size_t i = 0; i < sizeof sinais / sizeof sinais[0]; ++i) {
    sigaction(sinais[i], &acao, NULL);
  }
}

void vigia_caso(const char* mensagem) {
  caso_vigiado = mensagem;
  relogio_das_contas(MILISSEGUNDOS_DE_CONTAS);
  alarm(SEGUNDOS_POR_CASO);
}

void solta_caso() {
  relogio_das_contas(0);
  alarm(0);
}

void encerra_vigia() { solta_caso(); }

/* Fora do Windows, um programa aberto com dois cliques nao ganha janela. */
void espera_se_a_janela_e_so_sua() {}

}  // namespace

#endif
