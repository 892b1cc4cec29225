"""A rigged figure of 60 bones: a skeleton with idle, walk, run and attack clips, body, face and hair skins
(each also "_low"), a sword, a controller and an override of it. Written as an artist's tool would
write glTF: right-handed, facing +z, in metres."""
import json
import math
import struct

SEGMENTS, LOW_SEGMENTS = 12, 6


def quat(axis, degrees):
    half = math.radians(degrees) / 2
    length = math.sqrt(sum(c * c for c in axis))
    return tuple(c / length * math.sin(half) for c in axis) + (math.cos(half),)


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


IDENTITY = (0.0, 0.0, 0.0, 1.0)


def skeleton():
    """(name, parent, world position) in the bind pose, parents first. Every bone's rotation is none."""
    bones = [("Hips", None, (0, 1.0, 0)), ("Spine", "Hips", (0, 1.1, 0)), ("Spine1", "Spine", (0, 1.25, 0)),
             ("Spine2", "Spine1", (0, 1.4, 0)), ("Neck", "Spine2", (0, 1.55, 0)), ("Head", "Neck", (0, 1.65, 0)),
             ("HeadTop", "Head", (0, 1.92, 0)), ("Jaw", "Head", (0, 1.62, 0.08)),
             ("Eye_L", "Head", (0.05, 1.74, 0.1)), ("Eye_R", "Head", (-0.05, 1.74, 0.1)),
             ("Hair1", "Head", (0, 1.85, -0.1)), ("Hair2", "Hair1", (0, 1.7, -0.16)), ("Hair3", "Hair2", (0, 1.52, -0.18))]
    for side, s in (("L", 1), ("R", -1)):
        bones += [(f"Shoulder_{side}", "Spine2", (0.08 * s, 1.5, 0)), (f"UpperArm_{side}", f"Shoulder_{side}", (0.2 * s, 1.5, 0)),
                  (f"LowerArm_{side}", f"UpperArm_{side}", (0.46 * s, 1.5, 0)), (f"Hand_{side}", f"LowerArm_{side}", (0.7 * s, 1.5, 0))]
        for finger, (dz, dy) in zip(("Thumb", "Index", "Middle", "Ring", "Pinky"),
                                    ((0.04, -0.02), (0.03, 0), (0.01, 0), (-0.01, 0), (-0.03, 0))):
            parent = f"Hand_{side}"
            for joint in range(1, 4):
                name = f"{finger}{joint}_{side}"
                bones.append((name, parent, ((0.78 + 0.03 * joint) * s, 1.5 + dy, dz)))
                parent = name
    bones.append(("Weapon_R", "Hand_R", (-0.76, 1.5, 0)))
    for side, s in (("L", 1), ("R", -1)):
        bones += [(f"UpperLeg_{side}", "Hips", (0.1 * s, 0.95, 0)), (f"LowerLeg_{side}", f"UpperLeg_{side}", (0.1 * s, 0.52, 0)),
                  (f"Foot_{side}", f"LowerLeg_{side}", (0.1 * s, 0.08, 0)), (f"Toe_{side}", f"Foot_{side}", (0.1 * s, 0.03, 0.13))]
    return bones


BONES = skeleton()
INDEX = {name: i for i, (name, _, _) in enumerate(BONES)}
PLACE = {name: position for name, _, position in BONES}
PARENT = {name: parent for name, parent, _ in BONES}


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(sum(x * x for x in a)) or 1
    return scale(a, 1 / length)


