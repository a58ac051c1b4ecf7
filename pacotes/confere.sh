#!/usr/bin/env bash
# Checks the release packages as a distribution would, on what is committed:
#   * builds them twice, from two clones at different paths a moment apart,
#     with the same SOURCE_DATE_EPOCH (that of the last commit), each with the
#     README's commands, and fails unless both builds give the same bytes;
#   * runs lintian --pedantic on the Debian packages, and fails on any error
#     or warning;
#   * runs hardening-check on the program that the racionais package holds;
#   * lints every man page, in English and in Portuguese, with mandoc and
#     with man --warnings (as lintian runs it), and fails on anything either
#     says.
# With the MinGW-w64 compiler installed, the Windows .zip is built twice too.
#
# Usage: pacotes/confere.sh
# Needs git, lintian, hardening-check and mandoc (Debian packages lintian,
# devscripts and mandoc), besides what the build needs.

set -euo pipefail
cd "$(dirname "$0")/.."

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

presets=(default)
command -v x86_64-w64-mingw32-g++-posix >/dev/null && presets+=(windows)

# Clones what is committed into $1 and makes its packages there.
constroi() {
  git clone -q . "$1"
  for preset in "${presets[@]}"; do
    (
      cd "$1"
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset" >/dev/null
      cpack --config "build/$preset/CPackConfig.cmake" >/dev/null
    )
  done
}

constroi "$temp/primeira"
sleep 2
constroi "$temp/segunda/noutra/pasta"

echo "Packages (sha256), from two builds:"
falhou=0
for pacote in "$temp"/primeira/build/*/pacotes/*.{deb,zip}; do
  [[ -e $pacote ]] || continue
  outro=$temp/segunda/noutra/pasta/${pacote#"$temp"/primeira/}
  a=$(sha256sum <"$pacote" | cut -d' ' -f1)
  b=$(sha256sum <"$outro" | cut -d' ' -f1)
  printf '  %s\n    %s\n    %s\n' "${pacote##*/}" "$a" "$b"
  if [[ $a != "$b" ]]; then
    echo "  the two builds differ" >&2
    falhou=1
  fi
done

debs=("$temp"/primeira/build/default/pacotes/*.deb)
echo
echo "lintian --pedantic:"
# lintian keeps files of its own under TMPDIR; they go with the rest.
TMPDIR=$temp lintian --pedantic --display-info --show-overrides "${debs[@]}" 2>&1 |
  grep -v '^running with root privileges' | tee "$temp/lintian" | sed 's/^/  /'
if grep -q '^[EW]:' "$temp/lintian"; then
  echo "lintian found errors or warnings" >&2
  falhou=1
fi

echo
echo "hardening-check of the packaged program:"
dpkg-deb -x "$temp"/primeira/build/default/pacotes/racionais_*.deb "$temp/raiz"
# Control-flow protection needs every object marked for it, and Debian 12's C
# start files are not: no program linked on it has it.
hardening-check --nocfprotection "$temp/raiz/usr/bin/racionais" | sed 's/^/  /' ||
  falhou=1

echo
echo "The man pages, under mandoc -Tlint and man --warnings:"
# mandoc counts each accented letter of a UTF-8 page as an escape of several
# bytes, so its line-length style notes are wrong for the Portuguese pages:
# those are held to its warnings, the English ones to its style notes too.
for manual in "$temp"/primeira/doc/*.[1-9] "$temp"/primeira/doc/pt_BR/*.[1-9]; do
  nivel=style
  [[ $manual == */pt_BR/* ]] && nivel=warning
  echo "  ${manual#"$temp"/primeira/doc/}"
  {
    mandoc -Tlint -W "$nivel" "$manual" 2>&1 || true
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null
  } | tee "$temp/manual" | sed 's/^/    /'
  if [[ -s $temp/manual ]]; then
    echo "  ${manual#"$temp"/primeira/doc/} has faults" >&2
    falhou=1
  else
    echo "    clean"
  fi
done

exit "$falhou"
