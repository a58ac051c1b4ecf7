#!/usr/bin/env bash
# Prints the Debian packages of the groups of tests/ferramentas.txt that it is
# given, one per line; with -d first, each with what it is for.
#
# Usage: tests/ferramentas.sh [-d] GROUP...
set -euo pipefail
coluna=1
if [[ ${1:-} == -d ]]; then
  coluna=0
  shift
fi
awk -v grupos=" $* " -v coluna="$coluna" '
  /^\[/ { dentro = index(grupos, " " substr($0, 2, length($0) - 2) " ") > 0; next }
  dentro && NF && !/^#/ { if (coluna) print $1; else print }
' "$(dirname "$0")/ferramentas.txt"
