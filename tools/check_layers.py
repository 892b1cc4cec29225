#!/usr/bin/env python3
"""Fails when a file below src/ includes against the order of src/layers.txt, or when Lua's C API
is used outside the binding."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
LAYERS = [line for line in (SRC / "layers.txt").read_text().splitlines() if line and line[0] != "#"]
BINDING_INTERNALS = re.compile(r"lua\.hpp|engine/script/(?!lua_state\.h|lua_value\.h)")
# The C functions made for Inline descriptions, which the describing file compiles.
FOR_DESCRIPTIONS = "engine/script/inline.h"


def rank(path):
    """A path's place among the layers; what lies in none, as main.cpp does, is above all."""
    return next((i for i, layer in enumerate(LAYERS) if path.startswith(layer + "/")), len(LAYERS))


def faults(path):
    name = path.relative_to(SRC).as_posix()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not (include := re.match(r'#include (["<])(.*)[">]', line)):
            continue
        if include[1] == '"' and rank(include[2]) > rank(name):
            yield f"src/{name}:{number}: {include[2]} lies in a higher layer"
        described = include[2] == FOR_DESCRIPTIONS and path.name == "bindings.cpp"
        if BINDING_INTERNALS.match(include[2]) and not name.startswith("engine/script/") and not described:
            yield f"src/{name}:{number}: {include[2]} is private to engine/script"


found = [fault for path in sorted(SRC.rglob("*")) if path.suffix in (".h", ".cpp") for fault in faults(path)]
sys.exit("\n".join(found) or None)
