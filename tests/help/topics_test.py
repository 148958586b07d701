"""Every topic that the editor opens is a page of its own in the help file: topics_test.py help.h korhelp.hlp"""

import re
import struct
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).parents[2] / "scripts/generate"))
from help_file import FILE_HEADER, directory, number_at, titles

header, data = Path(sys.argv[1]).read_text(), Path(sys.argv[2]).read_bytes()

enumerators = re.search(r"enum class HelpTopic \{(.*?)\}", header, re.DOTALL).group(1)
used = {int(number): name for name, number in re.findall(r"(\w+) = (\d+)", enumerators)}
assert len(used) == enumerators.count(","), "a topic has no number of its own"

table = number_at(data, directory(data)["|CTXOMAP"]) + FILE_HEADER.size
(count,) = struct.unpack_from("<H", data, table)
offsets = dict(struct.iter_unpack("<II", data[table + 2 : table + 2 + 8 * count]))
pages = {number: titles(data)[offset] for number, offset in offsets.items()}

missing = [name for number, name in used.items() if number not in pages]
assert not missing, f"the help file lacks {missing}"
assert len(set(pages.values())) == len(pages), "two numbers open the same page"
for number, title in {256: "Contents", 5000: "New image", 5606: "Color mask", 5501: "Color animation"}.items():
    assert pages[number].endswith(title), f"topic {number} opens '{pages[number]}'"
