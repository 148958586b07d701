#!/usr/bin/env python3
"""Checks how the built programs and libraries link, without running them: check_exports.py OBJDUMP FOLDER [FILE...]

FOLDER holds the editor and its eight libraries. It and the further files are also checked for needing nothing but the
system. The table below is written out, not read from the .def files, so that a change to those is caught.
"""

import re
import subprocess
import sys
from pathlib import Path

EDITOR = "Korvelt.exe"
EXPORTS = {
    "dibkit.dll": {
        1: "ZelAnimations", 2: "FillCurImage", 3: "FillCurImageMask2", 4: "ZelLoadResourcePalette", 5: "changeBits",
        6: "SaveDIB", 7: "CreateTriplePalette", 8: "FillColorTable", 9: "changeBPP81", 10: "changeBPP824",
        11: "changeBPP84", 12: "CopyHandle", 13: "PaletteSize", 14: "DIBNumColors", 15: "CreateDIBPalette",
        16: "SavePalette", 17: "LoadPalette", 18: "CMUColor", 19: "ResizeBM", 20: "CreateBIPalette", 21: "SizedPalette",
    },
    "uikit.dll": {1: "GetZelDir", 2: "BrziZel", 3: "CreateZelFont"},
    "msgtext.dll": {1: "ZelMessages"},
    "gifcodec.dll": {1: "gifout", 2: "gifinfo"},
    "png.dll": {1: "PNGSave", 2: "PNGLoad"},
    "jpeg.dll": {1: "JPEGLoad", 2: "JPEGSave"},
    "tiffcodec.dll": {1: "_TIFFSave", 2: "_TIFFLoad"},
    "rastercodecs.dll": {1: "TGALoad", 2: "TGASave", 3: "PPMLoad", 4: "PPMSave", 5: "PCXSave", 6: "PCXLoad"},
}
SYSTEM_LIBRARIES = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "lz32.dll", "msvcrt.dll", "ole32.dll",
    "shell32.dll", "user32.dll", "winspool.drv",
}
LARGE_ADDRESS_AWARE = 0x20


def exports_of(dump):
    """The name at each ordinal, or None for an export without a name."""
    ordinals = re.findall(r"^\t\[ *(\d+)\] \+base\[ *(\d+)\] +[0-9a-f]+ \w+ RVA", dump, re.M)
    name_table = dump.partition("[Ordinal/Name Pointer] Table")[2].partition("\n\n")[0]
    names = dict(re.findall(r"^\t\[ *(\d+)\].* (\S+)$", name_table, re.M))
    return {int(ordinal): names.get(index) for index, ordinal in ordinals}


def imports_of(dump):
    """For each library what is taken from it: an int for an ordinal, a str for a name."""
    imports = {}
    for section in dump.split("\tDLL Name: ")[1:]:
        library, _heading, *rows = section.partition("\n\n")[0].splitlines()
        for row in rows:
            thunk, *_, name = row.split()
            by_ordinal = len(thunk) in (8, 16) and thunk.startswith("8")
            imports.setdefault(library.lower(), set()).add(int(thunk, 16) & 0xFFFF if by_ordinal else name)
    return imports


def export_faults(dump, expected):
    found = exports_of(dump)
    for ordinal in sorted(found.keys() | expected.keys()):
        actual, wanted = found.get(ordinal, "absent"), expected.get(ordinal, "absent")
        if actual != wanted:
            yield f"ordinal {ordinal} is {actual} and should be {wanted}"


def editor_faults(dump):
    imports = imports_of(dump)
    for library, ordinals in EXPORTS.items():
        if library not in imports:
            yield f"imports nothing from {library}"
        elif strays := imports[library] - ordinals.keys():
            yield f"imports {strays} from {library}, which are not its ordinals"
    if not int(re.search(r"^Characteristics (\w+)", dump, re.M)[1], 16) & LARGE_ADDRESS_AWARE:
        yield "is not large-address-aware"


def faults(objdump, file):
    if not file.exists():
        yield "is missing"
        return
    dump = subprocess.run([objdump, "-p", file], check=True, stdout=subprocess.PIPE, encoding="latin-1").stdout
    allowed = SYSTEM_LIBRARIES | (EXPORTS.keys() if file.name == EDITOR else set())
    for library in sorted(imports_of(dump).keys() - allowed):
        yield f"needs {library}, which is not part of the system"
    if file.name in EXPORTS:
        yield from export_faults(dump, EXPORTS[file.name])
    if file.name == EDITOR:
        yield from editor_faults(dump)


def main(objdump, folder, *others):
    files = {Path(folder, name) for name in (EDITOR, *EXPORTS)} | {*Path(folder).glob("*.exe"), *map(Path, others)}
    report = [f"{file.name} {fault}" for file in sorted(files) for fault in faults(objdump, file)]
    sys.exit("\n".join(report) or 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
