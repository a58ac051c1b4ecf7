// A espera de uma tecla, que termina o dialogo: a unica parte do programa
// que cada plataforma faz num arquivo seu (tecla_posix.cpp,
// tecla_windows.cpp). Uma primeira leitura pode pular esses arquivos.

#ifndef PRINCIPAL_TECLA_HPP_
#define PRINCIPAL_TECLA_HPP_

// Espera uma tecla apertada no console. A espera le a tecla direto do console,
// nunca da entrada padrao; nao aparece na tela, e nao precisa de Enter. O valor
// da tecla nao importa. Volta na hora quando nao ha console para ler.
void espera_tecla() noexcept;

#endif  // PRINCIPAL_TECLA_HPP_
