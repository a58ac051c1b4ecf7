#!/bin/bash
# vpl_evaluate.sh: a avaliacao do exercicio @NUMERO@ (@EXERCICIO@) do guia
# num VPL do Moodle. O VPL roda este arquivo na pasta da entrega do aluno;
# ele compila a resposta (@EXERCICIO@.cpp, ou @EXERCICIO@.c num curso de C)
# com o verificador do exercicio, que vem aqui dentro, e deixa o
# vpl_execution, que o roda e escreve a nota. Nada que o aluno enviou alem da
# resposta e usado: nem uma copia do verificador, nem do exercicios.h.
set -u
exercicio=@EXERCICIO@
rm -rf .corretor
mkdir .corretor
base64 -d >.corretor/fontes.tar.gz <<'FONTES'
@FONTES@
FONTES
tar -xzf .corretor/fontes.tar.gz -C .corretor
resposta=
for nome in "$exercicio.c" "$exercicio.cpp"; do
  if [[ -f $nome ]]; then
    resposta=$nome
    break
  fi
done
if [[ -n $resposta ]]; then
  cp "$resposta" ".corretor/exercicios/$resposta"
  compilador=g++
  [[ $resposta == *.c ]] && compilador=gcc
  {
    $compilador -O0 -w -c -I .corretor/exercicios -I .corretor \
      ".corretor/exercicios/$resposta" -o .corretor/resposta.o &&
      g++ -std=gnu++98 -O0 -I .corretor -I .corretor/exercicios -o .corretor/verifica \
        ".corretor/exercicios/verifica_$exercicio.cpp" .corretor/exercicios/verificacao.cpp \
        .corretor/racional/racional.cpp .corretor/resposta.o
  } >.corretor/compilacao.txt 2>&1
fi
printf '#!/bin/bash\nexec bash .corretor/avalia.sh %s %s\n' "$exercicio" "${resposta:--}" >vpl_execution
chmod +x vpl_execution
