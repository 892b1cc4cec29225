-- Writes a model as an artist's tool would: a sign of 2 by 2 that faces glTF's front, +z. Seen from
-- there its picture is red top left, green top right, blue bottom left and white bottom right.
local E = Host.Engine
local sign = {}

function sign.picture()
  local texture = E.Texture2D(2, 2)
  texture:SetPixel(0, 1, E.Color.red)
  texture:SetPixel(1, 1, E.Color.green)
  texture:SetPixel(0, 0, E.Color.blue)
  texture:SetPixel(1, 0, E.Color.white)
  return texture:EncodeToPNG()
end

local function chunk(kind, bytes, padding)
  bytes = bytes .. padding:rep(-#bytes % 4)
  return string.pack("<I4", #bytes) .. kind .. bytes
end

-- `from` and `to` change its JSON. A small copy hangs at its right, turned left by a quarter.
function sign.model(from, to)
  local picture = sign.picture()
  local data = string.pack("<" .. ("f"):rep(20), -1, -1, 0, 0, 1, 1, -1, 0, 1, 1, 1, 1, 0, 1, 0, -1, 1, 0, 0, 0)
    .. string.pack("<HHHHHH", 0, 1, 2, 2, 3, 0) .. picture
  local json = ([[{"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Board", "mesh": 0, "children": [1]},
              {"name": "Tag", "mesh": 0, "translation": [2, 0, 0], "scale": [0.5, 0.5, 0.5],
               "rotation": [0, 0, 0.70710678, 0.70710678]}],
    "meshes": [{"name": "Square", "primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"name": "Paint", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
    "images": [{"bufferView": 2, "mimeType": "image/png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 12, "componentType": 5126, "count": 4, "type": "VEC2"},
                  {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 80, "byteStride": 20}, {"buffer": 0, "byteOffset": 80, "byteLength": 12},
                    {"buffer": 0, "byteOffset": 92, "byteLength": %d}],
    "buffers": [{"byteLength": %d}]}]]):format(#picture, #data)
  if from then json = json:gsub(from, to) end
  local body = chunk("JSON", json, " ") .. chunk("BIN\0", data, "\0")
  return "glTF" .. string.pack("<I4I4", 2, 12 + #body) .. body
end

return sign
