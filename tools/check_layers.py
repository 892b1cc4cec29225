#!/usr/bin/env python3
"""Fails when a file below src/ includes against the order of src/layers.txt, or when Lua's C API
is used outside the binding. A layer may list its rooms, indented below it and lowest first: then a
file of the layer includes only from its own room and the rooms above it, and every file of the
layer lies in a listed room. Prints the rooms of each layer that has them."""
import re
import sys
from pathlib import Path

# The tree to check: the project's own, or the one that follows --src.
SRC = Path(sys.argv[2]) if sys.argv[1:2] == ["--src"] else Path(__file__).resolve().parent.parent / "src"
BINDING_INTERNALS = re.compile(r"lua\.hpp|engine/script/(?!lua_state\.h|lua_value\.h)")
# The C functions made for Inline descriptions, which the describing file compiles.
FOR_DESCRIPTIONS = "engine/script/inline.h"


def read_layers(text):
    """The layers in order, each with its rooms in order; a room is written indented, in full."""
    layers = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip()[0] == "#":
            continue
        name = line.strip()
        if line[0] != " ":
            layers.append((name, []))
        elif not layers or not name.startswith(layers[-1][0] + "/"):
            sys.exit(f"src/layers.txt:{number}: the room {name} is not listed below its own layer")
        else:
            layers[-1][1].append(name)
    return layers


LAYERS = read_layers((SRC / "layers.txt").read_text())


def place(path):
    """A path's layer and room; what lies in no layer, as main.cpp does, is above all. A file of a
    layer with rooms that lies in none of them has no room (None)."""
    for i, (layer, rooms) in enumerate(LAYERS):
        if path.startswith(layer + "/"):
            if not rooms:
                return i, 0
            return i, next((j for j, room in enumerate(rooms) if path.startswith(room + "/")), None)
    return len(LAYERS), 0


def faults(path):
    name = path.relative_to(SRC).as_posix()
    layer, room = place(name)
    if room is None:
        yield f"src/{name}: lies in no room of {LAYERS[layer][0]} that src/layers.txt lists"
        return
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not (include := re.match(r'#include (["<])(.*)[">]', line)):
            continue
        if include[1] == '"':
            other_layer, other_room = place(include[2])
            if other_layer > layer:
                yield f"src/{name}:{number}: {include[2]} lies in a higher layer"
            elif other_layer == layer and other_room is not None and other_room > room:
                yield f"src/{name}:{number}: {include[2]} lies in a higher room of {LAYERS[layer][0]}"
        described = include[2] == FOR_DESCRIPTIONS and path.name == "bindings.cpp"
        if BINDING_INTERNALS.match(include[2]) and not name.startswith("engine/script/") and not described:
            yield f"src/{name}:{number}: {include[2]} is private to engine/script"


for layer, rooms in LAYERS:
    if rooms:
        print(f"{layer}: " + " < ".join(room.removeprefix(layer + "/") for room in rooms), flush=True)
found = [fault for path in sorted(SRC.rglob("*")) if path.suffix in (".h", ".cpp") for fault in faults(path)]
sys.exit("\n".join(found) or None)