class Shape:
    """Vertices with one or two bones each, and triangles that face outward."""

    def __init__(self):
        self.positions, self.normals, self.joints, self.weights, self.indices = [], [], [], [], []

    def vertex(self, position, normal, bones):
        self.positions.append(position)
        self.normals.append(norm(normal))
        pairs = (list(bones.items()) + [("Hips", 0.0)] * 4)[:4]
        self.joints.append(tuple(INDEX[name] for name, _ in pairs))
        self.weights.append(tuple(weight for _, weight in pairs))
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        pa, pb, pc = (self.positions[i] for i in (a, b, c))
        outward = add(add(self.normals[a], self.normals[b]), self.normals[c])
        facing = sum(x * y for x, y in zip(cross(sub(pb, pa), sub(pc, pa)), outward))
        self.indices += [a, b, c] if facing >= 0 else [a, c, b]

    def tube(self, bone, start, end, radius, segments, end_radius=None, blend=True):
        """Round the line from start to end; the first quarter blends with the parent bone."""
        axis = norm(sub(end, start))
        side = norm(cross(axis, (0, 0, 1) if abs(axis[2]) < 0.9 else (1, 0, 0)))
        up = cross(axis, side)
        rings = 5
        first = len(self.positions)
        for ring in range(rings):
            t = ring / (rings - 1)
            centre = add(start, scale(sub(end, start), t))
            r = radius + ((end_radius if end_radius is not None else radius) - radius) * t
            parent = PARENT[bone]
            share = min(1.0, 0.5 + 2 * t) if blend and parent else 1.0
            bones = {bone: share} if share >= 1 else {bone: share, parent: 1 - share}
            for j in range(segments):
                angle = 2 * math.pi * j / segments
                out = add(scale(side, math.cos(angle)), scale(up, math.sin(angle)))
                self.vertex(add(centre, scale(out, r)), out, bones)
        for ring in range(rings - 1):
            for j in range(segments):
                a = first + ring * segments + j
                b = first + ring * segments + (j + 1) % segments
                self.triangle(a, b, b + segments)
                self.triangle(a, b + segments, a + segments)
        for cap, ring in ((start, 0), (end, rings - 1)):
            centre = self.vertex(cap, scale(axis, -1 if ring == 0 else 1), {bone: 1.0})
            for j in range(segments):
                self.triangle(centre, first + ring * segments + j, first + ring * segments + (j + 1) % segments)

    def ball(self, bone, centre, radii, segments, bones=None):
        rows = max(3, segments // 2)
        first = len(self.positions)
        for row in range(rows + 1):
            lat = math.pi * row / rows - math.pi / 2
            for j in range(segments):
                lon = 2 * math.pi * j / segments
                out = (math.cos(lat) * math.cos(lon), math.sin(lat), math.cos(lat) * math.sin(lon))
                self.vertex(add(centre, tuple(o * r for o, r in zip(out, radii))), out, bones or {bone: 1.0})
        for row in range(rows):
            for j in range(segments):
                a = first + row * segments + j
                b = first + row * segments + (j + 1) % segments
                self.triangle(a, b, b + segments)
                self.triangle(a, b + segments, a + segments)


def body(segments):
    shape = Shape()
    shape.tube("Hips", (0, 0.9, 0), PLACE["Spine"], 0.17, segments, blend=False)
    shape.tube("Spine", PLACE["Spine"], PLACE["Spine1"], 0.17, segments)
    shape.tube("Spine1", PLACE["Spine1"], PLACE["Spine2"], 0.18, segments)
    shape.tube("Spine2", PLACE["Spine2"], PLACE["Neck"], 0.2, segments, 0.12)
    shape.tube("Neck", PLACE["Neck"], PLACE["Head"], 0.06, segments)
    for side in "LR":
        shape.tube(f"Shoulder_{side}", PLACE[f"Shoulder_{side}"], PLACE[f"UpperArm_{side}"], 0.07, segments)
        shape.tube(f"UpperArm_{side}", PLACE[f"UpperArm_{side}"], PLACE[f"LowerArm_{side}"], 0.06, segments)
        shape.tube(f"LowerArm_{side}", PLACE[f"LowerArm_{side}"], PLACE[f"Hand_{side}"], 0.05, segments, 0.04)
        shape.ball(f"Hand_{side}", add(PLACE[f"Hand_{side}"], (0.05 if side == "L" else -0.05, 0, 0)), (0.07, 0.03, 0.05), segments)
        shape.tube(f"UpperLeg_{side}", PLACE[f"UpperLeg_{side}"], PLACE[f"LowerLeg_{side}"], 0.09, segments, 0.07)
        shape.tube(f"LowerLeg_{side}", PLACE[f"LowerLeg_{side}"], PLACE[f"Foot_{side}"], 0.065, segments, 0.05)
        shape.ball(f"Foot_{side}", add(PLACE[f"Foot_{side}"], (0, -0.03, 0.05)), (0.06, 0.04, 0.12), segments)
    return shape


def face(segments):
    shape = Shape()
    shape.ball("Head", (0, 1.76, 0), (0.13, 0.15, 0.13), segments)
    shape.ball("Jaw", add(PLACE["Jaw"], (0, 0, 0.02)), (0.07, 0.04, 0.06), segments)
    for side in "LR":
        shape.ball(f"Eye_{side}", PLACE[f"Eye_{side}"], (0.025, 0.025, 0.02), segments)
    return shape


def hair(segments):
    shape = Shape()
    shape.ball("Head", (0, 1.82, -0.035), (0.135, 0.11, 0.13), segments)
    shape.tube("Hair1", PLACE["Hair1"], PLACE["Hair2"], 0.05, segments)
    shape.tube("Hair2", PLACE["Hair2"], PLACE["Hair3"], 0.045, segments, 0.03)
    return shape


def sword(segments):
    shape = Shape()
    shape.tube("Hips", (0, -0.08, 0), (0, 0.04, 0), 0.02, segments, blend=False)  # the grip, round the origin
    shape.tube("Hips", (0, 0.04, 0), (0, 0.06, 0), 0.07, segments, blend=False)
    shape.tube("Hips", (0, 0.06, 0), (0, 0.75, 0), 0.025, segments, 0.005, blend=False)
    return shape


class Glb:
    """One binary glTF file, filled accessor by accessor."""

    def __init__(self):
        self.data, self.views, self.accessors = bytearray(), [], []

    def accessor(self, fmt, values, kind, component, extra=None):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        for value in values:
            self.data += struct.pack("<" + fmt, *(value if isinstance(value, tuple) else (value,)))
        self.views.append({"buffer": 0, "byteOffset": offset, "byteLength": len(self.data) - offset})
        self.accessors.append(dict({"bufferView": len(self.views) - 1, "componentType": component, "count": len(values),
                                    "type": kind}, **(extra or {})))
        return len(self.accessors) - 1

    def write(self, path, document):
        document.update({"asset": {"version": "2.0", "generator": "sample/figure.py"},
                         "buffers": [{"byteLength": len(self.data)}], "bufferViews": self.views, "accessors": self.accessors})
        text = json.dumps(document).encode()
        text += b" " * (-len(text) % 4)
        data = bytes(self.data) + b"\0" * (-len(self.data) % 4)
        body = struct.pack("<I", len(text)) + b"JSON" + text + struct.pack("<I", len(data)) + b"BIN\0" + data
        path.write_bytes(b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body)


def skeleton_nodes():
    nodes = []
    for name, parent, position in BONES:
        local = sub(position, PLACE[parent]) if parent else position
        nodes.append({"name": name, "translation": list(local)})
    for i, (_, parent, _) in enumerate(BONES):
        if parent:
            nodes[INDEX[parent]].setdefault("children", []).append(i)
    return nodes


def skinned_file(path, name, shape, color):
    glb = Glb()
    nodes = skeleton_nodes()
    binds = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -p[0], -p[1], -p[2], 1) for _, _, p in BONES]
    lows = [min(p[i] for p in shape.positions) for i in range(3)]
    highs = [max(p[i] for p in shape.positions) for i in range(3)]
    primitive = {"attributes": {
        "POSITION": glb.accessor("fff", shape.positions, "VEC3", 5126, {"min": lows, "max": highs}),
        "NORMAL": glb.accessor("fff", shape.normals, "VEC3", 5126),
        "JOINTS_0": glb.accessor("HHHH", shape.joints, "VEC4", 5123),
        "WEIGHTS_0": glb.accessor("ffff", shape.weights, "VEC4", 5126)},
        "indices": glb.accessor("I", shape.indices, "SCALAR", 5125), "material": 0}
    nodes.append({"name": name, "mesh": 0, "skin": 0})
    glb.write(path, {
        "scenes": [{"nodes": [0, len(nodes) - 1]}],
        "nodes": nodes, "meshes": [{"name": name, "primitives": [primitive]}],
        "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": color, "metallicFactor": 0}}],
        "skins": [{"name": "figure", "joints": list(range(len(BONES))), "skeleton": 0,
                   "inverseBindMatrices": glb.accessor("f" * 16, binds, "MAT4", 5126)}]})


