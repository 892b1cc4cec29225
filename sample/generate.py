"""Adds what is tedious to write by hand to a copy of the sample's content: the plants, and the music."""
import json
import math
import pathlib
import random
import struct
import sys
import wave
import zlib

import figure

POND_X, POND_Z, POND_RADIUS = 9, 6, 4.5


def solid(mesh, material, position, scale, rotation=(0, 0, 0)):
    return {"name": mesh, "position": position, "scale": scale, "rotation": rotation,
            "MeshRenderer": {"sharedMesh": mesh, "sharedMaterials": [material]}}


def obstacle(thing):
    """Walkers go round it: the navigation mesh leaves it out."""
    thing["NavMeshArea"] = {"area": "Not Walkable"}
    return thing


def places(count, nearest, farthest):
    """Points on dry land, in a ring round the stone."""
    while count:
        angle, distance = random.uniform(0, math.tau), random.uniform(nearest, farthest)
        x, z = distance * math.sin(angle), distance * math.cos(angle)
        if math.hypot(x - POND_X, z - POND_Z) > POND_RADIUS + 0.7:
            count -= 1
            yield x, z


def plants():
    for x, z in places(44, 15, 34):
        size = random.uniform(2.6, 4.2)
        yield obstacle(solid("Cylinder", "bark.mat", [x, 1.2, z], [0.45, 1.2, 0.45]))
        yield solid("Sphere", "leaves.mat", [x, 1.8 + size / 2, z], [size, size * 1.1, size])
    for x, z in places(130, 5.4, 15):
        for turn in range(0, 360, 120):
            yield solid("Cube", "grass.mat", [x, 0, z], [0.07, random.uniform(0.7, 1.3), 0.02], [20, turn + x * 50, 0])


def write_music(path, rate=22050, beat=0.75):
    """A slow pentatonic round of plucked notes."""
    notes = [220 * 2 ** (step / 12) for step in (0, 7, 12, 14, 16, 14, 9, 7, 4, 9, 12, 16, 19, 16, 14, 7)]
    samples = [0.0] * int(len(notes) * beat * rate)
    for index, hertz in enumerate(notes):
        for n in range(2 * rate):
            t = n / rate
            loudness = 0.25 * min(t * 80, 1) * math.exp(-3 * t)
            samples[(int(index * beat * rate) + n) % len(samples)] += loudness * math.sin(math.tau * hertz * t)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(int(sample * 32767) for sample in samples)))


def write_plain(path, colour, size=4):
    """A picture of one colour, as RGBA bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes(colour) * size for _ in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


content = pathlib.Path(sys.argv[1])
random.seed(7)
(content / "meadow/plants.tpl").write_text(json.dumps({"children": list(plants())}))
write_music(content / "sound/round.wav")
write_plain(content / "gui/white.png", (255, 255, 255, 255))  # the plain sprite that bars and panels tint
# What the loading screen shows behind a film until its first frame: the boot screens' own dark blue.
write_plain(content / "package/img_loginMP4_load.png", (0x16, 0x22, 0x2E, 0xFF), 16)
figure.write_figure(content / "figure")
