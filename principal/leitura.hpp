// A leitura de um numero do dialogo: o scanf("%d"), seguro com qualquer
// entrada. Uma primeira leitura pode pular este arquivo, e tambem leitura.cpp.

#ifndef PRINCIPAL_LEITURA_HPP_
#define PRINCIPAL_LEITURA_HPP_

#include <cstdint>
#include <cstdio>

// Como terminou a leitura de um inteiro.
enum class Leitura {
  lido,               // um inteiro de 32 bits foi lido, e ficou guardado
  nao_numero,         // o proximo caractere nao pode comecar um numero
  fim_da_entrada,     // a entrada terminou (ou falhou) antes de um numero
  fora_do_intervalo,  // o numero nao cabe em 32 bits
};

// Le um inteiro decimal de `entrada` pelas regras do scanf("%d"): pula os
// espacos (os de isspace), aceita um sinal, e le os digitos ate o primeiro
// caractere que nao seja digito, que fica na entrada. So guarda o valor em
// `*destino` quando o resultado vale `lido`.
//
// Onde ela difere do scanf:
//
//   * Um numero fora dos 32 bits se le inteiro, e a leitura o recusa com
//     `fora_do_intervalo` (o que o scanf faz ai fica indefinido).
//   * Usa a mesma memoria, por mais longa que seja a fila de digitos.
//
// Como no scanf, a leitura consome um sinal sem digito depois, e falha;
// um caractere que nao pode comecar um numero fica na entrada, e a proxima
// leitura falha nele de novo.
Leitura le_inteiro(std::FILE* entrada, std::int32_t* destino) noexcept;

#endif  // PRINCIPAL_LEITURA_HPP_