def rigid_file(path, name, shape, color):
    glb = Glb()
    primitive = {"attributes": {"POSITION": glb.accessor("fff", shape.positions, "VEC3", 5126),
                                "NORMAL": glb.accessor("fff", shape.normals, "VEC3", 5126)},
                 "indices": glb.accessor("I", shape.indices, "SCALAR", 5125), "material": 0}
    glb.write(path, {"scenes": [{"nodes": [0]}], "nodes": [{"name": name, "mesh": 0}],
                     "meshes": [{"name": name, "primitives": [primitive]}],
                     "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": color, "metallicFactor": 0}}]})


# Arms hang from the T-pose by this much.
ARMS_DOWN = 72


def arm_pose(side, swing, bend, lift=0):
    s = 1 if side == "L" else -1
    return {f"UpperArm_{side}": qmul(quat((1, 0, 0), swing), quat((0, 0, 1), -s * (ARMS_DOWN - lift))),
            f"LowerArm_{side}": quat((0, 1, 0), s * bend)}


def gait(t, stride, knee, arm_swing, elbow, lean, bob):
    """A step cycle at t from 0 to 1: the left leg forward at 0."""
    phase = 2 * math.pi * t
    pose = {"UpperLeg_L": quat((1, 0, 0), -stride * math.sin(phase)), "UpperLeg_R": quat((1, 0, 0), stride * math.sin(phase)),
            "LowerLeg_L": quat((1, 0, 0), knee * max(0, -math.cos(phase))), "LowerLeg_R": quat((1, 0, 0), knee * max(0, math.cos(phase))),
            "Spine1": quat((1, 0, 0), lean), "Spine": quat((0, 1, 0), 6 * math.sin(phase))}
    pose.update(arm_pose("L", arm_swing * math.sin(phase), elbow))
    pose.update(arm_pose("R", -arm_swing * math.sin(phase), elbow))
    return pose, (0, 1.0 + bob * abs(math.cos(phase)), 0)


