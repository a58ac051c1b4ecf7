#!/usr/bin/env python3
"""Prints what a DLL exports, as JSON, read from its export table with pefile.

Usage: exportacoes_dll.py DLL

Prints one array with an object for each export, in the table's order:
"nome", its name (null for one exported by ordinal alone), and "ordinal".
It needs pefile (Debian package python3-pefile).
"""

import json
import sys

import pefile


def main():
    dll = pefile.PE(sys.argv[1], fast_load=True)
    dll.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"]])
    tabela = getattr(dll, "DIRECTORY_ENTRY_EXPORT", None)
    simbolos = tabela.symbols if tabela else []
    json.dump([{"nome": s.name.decode("ascii") if s.name else None,
                "ordinal": s.ordinal} for s in simbolos], sys.stdout)


if __name__ == "__main__":
    main()
