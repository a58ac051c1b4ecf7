#!/usr/bin/env bash
# Prints every cost figure of racionais, beside the same dialogue written
# plainly in C (bench/dialogo_c.c):
#   * the instructions that callgrind counts for the worked example, in the
#     whole process and within main, and the shared libraries it needs;
#   * the peak memory and the time of a 100 MB run of digits on standard input,
#     where the plain C scanf("%d") keeps the whole run in memory;
#   * the operations per call beside plain integer arithmetic (the
#     operacoes benchmark).
#
# Usage: bench/custo.sh [BUILD_DIR]    (BUILD_DIR defaults to build/testes)
# Needs valgrind, and GNU time (Debian package time) at /usr/bin/time.

set -euo pipefail

build=${1:-build/testes}
racionais=$build/racionais
dialogo_c=$build/bench/dialogo_c
for programa in "$racionais" "$dialogo_c" "$build/bench/operacoes"; do
  [[ -x $programa ]] || { echo "custo.sh: $programa not built" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "custo.sh: needs valgrind" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "custo.sh: needs /usr/bin/time" >&2; exit 2; }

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

razao() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3fx", a / b }'; }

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

echo
printf '1\n2\n3\n4\n' >"$temp/comum"
# 10^8 nines, then the other three numbers.
{ head -c 100000000 /dev/zero | tr '\0' 9; printf ' 1 1 1\n'; } >"$temp/digitos"

# "KIB SECONDS": the peak resident memory and the best elapsed time of three
# runs. Each run has no controlling terminal (setsid), so racionais does not
# wait for a key.
mede() {
  local programa=$1 entrada=$2 pico=0 melhor=
  for _ in 1 2 3; do
    setsid -w /usr/bin/time -o "$temp/medida" -f '%M %e' \
      "$programa" <"$entrada" >/dev/null 2>&1
    read -r kib segundos <"$temp/medida"
    ((kib > pico)) && pico=$kib
    if [[ -z $melhor ]] || awk -v a="$segundos" -v b="$melhor" 'BEGIN { exit !(a < b) }'; then
      melhor=$segundos
    fi
  done
  echo "$pico $melhor"
}

printf 'A 100 MB run of digits on standard input (best of three):\n'
printf '  %-10s %16s %16s %12s %10s\n' "" "ordinary (KiB)" "digits (KiB)" "difference" "time (s)"
for nome in racionais "plain C"; do
  programa=$racionais
  [[ $nome == "plain C" ]] && programa=$dialogo_c
  read -r kib_comum _ < <(mede "$programa" "$temp/comum")
  read -r kib_digitos segundos < <(mede "$programa" "$temp/digitos")
  printf '  %-10s %16s %16s %12s %10s\n' "$nome" "$kib_comum" "$kib_digitos" \
    "$((kib_digitos - kib_comum))" "$segundos"
done

echo
echo "The operations, per call (Google Benchmark, median of five):"
"$build/bench/operacoes" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E '^(-|Benchmark|BM_.*_median)'
