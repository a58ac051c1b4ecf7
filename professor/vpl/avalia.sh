#!/bin/bash
# avalia.sh EXERCICIO RESPOSTA: o que o vpl_execution roda, depois que o
# vpl_evaluate.sh compilou o verificador. Escreve as marcas do VPL: um
# comentario com a mensagem do verificador e, na ultima linha, a nota, de
# VPL_GRADEMIN a VPL_GRADEMAX, pelos casos certos sobre os casos.
#
# A nota vem do relato do verificador, num canal so dele (o descritor 3) e
# com uma senha, e nao do que aparece na tela. No comentario, cada linha do
# que o programa escreveu vai depois de um ">", como texto: nenhuma marca do
# VPL que o aluno escreva ("Grade :=>>", "Comment :=>>", "<|--", "--|>") fica
# no comeco de uma linha.
set -u
exercicio=$1
resposta=$2
maximo=${VPL_GRADEMAX:-10}
minimo=${VPL_GRADEMIN:-0}

# comenta TITULO < TEXTO: um bloco de comentario do VPL.
comenta() {
  echo "<|--"
  echo "-$1"
  head -c 8000 | awk '{ print ">" $0 }'
  echo "--|>"
}

# A nota, com ponto, como o VPL a le, em qualquer lingua do sistema.
nota() {
  LC_ALL=C awk -v min="$minimo" -v max="$maximo" -v certos="$1" -v casos="$2" \
    'BEGIN { printf "%.2f\n", min + (max - min) * (casos > 0 ? certos / casos : 0) }'
}

if [[ $resposta == - ]]; then
  echo "Nenhum arquivo $exercicio.cpp ou $exercicio.c foi enviado." | comenta "Nao enviado"
  echo "Grade :=>> $(nota 0 1)"
  exit 0
fi
if [[ ! -x .corretor/verifica ]]; then
  comenta "Nao compila" <.corretor/compilacao.txt
  echo "Grade :=>> $(nota 0 1)"
  exit 0
fi

senha=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
RACIONAL_RELATO="3 $senha" timeout 60 .corretor/verifica \
  3>.corretor/relato </dev/null >.corretor/saida 2>&1
status=$?
relato=$(awk -v s="$senha" '$NF == s' .corretor/relato)
casos=$(awk '$1 == "casos" { print $2; exit }' <<<"$relato")
certos=$(awk -v n=0 '$1 == "certo" && $2 == n + 1 { n++ } END { print n }' <<<"$relato")
fim=$(awk '$1 == "fim" { print $2, $3 }' <<<"$relato" | tail -n 1)

# A mensagem do verificador: da ultima linha que nomeia o exercicio em
# diante, depois do que a resposta escreveu.
linha=$(grep -n "^Exercicio [0-9] ($exercicio):" .corretor/saida | tail -n 1 | cut -d: -f1)
if [[ -n $linha ]]; then
  mensagem=$(tail -n "+$linha" .corretor/saida)
else
  mensagem=$(tail -c 2000 .corretor/saida)
fi

if [[ -z $casos || -z $fim ]]; then
  {
    echo "O programa terminou antes do fim da verificacao (um exit, ou um"
    echo "return no main?), com o codigo $status."
    echo "$mensagem"
  } | comenta "Terminou antes do fim"
  echo "Grade :=>> $(nota 0 1)"
elif [[ $fim == "0 $casos" && $certos == "$casos" ]]; then
  echo "$mensagem" | comenta "Certo"
  echo "Grade :=>> $(nota 1 1)"
elif [[ ${fim%% *} == 2 ]]; then
  echo "$mensagem" | comenta "Por fazer"
  echo "Grade :=>> $(nota 0 1)"
else
  echo "$mensagem" | comenta "$certos de $casos casos certos"
  echo "Grade :=>> $(nota "$certos" "$casos")"
fi
