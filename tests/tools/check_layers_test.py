#!/usr/bin/env python3
"""The layer check keeps the order of a layer's rooms as it keeps the order of layers."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
LAYERS = "core\nworld\n  world/registry\n  world/entity\n  world/manager\nboot\n"


def check(files, layers=LAYERS):
    """Runs the check on a tree of the given files; returns its exit code, output and errors."""
    with tempfile.TemporaryDirectory() as root:
        src = Path(root)
        (src / "layers.txt").write_text(layers)
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        run = subprocess.run([sys.executable, TOOL, "--src", src], capture_output=True, text=True, check=False)
        return run.returncode, run.stdout, run.stderr


class Rooms(unittest.TestCase):
    def test_a_room_includes_from_itself_and_the_rooms_before_it(self):
        code, out, err = check({
            "world/manager/manager.cpp": '#include "world/entity/entity.h"\n#include "world/registry/registry.h"\n',
            "world/entity/entity.cpp": '#include "world/entity/entity.h"\n#include "core/log.h"\n',
            "world/registry/registry.h": "",
        })
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out, "world: registry < entity < manager\n")

    def test_what_breaks_the_order_is_named(self):
        for files, fault in [
            ({"world/registry/registry.cpp": '#include "world/entity/entity.h"\n'},
             "src/world/registry/registry.cpp:1: world/entity/entity.h lies in a higher room of world"),
            ({"world/entity/entity.cpp": '\n#include "world/manager/manager.h"\n'},
             "src/world/entity/entity.cpp:2: world/manager/manager.h lies in a higher room of world"),
            ({"world/queries/query.cpp": ""},
             "src/world/queries/query.cpp: lies in no room of world that src/layers.txt lists"),
            ({"world/manager/manager.cpp": '#include "boot/boot.h"\n'},
             "src/world/manager/manager.cpp:1: boot/boot.h lies in a higher layer"),
            ({"core/log.cpp": '#include "world/registry/registry.h"\n'},
             "src/core/log.cpp:1: world/registry/registry.h lies in a higher layer"),
        ]:
            with self.subTest(fault=fault):
                code, _, err = check(files)
                self.assertEqual((code, err.strip()), (1, fault))

    def test_a_room_stands_below_its_own_layer(self):
        code, _, err = check({}, layers="core\n  world/entity\nworld\n")
        self.assertEqual((code, err.strip()), (1, "src/layers.txt:2: the room world/entity is not listed below its own layer"))


if __name__ == "__main__":
    unittest.main()
