#!/usr/bin/env python3
"""Makes the data files of the program folder from their sources in data/.

    data_files.py SOURCES FOLDER    writes them below FOLDER
    data_files.py SOURCES           lists their paths, relative to the program folder

All numbers are stored little-endian. In every source a comment runs from a semicolon to the end of the line.
"""

import struct
import sys
from functools import partial
from pathlib import Path

import artwork
import stencil

PRESET_MAGIC = 63238
STENCIL_MAGIC = 150000
KERNEL_SIDE = 7
CATALOGUE_END = ["E", "", "NOTES: DO NOT CHANGE THIS FILE OR PROGRAM COULD BREAK DOWN"]


def read_lines(source):
    """The words of each line that has any."""
    lines = (line.partition(";")[0].split() for line in source.read_text().splitlines())
    return [words for words in lines if words]


def int32s(values):
    return b"".join(struct.pack("<i", int(value)) for value in values)


def settings_file(source):
    packed = b""
    for _name, kind, *values in read_lines(source):
        match kind.split(":"):
            case ["int32"]:
                packed += int32s(values)
            case ["byte"]:
                packed += bytes(map(int, values))
            case ["text", size]:
                packed += " ".join(values).encode("ascii").ljust(int(size), b"\0")
            case _:
                raise ValueError(f"{source}: unknown type {kind}")
    return packed


def catalogue_file(source):
    lines = ["S", *(f"#{name}#" for [name] in read_lines(source)), *CATALOGUE_END]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def stencil_rows(rows):
    """One byte a pixel, bottom row first, each row padded to four bytes."""
    return b"".join(bytes(row) + bytes(-len(row) % 4) for row in reversed(rows))


def pen_file(source):
    rows = stencil.draw(read_lines(source))
    return int32s([STENCIL_MAGIC, len(rows)]) + stencil_rows(rows)


def texture_file(source):
    rows = stencil.draw(read_lines(source))
    return int32s([STENCIL_MAGIC, len(rows[0]), len(rows)]) + stencil_rows(rows)


def picture_file(source):
    return artwork.bitmap_file(artwork.parse(source.read_text()))


def data_files(sources):
    """Yields each file's path with a function that makes its bytes."""
    yield "korvelt.cfg", partial(settings_file, sources / "settings.txt")
    yield "stop.kbm", partial(picture_file, sources / "stop.kbm.art")
    yield "Pen/Pen.cfg", partial(catalogue_file, sources / "pens/catalogue.txt")
    yield "AirBrush/AirBrush.cfg", partial(catalogue_file, sources / "textures/catalogue.txt")

    for name, *values in read_lines(sources / "presets.txt"):
        yield f"Pen/{name}.pmy", partial(int32s, [PRESET_MAGIC, *values])

    lines = iter(read_lines(sources / "filters.txt"))
    for name, _, divisor, _, bias in lines:
        kernel = [weight for _ in range(KERNEL_SIDE) for weight in next(lines)]
        yield f"Filters/{name}.flt", partial(int32s, [*kernel, divisor, bias])

    for source in sorted(sources.glob("pens/*.stencil")):
        yield f"Pen/{source.stem}.pdt", partial(pen_file, source)
    for source in sorted(sources.glob("textures/*.stencil")):
        yield f"AirBrush/{source.stem}.adt", partial(texture_file, source)


def main(sources, folder=None):
    for path, make in data_files(sources):
        if folder:
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_bytes(make())
        else:
            print(path)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