def idle(t):
    phase = 2 * math.pi * t
    pose = {"Spine1": quat((1, 0, 0), 2 * math.sin(phase)), "Head": quat((0, 1, 0), 5 * math.sin(phase))}
    pose.update(arm_pose("L", 3 * math.sin(phase), 10))
    pose.update(arm_pose("R", -3 * math.sin(phase), 10))
    return pose, (0, 1.0 - 0.01 * math.sin(phase), 0)


def attack(t):
    raise_up = math.sin(math.pi * min(t / 0.5, 1)) if t < 0.5 else 0
    cut = min(max((t - 0.3) / 0.3, 0), 1)
    pose = {"Spine1": quat((0, 1, 0), -25 * raise_up + 30 * cut * (1 - cut) * 4)}
    pose.update(arm_pose("L", 0, 20))
    pose.update(arm_pose("R", -120 * raise_up + 60 * cut, 40 * raise_up, 20 * raise_up))
    return pose, (0, 1.0, 0)


CLIPS = {
    "idle": (2.0, idle, "Loop", []),
    "walk": (1.0, lambda t: gait(t, 28, 45, 25, 15, 3, 0.03), "Loop", []),
    "run": (0.6, lambda t: gait(t, 50, 90, 50, 80, 14, 0.07), "Loop", []),
    "attack": (0.8, attack, "Once", [{"time": 0.45, "functionName": "Hit"}]),
}
KEYS_A_SECOND = 20


def skeleton_file(path, prefix=""):
    """The skeleton and its clips; `prefix` goes before each clip's name."""
    glb = Glb()
    animations = []
    for clip, (length, pose_at, wrap, events) in CLIPS.items():
        count = int(length * KEYS_A_SECOND) + 1
        times = [length * k / (count - 1) for k in range(count)]
        poses = [pose_at(time / length) for time in times]
        moved = sorted({bone for pose, _ in poses for bone in pose})
        samplers, channels = [], []
        time_accessor = glb.accessor("f", times, "SCALAR", 5126, {"min": [0], "max": [length]})
        for bone in moved:
            values = [pose.get(bone, IDENTITY) for pose, _ in poses]
            samplers.append({"input": time_accessor, "output": glb.accessor("ffff", values, "VEC4", 5126)})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": INDEX[bone], "path": "rotation"}})
        samplers.append({"input": time_accessor, "output": glb.accessor("fff", [hips for _, hips in poses], "VEC3", 5126)})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": INDEX["Hips"], "path": "translation"}})
        animations.append({"name": prefix + clip, "samplers": samplers, "channels": channels,
                           "extras": {"frameRate": KEYS_A_SECOND, "wrapMode": wrap, "events": events}})
    glb.write(path, {"scenes": [{"nodes": [0]}], "nodes": skeleton_nodes(), "animations": animations})


