#!/bin/bash
# vpl_evaluate.sh: a avaliacao do exercicio @NUMERO@ (@EXERCICIO@) do guia
# num VPL do Moodle. O VPL roda este arquivo na pasta da entrega do aluno.
# Ele compila tres programas com o que vem aqui dentro: o juiz (o
# verificador do exercicio, com a solucao modelo), o que roda a resposta
# (@EXERCICIO@.cpp, ou @EXERCICIO@.c num curso de C) e o vpl_execution,
# que roda o juiz e escreve a nota. Nada que o aluno enviou alem da
# resposta e usado: nem uma copia do verificador, nem do exercicios.h.
# Depois apaga os fontes, e a si mesmo: a resposta, quando roda, nao acha
# a solucao modelo.
#
# O bash le todo o main antes de rodar a primeira linha dele: nada que
# mude este arquivo enquanto ele roda muda o que ele faz.
set -u
main() {
  local exercicio=@EXERCICIO@ resposta= nome
  rm -rf .corretor
  mkdir .corretor
  base64 -d >.corretor/fontes.tar.gz <<'FONTES'
@FONTES@
FONTES
  mkdir .corretor/fontes
  tar -xzf .corretor/fontes.tar.gz -C .corretor/fontes
  for nome in "$exercicio.c" "$exercicio.cpp"; do
    if [[ -f $nome ]]; then
      resposta=$nome
      break
    fi
  done
  sh .corretor/fontes/professor/juiz/constroi.sh juiz "$exercicio" .corretor/fontes \
    .corretor/juiz >.corretor/compilacao.txt 2>&1
  g++ -O1 -o vpl_execution .corretor/fontes/professor/vpl/avaliador.cpp \
    >>.corretor/compilacao.txt 2>&1
  if [[ -n $resposta ]]; then
    echo "exercicios/$resposta" >.corretor/resposta
    mkdir .corretor/fontes/resposta
    cp "$resposta" ".corretor/fontes/resposta/$resposta"
    sh .corretor/fontes/professor/juiz/constroi.sh executa "$exercicio" .corretor/fontes \
      ".corretor/fontes/resposta/$resposta" .corretor/executa >.corretor/compilacao.txt 2>&1
  fi
  rm -rf .corretor/fontes .corretor/fontes.tar.gz
  rm -f -- "$0"
}
main "$@"
exit 0
