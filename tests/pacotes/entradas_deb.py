#!/usr/bin/env python3
"""Lists what a .deb package installs, as JSON, read with Python's tarfile.

Usage: dpkg-deb --fsys-tarfile PACKAGE | entradas_deb.py

Prints one array with an object for each entry of the package's files, in
the order of the archive: "caminho", its path without the leading "./" (the
top folder is "."), "tipo" (one of
"pasta", "arquivo", "ligacao" or "outro"), "modo", its permission bits in
octal (such as "0755"), and "dono", the owner and group as "uid:gid".
"""

import json
import sys
import tarfile


def tipo(entrada):
    if entrada.isdir():
        return "pasta"
    if entrada.isreg():
        return "arquivo"
    if entrada.issym() or entrada.islnk():
        return "ligacao"
    return "outro"


def main():
    entradas = []
    with tarfile.open(fileobj=sys.stdin.buffer, mode="r|") as arquivo:
        for entrada in arquivo:
            caminho = entrada.name.removeprefix("./").rstrip("/") or "."
            entradas.append({
                "caminho": caminho,
                "tipo": tipo(entrada),
                "modo": f"{entrada.mode & 0o7777:04o}",
                "dono": f"{entrada.uid}:{entrada.gid}",
            })
    json.dump(entradas, sys.stdout)


if __name__ == "__main__":
    main()
