#!/bin/sh
# constroi.sh: builds the two programs that grade one exercise, the same way
# for professor/corrige and for a Moodle VPL activity (vpl_evaluate.sh).
#
#   constroi.sh juiz EXERCICIO FONTES SAIDA
#     the judge (juiz.cpp): the check of EXERCICIO and the model solution,
#     from FONTES (a tree with racional/, exercicios/, professor/juiz/ and
#     professor/solucoes/), into the program SAIDA. No answer is in it.
#   constroi.sh executa EXERCICIO FONTES RESPOSTA SAIDA
#     the process that runs the answer (executa.cpp): the answer in
#     RESPOSTA (.c, built as C, or .cpp), into the program SAIDA. Its
#     warnings are not shown: the check tells what went wrong.
#
# Both build at -O0, as the students' IDEs do, so that a crash or an endless
# loop ends as it does at home. Exits with the compiler's status.
set -eu
tipo=$1
exercicio=$2
fontes=$3
case $exercicio in
subtracao) funcao=subtrai_racionais chamada=OPERACAO ;;
divisao) funcao=divide_racionais chamada=OPERACAO ;;
simplificacao) funcao=simplifica_racional chamada=MUDANCA ;;
sinal) funcao=normaliza_sinal chamada=MUDANCA ;;
comparacao) funcao=racional_menor chamada=COMPARACAO ;;
*)
  echo "constroi.sh: no exercise $exercicio" >&2
  exit 2
  ;;
esac
objetos=$(mktemp -d)
trap 'rm -rf "$objetos"' EXIT
cxx() { g++ -std=gnu++11 -O0 -w -I "$fontes" -I "$fontes/exercicios" -I "$fontes/professor/juiz" "$@"; }
cxx -c "$fontes/racional/racional.cpp" -o "$objetos/racional.o"
cxx -c "$fontes/exercicios/verificacao.cpp" -o "$objetos/verificacao.o"
if [ "$tipo" = juiz ]; then
  saida=$4
  cxx -Dverifica_operacoes=juiz_verifica_operacoes -Dverifica_mudancas=juiz_verifica_mudancas \
    -Dverifica_comparacoes=juiz_verifica_comparacoes \
    -c "$fontes/exercicios/verifica_$exercicio.cpp" -o "$objetos/verifica.o"
  modelo=modelo_da_$(echo "$chamada" | tr 'A-Z' 'a-z')
  cxx -DEXERCICIOS_VERIFICADOR "-D$funcao=$modelo" \
    -c "$fontes/professor/solucoes/solucao_$exercicio.cpp" -o "$objetos/modelo.o"
  cxx -c "$fontes/professor/juiz/juiz.cpp" -o "$objetos/juiz.o"
  g++ -o "$saida" "$objetos/verifica.o" "$objetos/juiz.o" "$objetos/modelo.o" \
    "$objetos/verificacao.o" "$objetos/racional.o"
else
  resposta=$4
  saida=$5
  case $resposta in
  *.c) gcc -std=gnu99 -O0 -w -I "$fontes" -I "$fontes/exercicios" -c "$resposta" \
    -o "$objetos/resposta.o" ;;
  *) cxx -std=gnu++14 -c "$resposta" -o "$objetos/resposta.o" ;;
  esac
  cxx -DEXECUTA_$chamada=$funcao -c "$fontes/professor/juiz/executa.cpp" -o "$objetos/executa.o"
  g++ -o "$saida" "$objetos/executa.o" "$objetos/resposta.o" "$objetos/verificacao.o" \
    "$objetos/racional.o"
fi
