#!/usr/bin/env bash
# Checks the release packages as a distribution would, on what is committed:
#   * builds them twice, from two clones at different paths a moment apart,
#     with the same SOURCE_DATE_EPOCH (that of the last commit), each with the
#     README's commands, and also built with the shared library
#     (BUILD_SHARED_LIBS=ON), and fails unless both builds give the same
#     bytes;
#   * runs lintian --pedantic, with its informational and experimental tags,
#     on the Debian packages of both kinds of build, and fails on any tag
#     that it prints, but those that the packages override;
#   * checks the shared library's symbols file against the library that the
#     package holds (dpkg-gensymbols), and its shlibs file against its SONAME;
#   * runs hardening-check on the program and the shared library that the
#     racionais and libracional<major> packages hold, and checks that each
#     of their objects is marked for control-flow protection;
#   * lints every man page, in English and in Portuguese, for Linux and for
#     Windows, with mandoc and with man --warnings (as lintian runs it), and
#     fails on anything either says;
#   * fails if a commit changed or removed a release's ABI record.
# With the MinGW-w64 compilers installed, the Windows .zip files, of 64 and of
# 32 bits, are built twice too. It runs every check, and its last line names
# those that failed, or says that none did.
#
# Usage: pacotes/confere.sh
# Needs git, lintian, hardening-check, readelf and mandoc (Debian packages
# lintian, devscripts, binutils and mandoc), besides what the build needs.

set -euo pipefail
cd "$(dirname "$0")/.."

# What is built and checked is what is committed: a change not committed would
# be left out, and pass unseen.
mudancas=$(git status --porcelain)
if [[ -n $mudancas ]]; then
  echo "confere.sh checks what is committed, and this tree has changes that" >&2
  echo "are not; commit them (or stash them) first:" >&2
  echo "$mudancas" >&2
  exit 1
fi

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

presets=(default)
command -v x86_64-w64-mingw32-g++-posix >/dev/null && presets+=(windows)
command -v i686-w64-mingw32-g++-posix >/dev/null && presets+=(windows32)
command -v x86_64-w64-mingw32ucrt-g++ >/dev/null && presets+=(windows-ucrt)

# Clones what is committed into $1 and makes its packages there: those of
# each preset, as the README makes them, and those of a build whose program
# runs with the shared library.
constroi() {
  git clone -q . "$1"
  (
    cd "$1"
    for preset in "${presets[@]}"; do
      cmake --preset "$preset" >/dev/null
      cmake --build --preset "$preset" >/dev/null
      cpack --config "build/$preset/CPackConfig.cmake" >/dev/null
    done
    cmake --preset default -B build/compartilhada -DBUILD_SHARED_LIBS=ON >/dev/null
    cmake --build build/compartilhada >/dev/null
    cpack --config build/compartilhada/CPackConfig.cmake >/dev/null
  )
}

constroi "$temp/primeira"
sleep 2
constroi "$temp/segunda/noutra/pasta"

# The checks that fail, by name, for the last line.
falhas=()
falha() { falhas+=("$1"); }

echo "Packages (sha256), from two builds:"
for pacote in "$temp"/primeira/build/*/pacotes/*.{deb,zip}; do
  [[ -e $pacote ]] || continue
  outro=$temp/segunda/noutra/pasta/${pacote#"$temp"/primeira/}
  a=$(sha256sum <"$pacote" | cut -d' ' -f1)
  b=$(sha256sum <"$outro" | cut -d' ' -f1)
  printf '  %s\n    %s\n    %s\n' "${pacote##*/}" "$a" "$b"
  if [[ $a != "$b" ]]; then
    echo "  the two builds differ" >&2
    falha "two builds, the same bytes"
  fi
done

