#!/bin/bash
# vpl_evaluate.sh: a avaliacao do exercicio @NUMERO@ (@EXERCICIO@) do guia
# num VPL do Moodle. O VPL roda este arquivo na pasta da entrega do aluno.
# Ele compila tres programas com o que vem aqui dentro: o juiz (o
# verificador do exercicio, com a solucao modelo), o que roda a resposta
# (@EXERCICIO@.cpp, ou @EXERCICIO@.c num curso de C) e o vpl_execution,
# que roda o juiz e escreve a nota. Nada que o aluno enviou alem da
# resposta e usado: nem uma copia do verificador, nem do exercicios.h.
# Ele se apaga antes de tudo, e compila a resposta antes de por a solucao
# modelo no disco; no fim, apaga os fontes: nem a compilacao da resposta nem
# ela, quando roda, acham a solucao modelo.
#
# O bash le todo o main antes de rodar a primeira linha dele: nada que
# mude este arquivo enquanto ele roda muda o que ele faz.
set -u
main() {
  local exercicio=@EXERCICIO@ resposta= nome modelo
  # Este arquivo tem a solucao modelo, e o bash ja leu todo o main: ele sai
  # primeiro, antes que a resposta seja compilada.
  rm -f -- "$0"
  rm -rf .corretor
  mkdir -p .corretor/fontes
  base64 -d <<'FONTES' | tar -xzf - -C .corretor/fontes
@FONTES@
FONTES
  # A resposta e compilada sem a solucao modelo no disco: um #include dela,
  # ou uma mensagem de erro que a mostre, nao acha nada.
  modelo=$(cat ".corretor/fontes/professor/solucoes/solucao_$exercicio.cpp")
  rm -rf .corretor/fontes/professor/solucoes
  for nome in "$exercicio.c" "$exercicio.cpp"; do
    if [[ -f $nome ]]; then
      resposta=$nome
      break
    fi
  done
  if [[ -n $resposta ]]; then
    echo "exercicios/$resposta" >.corretor/resposta
    mkdir .corretor/fontes/resposta
    cp "$resposta" ".corretor/fontes/resposta/$resposta"
    sh .corretor/fontes/professor/juiz/constroi.sh executa "$exercicio" .corretor/fontes \
      ".corretor/fontes/resposta/$resposta" .corretor/executa >.corretor/compilacao.txt 2>&1
  fi
  # Depois, o juiz, com a solucao modelo, e o vpl_execution.
  mkdir .corretor/fontes/professor/solucoes
  printf '%s\n' "$modelo" >".corretor/fontes/professor/solucoes/solucao_$exercicio.cpp"
  sh .corretor/fontes/professor/juiz/constroi.sh juiz "$exercicio" .corretor/fontes \
    .corretor/juiz >.corretor/juiz.txt 2>&1
  g++ -O1 -o vpl_execution .corretor/fontes/professor/vpl/avaliador.cpp \
    >>.corretor/juiz.txt 2>&1
  rm -rf .corretor/fontes
}
main "$@"
exit 0
