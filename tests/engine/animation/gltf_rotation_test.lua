-- A glTF clip's linear rotation channel turns along the great circle between its keys; a clip written by
-- hand keeps blending its keys' numbers.
local E = Host.Engine
local Q, V = E.Quaternion, E.Vector3

local function chunk(kind, bytes, padding)
  bytes = bytes .. padding:rep(-#bytes % 4)
  return string.pack("<I4", #bytes) .. kind .. bytes
end

-- One node, "Turner", whose rotation goes from `from` to `to` over a second.
local function model(from, to)
  local data = string.pack("<ff", 0, 1) .. string.pack("<ffffffff", from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w)
  local json = ([[{"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Turner"}],
    "animations": [{"name": "turn", "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],
                    "samplers": [{"input": 0, "output": 1, "interpolation": "LINEAR"}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                  {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 32}],
    "buffers": [{"byteLength": %d}]}]]):format(#data)
  local body = chunk("JSON", json, " ") .. chunk("BIN\0", data, "\0")
  return "glTF" .. string.pack("<I4I4", 2, 12 + #body) .. body
end

local function keys(from, to)
  return { { 0, from.x, from.y, from.z, from.w }, { 1, to.x, to.y, to.z, to.w } }
end

local rest = Q.identity
local content = Test.content {
  ["wide.glb"] = model(rest, Q.AngleAxis(170, V.up)),
  ["back.glb"] = model(rest, Q.AngleAxis(-100, V.right)),
  ["wide.anim"] = { tracks = { { path = "Turner", property = "localRotation", keys = keys(rest, Q.AngleAxis(170, V.up)) } } },
}

local root, turner = E.SceneObject("root"), E.SceneObject("Turner")
turner.transform:SetParent(root.transform, false)

local function turnAt(clip, time)
  clip:SampleAnimation(root, time)
  return Q.Angle(rest, turner.transform.localRotation)
end

for _, row in ipairs {
  { "wide.glb#turn", 170 },
  { "back.glb#turn", 100 },
} do
  local clip = content:Load(row[1], E.AnimationClip)
  for _, part in ipairs { 0.1, 0.25, 0.5, 0.9 } do
    Test.near(turnAt(clip, part), row[2] * part, 0.05)
  end
  Test.near(turnAt(clip, 1), row[2], 0.05)
end

-- The same keys written by hand: at a quarter, the blend of the numbers lags 6.7 degrees behind.
local byHand = content:Load("wide.anim", E.AnimationClip)
local lag = 170 * 0.25 - turnAt(byHand, 0.25)
assert(lag > 6.5 and lag < 7, lag)
