"""scripts/check_levels passes a tree whose includes point downward, and names the line that breaks the rule."""

import subprocess
import sys
import tempfile
from pathlib import Path

checker = Path(__file__).parents[2] / "scripts/check_levels"

# A pixel routine, the document over it, its notify header, and two windows that call each other.
sound = {
    "common/pixels/view.h": "",
    "app/imageops/color/tint.h": '#include "common/pixels/view.h"\n',
    "app/imageops/color/tint.cpp": '#include "app/imageops/color/tint.h"\n',
    "app/shell/document/notify.h": "",
    "app/shell/document/store.h": '#include "app/imageops/color/tint.h"\n',
    "app/shell/document/store.cpp": '#include "app/shell/document/store.h"\n#include "app/shell/document/notify.h"\n',
    "app/shell/view/pane.cpp": '#include "app/shell/view/pane.h"\n#include "app/shell/frame/main.h"\n',
    "app/shell/view/pane.h": "",
    "app/shell/frame/main.h": "",
    "app/shell/frame/main.cpp": '#include "app/shell/view/pane.h"\n#include "app/shell/document/notify.h"\n',
}

# Each fault, added to the sound tree, and the start of what the check must print for it.
faults = [
    ("pixels that include state",
     {"app/imageops/color/tint.cpp": '#include "app/imageops/color/tint.h"\n#include "app/shell/document/store.h"\n'},
     ["app/imageops/color/tint.cpp:2: a pixels file includes app/shell/document/store.h"]),
    ("state that includes a window",
     {"app/shell/document/store.cpp": '#include "app/shell/document/store.h"\n\n#include "app/shell/view/pane.h"\n'},
     ["app/shell/document/store.cpp:3: a state file includes app/shell/view/pane.h"]),
    ("state modules in a circle",
     {"app/shell/document/history.h": '#include "app/shell/document/store.h"\n',
      "app/shell/document/store.cpp": '#include "app/shell/document/store.h"\n#include "app/shell/document/history.h"\n'},
     ["app/shell/document/history.h:1: includes app/shell/document/store.h, which closes a circle",
      "app/shell/document/store.cpp:2: includes app/shell/document/history.h, which closes a circle"]),
    ("pixel modules in a circle through a .cpp",
     {"app/imageops/color/shade.h": "",
      "app/imageops/color/shade.cpp": '#include "app/imageops/color/tint.h"\n',
      "app/imageops/color/tint.cpp": '#include "app/imageops/color/shade.h"\n'},
     ["app/imageops/color/shade.cpp:1: includes app/imageops/color/tint.h, which closes a circle",
      "app/imageops/color/tint.cpp:1: includes app/imageops/color/shade.h, which closes a circle"]),
    ("common that reaches into the editor",
     {"common/pixels/view.h": '#include "app/imageops/color/tint.h"\n'},
     ["common/pixels/view.h:1: app/imageops/color/tint.h is in the editor"]),
    ("a file of no kind",
     {"app/lost/thing.cpp": '#include "app/imageops/color/tint.h"\n'},
     ["app/lost/thing.cpp:1: app/lost/thing.cpp has no kind"]),
]


def run(tree):
    with tempfile.TemporaryDirectory() as root:
        for name, text in tree.items():
            (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / name).write_text(text)
        result = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
        return result.returncode, result.stdout.splitlines()


code, lines = run(sound)
assert code == 0 and not lines, f"the sound tree fails: {lines}"

for name, change, expected in faults:
    code, lines = run(sound | change)
    assert code == 1, f"{name}: passes"
    for start in expected:
        assert any(line.startswith(start) for line in lines), f"{name}: no '{start}' in {lines}"
    assert len(lines) == len(expected), f"{name}: more faults than one: {lines}"
