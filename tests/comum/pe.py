#!/usr/bin/env python3
"""Prints what a Windows program or DLL imports and exports, as JSON, read
from its tables with pefile, which no version of a tool's text can change.

Usage: pe.py FILE

Prints one object: "importa", the names of the DLLs of its import table, in
its order, and "exporta", an object for each entry of its export table, in
its order, with "nome", the name (null for an entry exported by ordinal
alone), and "ordinal". It needs pefile (Debian package python3-pefile).
"""

import json
import sys

import pefile


def main():
    arquivo = pefile.PE(sys.argv[1], fast_load=True)
    arquivo.parse_data_directories(directories=[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"],
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_EXPORT"],
    ])
    importa = [entrada.dll.decode("ascii")
               for entrada in getattr(arquivo, "DIRECTORY_ENTRY_IMPORT", [])]
    tabela = getattr(arquivo, "DIRECTORY_ENTRY_EXPORT", None)
    exporta = [{"nome": simbolo.name.decode("ascii") if simbolo.name else None,
                "ordinal": simbolo.ordinal}
               for simbolo in (tabela.symbols if tabela else [])]
    json.dump({"importa": importa, "exporta": exporta}, sys.stdout)


if __name__ == "__main__":
    main()
