#!/usr/bin/env bash
# Runs each fuzzer for a while, starting from its seed corpus, and fails on
# the first input that breaks a check or trips a sanitizer; that input is kept
# in BUILD_DIR/fuzz/achados.
#
# Usage: fuzz/explora.sh [BUILD_DIR [SECONDS]]
#   BUILD_DIR defaults to build/asan (the asan preset builds the fuzzers);
#   SECONDS, the time for all the fuzzers together, to 60.

set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/asan}
segundos=${2:-60}
achados=$build/fuzz/achados
mkdir -p "$achados"

# The whole dialogue gets two thirds of the time, the reader the rest.
for alvo in dialogo:2 leitura:1; do
  nome=${alvo%:*}
  tempo=$((segundos * ${alvo#*:} / 3))
  fuzzer=$build/fuzz/${nome}_fuzz
  [[ -x $fuzzer ]] || { echo "explora.sh: $fuzzer not built" >&2; exit 2; }
  corpus=$build/fuzz/corpus/$nome
  mkdir -p "$corpus"
  relato=$build/fuzz/$nome.log
  echo "$nome: $tempo s"
  if ! "$fuzzer" -max_total_time="$tempo" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$achados/$nome-" \
    "$corpus" "fuzz/sementes/$nome" >"$relato" 2>&1; then
    tail -n 40 "$relato" >&2
    echo "explora.sh: $nome found a fault; its input is in $achados" >&2
    exit 1
  fi
  sed -n 's/^stat::/  /p' "$relato"
done
