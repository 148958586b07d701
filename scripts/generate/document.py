#!/usr/bin/env python3
"""Joins plain texts into one document: document.py OUT.{wri,inc} IN.txt...

In a text an empty line ends a paragraph, and a paragraph that begins with "# " is a heading. A .wri file is written
as rich text, which the word processor knows by its contents; an .inc file is one string of a resource script.
"""

import re
import sys
from pathlib import Path

HEADING = "# "


def paragraphs(sources):
    text = "\n\n".join(source.read_text("ascii").strip() for source in sources)
    return [" ".join(paragraph.split()) for paragraph in text.split("\n\n")]


def rich_text(document):
    lines = [r"{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}"]
    for paragraph in document:
        style = r"\sb200\sa100\b\fs26" if paragraph.startswith(HEADING) else r"\sa100\fs20"
        text = re.sub(r"[\\{}]", r"\\\g<0>", paragraph.removeprefix(HEADING))
        lines.append(rf"\pard\plain{style} {text}\par")
    return "\r\n".join(lines + ["}"])


def resource_string(document):
    plain = [text.removeprefix(HEADING).upper() if text.startswith(HEADING) else text for text in document]
    escaped = [text.replace("\\", "\\\\").replace('"', '""') for text in plain]
    return '"' + r"\r\n\r\n".join(escaped) + '"\n'


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    target, *sources = map(Path, sys.argv[1:])
    write = {".wri": rich_text, ".inc": resource_string}[target.suffix]
    target.write_bytes(write(paragraphs(sources)).encode("ascii"))