for build in default compartilhada; do
  debs=("$temp/primeira/build/$build/pacotes"/*.deb)
  echo
  echo "lintian --pedantic -I -E, the packages of build/$build:"
  # lintian keeps files of its own under TMPDIR; they go with the rest. It
  # shows the tags that the packages override (O:) and their reasons (N:).
  TMPDIR=$temp lintian --pedantic -I -E --show-overrides "${debs[@]}" 2>&1 |
    grep -v '^running with root privileges' | tee "$temp/lintian" | sed 's/^/  /'
  if grep -qv '^[ON]:' "$temp/lintian"; then
    echo "lintian found something to say of the packages of build/$build" >&2
    falha "lintian, build/$build"
  fi
done

echo
echo "The shared library's symbols and shlibs files:"
# Its package is named after the major version, which the header gives.
versao_do_cabecalho=$(sed -n 's/^#define RACIONAL_VERSAO \([0-9]*\).*/\1/p' racional/racional_plataforma.h)
libracional=libracional$((versao_do_cabecalho / 10000))
dpkg-deb -x "$temp"/primeira/build/default/pacotes/"$libracional"_*.deb "$temp/biblioteca"
dpkg-deb -e "$temp"/primeira/build/default/pacotes/"$libracional"_*.deb "$temp/controle"
biblioteca=$(echo "$temp"/biblioteca/usr/lib/*/libracional.so.*.*.*)
versao=$(dpkg-deb -f "$temp"/primeira/build/default/pacotes/"$libracional"_*.deb Version)
# dpkg-gensymbols runs where a source package would be: from dpkg 1.22 on
# (Debian 13) it reads debian/control. With -c4 it exits with 1 to 4 when the
# symbols file differs from the library, and otherwise when it could not
# compare them.
mkdir -p "$temp/fonte/debian"
printf 'Source: racionais\n\nPackage: %s\nArchitecture: any\n' "$libracional" \
  >"$temp/fonte/debian/control"
estado=0
(cd "$temp/fonte" && dpkg-gensymbols -p"$libracional" -v"$versao" \
  -P"$temp/biblioteca" -e"$biblioteca" -I"$temp/controle/symbols" \
  -O"$temp/symbols" -c4) 2>&1 | sed 's/^/  /' || estado=$?
if ((estado == 0)); then
  echo "  symbols: every symbol of ${biblioteca##*/}, and no other"
elif ((estado <= 4)); then
  echo "the symbols file is not the library's" >&2
  falha "the symbols file"
else
  echo "dpkg-gensymbols could not check the symbols file ($estado)" >&2
  falha "dpkg-gensymbols"
fi
soname=$(objdump -p "$biblioteca" | awk '$1 == "SONAME" { print $2 }')
read -r nome numero pacote restricao <"$temp/controle/shlibs"
if [[ $nome.so.$numero == "$soname" && $pacote == "$libracional" &&
  $restricao == "(>= "* ]]; then
  echo "  shlibs: $nome $numero $pacote $restricao, for $soname"
else
  echo "the shlibs file is not that of $soname in $libracional:" >&2
  cat "$temp/controle/shlibs" >&2
  falha "the shlibs file"
fi

echo
echo "hardening-check of the packaged program and shared library:"
for pacote in racionais "$libracional"; do
  dpkg-deb -x "$temp"/primeira/build/default/pacotes/"$pacote"_*.deb "$temp/raiz"
done
# A program or a library is marked for control-flow protection (x86's IBT and
# SHSTK) or branch protection (AArch64's BTI and PAC) only when every object
# linked into it is, the C library's start files too, and neither Debian 12's
# nor 13's are: no program linked on them is marked, Debian's own /usr/bin/ls
# neither. So hardening-check, which asks for the mark of x86 and, from
# devscripts 2.25 on, that of AArch64 on every machine, is not asked for
# them; in their place each object that the build compiled for the program
# and the library is checked for its machine's mark, the proof that the
# compiler protected their code (-fcf-protection, -mbranch-protection). The
# library has no array on its stack, so nothing for the stack protector to
# guard.
sem_marca=(--nocfprotection)
# An older hardening-check knows no branch protection, and would refuse it.
if [[ $(hardening-check --help) == *--nobranchprotection* ]]; then
  sem_marca+=(--nobranchprotection)
fi
hardening-check "${sem_marca[@]}" "$temp/raiz/usr/bin/racionais" |
  sed 's/^/  /' || falha hardening-check
hardening-check "${sem_marca[@]}" --nostackprotector \
  "$temp"/raiz/usr/lib/*/libracional.so.*.*.* | sed 's/^/  /' ||
  falha hardening-check
case $(dpkg --print-architecture) in
  amd64 | i386) marca="x86 feature: IBT, SHSTK" ;;
  arm64) marca="AArch64 feature: BTI, PAC" ;;
  *) marca= ;;
esac
if [[ -n $marca ]]; then
  objetos=()
  while IFS= read -r -d '' objeto; do
    objetos+=("$objeto")
  done < <(find "$temp"/primeira/build/default/CMakeFiles/racional_*.dir \
    -name '*.o' -print0)
  sem=()
  for objeto in "${objetos[@]}"; do
    # readelf's words are translated: they are read in the C locale.
    [[ $(LC_ALL=C readelf -n "$objeto") == *"Properties: $marca"* ]] ||
      sem+=("${objeto##*/}")
  done
  if ((${#objetos[@]} == 0)); then
    echo "  no object of the program or the library was found" >&2
    falha "control-flow protection"
  elif ((${#sem[@]} > 0)); then
    echo "  objects without the mark [$marca]: ${sem[*]}" >&2
    falha "control-flow protection"
  else
    echo "  the ${#objetos[@]} objects of the program and the library: $marca"
  fi
fi

echo
echo "The man pages, under mandoc -Tlint and man --warnings:"
# mandoc counts each accented letter of a UTF-8 page as an escape of several
# bytes, so its line-length style notes are wrong for the Portuguese pages:
# those are held to its warnings, the English ones to its style notes too.
# They are read as each build fills them in, with the version and for its
# platform: Linux's, and Windows', which become the HTML pages.
construidas=$temp/primeira/build
for manual in "$construidas"/{default,windows}/doc/{,pt_BR/}*.[1-9]; do
  [[ -e $manual ]] || continue
  nome=${manual#"$construidas"/}
  nivel=style
  [[ $manual == */pt_BR/* ]] && nivel=warning
  echo "  $nome"
  {
    mandoc -Tlint -W "$nivel" "$manual" 2>&1 || true
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null
  } | tee "$temp/manual" | sed 's/^/    /'
  if [[ -s $temp/manual ]]; then
    echo "  $nome has faults" >&2
    falha "the man page $nome"
  else
    echo "    clean"
  fi
done

# A release's ABI is recorded once, when it is made, and never edited: no
# commit changes or removes a record of racional/abi.
editados=$(git log --no-renames --diff-filter=MD --format= --name-only -- racional/abi)
echo
if [[ -n $editados ]]; then
  echo "The ABI records changed or removed after their release:" >&2
  sort -u <<<"$editados" | sed 's/^/  /' >&2
  falha "the ABI records"
else
  echo "The ABI records of the releases: none changed since made"
fi

echo
if ((${#falhas[@]} > 0)); then
  printf -v lista '%s; ' "${falhas[@]}"
  echo "confere.sh: failed: ${lista%; }" >&2
  exit 1
fi
echo "confere.sh: every check passed"
