#!/usr/bin/env python3
"""Builds a Windows help file with numbered topics: help_file.py OUT.hlp IN.but...

Halibut writes the file, but numbers no topic. So a table of numbers is appended: 256 for the first page, and for each
section whose keyword is a number, that number.

A help file is an archive of internal files, which its directory, a B-tree, finds by name.
"""

import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

CONTENTS_TOPIC = 256
DIRECTORY_FIELD, FILE_SIZE_FIELD = 4, 12
FILE_HEADER = struct.Struct("<IIB")  # size with this header, size without it, flags
TREE_HEADER = struct.Struct("<4xH20xH4xH4x")  # page size, root page, levels
INDEX_HEADER = struct.Struct("<4xH")  # first child page
LEAF_HEADER = struct.Struct("<2xH2xh")  # entries, next leaf or -1
NUMBER = struct.Struct("<I")


def number_at(data, place):
    return NUMBER.unpack_from(data, place)[0]


def text_at(data, place):
    return data[place : data.index(0, place)].decode("cp1252")


def leaves(data, internal_file):
    """For each leaf of a B-tree, in order: where its entries start and how many there are."""
    page_size, page, levels = TREE_HEADER.unpack_from(data, internal_file + FILE_HEADER.size)
    pages = internal_file + FILE_HEADER.size + TREE_HEADER.size
    for _ in range(levels - 1):
        (page,) = INDEX_HEADER.unpack_from(data, pages + page * page_size)
    while page >= 0:
        start = pages + page * page_size
        count, page = LEAF_HEADER.unpack_from(data, start)
        yield start + LEAF_HEADER.size, count


def directory(data):
    """For each internal file's name, the place of the field that says where the file is."""
    fields = {}
    for place, count in leaves(data, number_at(data, DIRECTORY_FIELD)):
        for _ in range(count):
            name = text_at(data, place)
            fields[name] = place + len(name) + 1
            place = fields[name] + NUMBER.size
    return fields


def titles(data):
    """For each topic's offset, its title, in the order of the topics."""
    found = {}
    for place, count in leaves(data, number_at(data, directory(data)["|TTLBTREE"])):
        for _ in range(count):
            title = found[number_at(data, place)] = text_at(data, place + NUMBER.size)
            place += NUMBER.size + len(title) + 1
    return found


def topic_offsets(data, markup):
    # Halibut writes one topic for the first page and one for each heading.
    keywords = [str(CONTENTS_TOPIC)] + re.findall(r"^\\[CH]\{(.*?)\}", markup, re.MULTILINE)
    return {int(word): offset for word, offset in zip(keywords, titles(data), strict=True) if word.isdigit()}


def append_topic_table(data, offsets):
    table = struct.pack("<H", len(offsets)) + b"".join(struct.pack("<II", *pair) for pair in sorted(offsets.items()))
    NUMBER.pack_into(data, directory(data)["|CTXOMAP"], len(data))
    data += FILE_HEADER.pack(FILE_HEADER.size + len(table), len(table), 0) + table
    NUMBER.pack_into(data, FILE_SIZE_FIELD, len(data))


def main(target, *sources):
    with tempfile.TemporaryDirectory() as folder:
        output = subprocess.run(["halibut", f"--winhelp={target.name}", *(source.resolve() for source in sources)],
                                cwd=folder, capture_output=True, text=True)
        if output.returncode or output.stderr:
            sys.exit(output.stderr)
        data = bytearray(Path(folder, target.name).read_bytes())
    append_topic_table(data, topic_offsets(data, "".join(source.read_text() for source in sources)))
    target.write_bytes(data)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
