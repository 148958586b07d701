#!/usr/bin/env python3
"""Draws text pixel art as a bitmap, an icon or a cursor: artwork.py IN.art OUT.{bmp,ico,cur}

A source is a list of frames, each a block of rows with one character a pixel:

    ; A comment runs from a semicolon to the end of the line.
    size 32 32      every frame is padded to this size, to the right and below (default: as drawn)
    margin 2        every frame first gets this many transparent pixels on each side (default: 0)
    width 960       .bmp: the whole strip is padded to this width (default: that of its frames)
    hotspot 1 14    .cur: the pixel that points (default: 0 0)

    frame arrow     starts a frame; the name is for the reader
    ..##..
    .#YY#.
    #YYYY#

The pixels, in the order of the standard Windows palette:

    #  black        r  dark red    g  dark green   y  olive    b  dark blue   m  purple    c  teal   -  light grey
    +  dark grey    R  red         G  green        Y  yellow   B  blue        M  magenta   C  cyan   W  white
    .  transparent (light grey in a bitmap)        ~  inverts the screen (cursors and icons)

A bitmap has 4 bits a pixel and its frames side by side. An icon has one image for each frame, and so has a cursor,
which is monochrome when it uses only black and white.
"""

import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

COLORS = {
    "#": 0x000000, "r": 0x800000, "g": 0x008000, "y": 0x808000,
    "b": 0x000080, "m": 0x800080, "c": 0x008080, "-": 0xC0C0C0,
    "+": 0x808080, "R": 0xFF0000, "G": 0x00FF00, "Y": 0xFFFF00,
    "B": 0x0000FF, "M": 0xFF00FF, "C": 0x00FFFF, "W": 0xFFFFFF,
}
BLACK, WHITE, FACE, TRANSPARENT, INVERT = "#", "W", "-", ".", "~"
ALL_COLORS = "".join(COLORS)
MONOCHROME = BLACK + WHITE
ICON, CURSOR = 1, 2


@dataclass
class Artwork:
    frames: list = field(default_factory=list)  # Each is a list of equally long rows, top first.
    settings: dict = field(default_factory=dict)


def padded(rows, width, height):
    if len(rows[0]) > width or len(rows) > height:
        raise ValueError(f"a drawing of {len(rows[0])} x {len(rows)} does not fit into {width} x {height}")
    return [row.ljust(width, TRANSPARENT) for row in rows + [""] * (height - len(rows))]


def with_margin(rows, margin):
    rows = [TRANSPARENT * margin + row + TRANSPARENT * margin for row in rows]
    blank = [TRANSPARENT * len(rows[0])] * margin
    return blank + rows + blank


def parse(text):
    art = Artwork()
    for number, line in enumerate(text.splitlines(), 1):
        match line.partition(";")[0].split():
            case []:
                pass
            case ["frame", *_]:
                art.frames.append([])
            case [("size" | "margin" | "width" | "hotspot") as name, *values]:
                art.settings[name] = [int(value) for value in values]
            case [row] if art.frames and set(row) <= set(ALL_COLORS + TRANSPARENT + INVERT):
                frame = art.frames[-1]
                if frame and len(row) != len(frame[0]):
                    raise ValueError(f"line {number} has {len(row)} pixels, not {len(frame[0])}")
                frame.append(row)
            case _:
                raise ValueError(f"line {number} is neither a setting nor a row of a frame")
    if not art.frames or not all(art.frames):
        raise ValueError("a frame is missing or empty")

    if "margin" in art.settings:
        art.frames = [with_margin(frame, *art.settings["margin"]) for frame in art.frames]
    if "size" in art.settings:
        art.frames = [padded(frame, *art.settings["size"]) for frame in art.frames]
    return art


def pack_rows(rows, bits):
    """Rows of palette indices as a DIB stores them: bottom first, each padded to 32 bits."""
    packed = b""
    for row in reversed(rows):
        digits = "".join(format(index, f"0{bits}b") for index in row)
        digits += "0" * (-len(digits) % 32)
        packed += int(digits, 2).to_bytes(len(digits) // 8, "big")
    return packed


def dib(rows, palette, mask=None):
    """A packed DIB. With a mask it is an icon's image, whose header counts the rows of both."""
    bits = (len(palette) - 1).bit_length()
    pixels = pack_rows([[palette.index(pixel) for pixel in row] for row in rows], bits)
    height = len(rows)
    if mask:
        pixels += pack_rows(mask, 1)
        height *= 2
    header = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), height, 1, bits, 0, len(pixels), 0, 0, 0, 0)
    return header + b"".join(struct.pack("<I", COLORS[color]) for color in palette) + pixels


def bitmap_file(art):
    height = max(len(frame) for frame in art.frames)
    frames = [padded(frame, len(frame[0]), height) for frame in art.frames]
    strip = ["".join(parts) for parts in zip(*frames)]
    if "width" in art.settings:
        strip = padded(strip, *art.settings["width"], height)
    image = dib([row.replace(TRANSPARENT, FACE) for row in strip], ALL_COLORS)
    return struct.pack("<2sIII", b"BM", 14 + len(image), 0, 14 + 40 + 4 * len(ALL_COLORS)) + image


def icon_file(art, kind):
    """Icons and cursors differ only in two fields of each directory entry."""
    directory = struct.pack("<HHH", 0, kind, len(art.frames))
    images = b""
    for frame in art.frames:
        mask = [[int(pixel in (TRANSPARENT, INVERT)) for pixel in row] for row in frame]
        rows = [row.replace(TRANSPARENT, BLACK).replace(INVERT, WHITE) for row in frame]
        palette = MONOCHROME if kind == CURSOR and set("".join(rows)) <= set(MONOCHROME) else ALL_COLORS
        image = dib(rows, palette, mask)
        planes_and_bits = (1, 4)
        fields = art.settings.get("hotspot", (0, 0)) if kind == CURSOR else planes_and_bits
        offset = 6 + 16 * len(art.frames) + len(images)
        directory += struct.pack("<BBBBHHII", len(rows[0]), len(rows), len(palette), 0, *fields, len(image), offset)
        images += image
    return directory + images


def main(source, target):
    try:
        art = parse(source.read_text())
        kind = {".bmp": None, ".ico": ICON, ".cur": CURSOR}[target.suffix]
        target.write_bytes(icon_file(art, kind) if kind else bitmap_file(art))
    except ValueError as error:
        sys.exit(f"{source}: error: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
