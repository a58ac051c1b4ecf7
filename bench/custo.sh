#!/usr/bin/env bash
# Prints what one whole run of racionais costs, beside the same dialogue
# written plainly in C (bench/dialogo_c.c): the instructions that callgrind
# counts for the worked example, in the whole process and within main, and the
# shared libraries that racionais needs.
#
# Usage: bench/custo.sh [BUILD_DIR]    (BUILD_DIR defaults to build/default)

set -euo pipefail

build=${1:-build/default}
racionais=$build/racionais
dialogo_c=$build/bench/dialogo_c
for programa in "$racionais" "$dialogo_c"; do
  [[ -x $programa ]] || { echo "custo.sh: $programa not built" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "custo.sh: needs valgrind" >&2; exit 2; }

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

# Instructions counted by callgrind for one run; with "main", only those within
# main and what it calls. The run has no controlling terminal (setsid), so
# racionais does not wait for a key.
instrucoes() {
  local programa=$1 onde=$2 saida=$temp/callgrind.out
  local opcoes=()
  [[ $onde == main ]] && opcoes=(--toggle-collect=main)
  printf '1\n2\n3\n4\n' |
    setsid -w valgrind --tool=callgrind --callgrind-out-file="$saida" \
      "${opcoes[@]}" "$programa" >/dev/null 2>"$temp/valgrind.err"
  sed -n 's/^summary: //p' "$saida"
}

razao() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

echo "Instructions for one whole dialogue (the inputs 1, 2, 3, 4; callgrind):"
printf '  %-16s %12s %12s\n' "" "process" "main"
r_todo=$(instrucoes "$racionais" todo)
r_main=$(instrucoes "$racionais" main)
c_todo=$(instrucoes "$dialogo_c" todo)
c_main=$(instrucoes "$dialogo_c" main)
printf '  %-16s %12s %12s\n' racionais "$r_todo" "$r_main"
printf '  %-16s %12s %12s\n' "plain C" "$c_todo" "$c_main"
printf '  %-16s %12s %12s\n' "ratio" "$(razao "$r_todo" "$c_todo")" "$(razao "$r_main" "$c_main")"
echo
echo "Shared libraries that racionais needs (ldd):"
ldd "$racionais" | sed 's/ (0x[0-9a-f]*)$//; s/^\s*/  /'