def controller():
    return {
        "parameters": [{"name": "move", "type": "Int"}, {"name": "attack", "type": "Trigger"}],
        "defaultState": "idle",
        # "stand" is the rest pose that interface stages fall back to; it leaves like "idle".
        "states": [{"name": name, "clip": f"figure.glb#{name}"} for name in CLIPS]
        + [{"name": "stand", "clip": "figure.glb#idle"}],
        "transitions": [
            {"from": "idle", "to": "walk", "duration": 0.12, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 1}]},
            {"from": "idle", "to": "run", "duration": 0.12, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 2}]},
            {"from": "stand", "to": "walk", "duration": 0.12, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 1}]},
            {"from": "stand", "to": "run", "duration": 0.12, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 2}]},
            {"from": "walk", "to": "run", "duration": 0.25, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 2}]},
            {"from": "run", "to": "walk", "duration": 0.25, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 1}]},
            {"from": "walk", "to": "idle", "duration": 0.2, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 0}]},
            {"from": "run", "to": "idle", "duration": 0.2, "conditions": [{"parameter": "move", "mode": "Equals", "threshold": 0}]},
            {"from": "Any", "to": "attack", "duration": 0.1, "conditions": [{"parameter": "attack"}]},
            {"from": "attack", "to": "idle", "hasExitTime": True, "exitTime": 0.9, "duration": 0.1},
        ],
    }


def write_figure(folder):
    folder.mkdir(parents=True, exist_ok=True)
    skeleton_file(folder / "figure.glb")
    # The same clips named as an animation queue looks for them: its prefix, "_", the state.
    skeleton_file(folder / "figure_hero.glb", "hero_")
    for part, make, color in (("body", body, [0.3, 0.45, 0.8, 1]), ("face", face, [0.95, 0.75, 0.6, 1]),
                              ("hair", hair, [0.35, 0.2, 0.1, 1])):
        skinned_file(folder / f"figure_{part}.glb", f"skin_{part}", make(SEGMENTS), color)
        skinned_file(folder / f"figure_{part}_low.glb", f"skin_{part}", make(LOW_SEGMENTS), color)
    rigid_file(folder / "figure_sword.glb", "sword", sword(SEGMENTS), [0.8, 0.8, 0.85, 1])
    (folder / "figure.controller").write_text(json.dumps(controller(), indent=1))
    (folder / "figure_heavy.overrideController").write_text(
        json.dumps({"controller": "figure.controller", "overrides": {"run": "figure.glb#walk"}}))
    write_avatar_templates(folder)


def write_avatar_templates(folder):
    """The figure as an avatar wears it: a skeleton template with three empty skin renderers, its
    override controllers by the avatar's naming, and a bone effect with a piece for each quality."""
    # A second skeleton of the same bones, to swap one for the other under the same skins.
    for skeleton in ("figure_tpose.tpl", "figure_tall_tpose.tpl"):
        (folder / skeleton).write_text(json.dumps({
            "template": "figure.glb",
            "children": [{"name": name} for name in ("skin_body", "skin_hair", "skin_face")]}, indent=1))
    (folder / "figure_tall_oc.overrideController").write_text(
        json.dumps({"controller": "figure.controller", "overrides": {}}))
    (folder / "figure_oc.overrideController").write_text(
        json.dumps({"controller": "figure.controller", "overrides": {}}))
    (folder / "figure_hero_oc.overrideController").write_text(json.dumps({
        "controller": "figure.controller", "overrides": {clip: f"figure_hero.glb#hero_{clip}" for clip in CLIPS}}))
    (folder / "figure_oc_heavy.overrideController").write_text(
        json.dumps({"controller": "figure.controller", "overrides": {"run": "figure.glb#walk"}}))
    # The extra controller that a part reads beside the one it installs.
    (folder / "figure_oc_ex.overrideController").write_text(
        json.dumps({"controller": "figure.controller", "overrides": {"run": "figure.glb#walk"}}))

    def glow(name, layer, height, size):
        return {"name": name, "layer": layer, "position": [0, height, 0], "scale": size,
                "MeshRenderer": {"sharedMesh": "Sphere", "sharedMaterials": ["gold.mat"]}}
    (folder / "figure_tpose_BoneEffs.tpl").write_text(json.dumps({"children": [
        {"name": "Head_boneeff", "children": [glow("high", "Particle_High", 0.35, 0.16),
                                              glow("low", "Particle_Low", 0.35, 0.08)]}]}, indent=1))
