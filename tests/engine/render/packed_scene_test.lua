local E = Host.Engine
local Color, Vector3 = E.Color, E.Vector3
local sign = require "sign"

local bundles = Test.pack {
  ["props/sign.glb"] = sign.model(),
  ["props/glass.mat"] = { shader = "Unlit/Transparent", colors = { _Color = { 0, 0, 1, 0.5 } } },
  ["props/grass.mat"] = { shader = "Lit", colors = { _Color = "#60a040" } },
  ["props/sky.mat"] = { shader = "Skybox/Gradient", colors = { _SkyColor = "#0040ff", _HorizonColor = "#c0c0c0" } },
  ["scenes/void.scene"] = "{}",
  ["scenes/meadow.scene"] = {
    sun = "/Sun", skybox = "sky.mat", ambientLight = { 0.25, 0.25, 0.25, 1 },
    fog = true, fogColor = "#c0c0c0", fogStartDistance = 10, fogEndDistance = 40,
    objects = {
      { name = "Sun", rotation = { 60, 0, 0 }, Light = {} },
      { name = "Eye", tag = "MainCamera", position = { 0, 1.5, -6 }, Camera = {} },
      { name = "Ground", scale = 50, MeshRenderer = { sharedMesh = "Plane", sharedMaterials = { "grass.mat" } } },
      { name = "Sign", template = "sign.glb", position = { 0, 1.5, 0 }, rotation = { 0, 180, 0 } },
      { name = "Pane", position = { 0.75, 0.5, -0.1 }, scale = 0.5,
        MeshRenderer = { sharedMesh = "Quad", sharedMaterials = { "glass.mat" } } },
      { name = "Ball", position = { -3, 0.5, 0 }, MeshRenderer = { sharedMesh = "Sphere" } },
      { name = "Box", position = { -4, 0.5, 4 }, rotation = { 0, 30, 0 }, MeshRenderer = { sharedMesh = "Cube" } },
      { name = "Post", position = { 4, 1, 1 }, MeshRenderer = { sharedMesh = "Capsule" } },
      { name = "Tower", position = { -12, 1, 12 }, MeshRenderer = { sharedMesh = "Cylinder" } },
    },
  },
}
local props = E.Bundle.OpenFile(bundles .. "/props.asset")
E.Bundle.OpenFile(bundles .. "/scenes/meadow.scene.asset")
E.Bundle.OpenFile(bundles .. "/scenes/void.scene.asset")
local loading = E.SceneLoader.LoadAsync("meadow")
Test.wait(function() return loading.isDone end)
Test.frames()

local function seen(x, y, z)
  local point = E.Camera.main:WorldToScreenPoint(Vector3(x, y, z))
  return Test.pixel(point.x, point.y)
end

-- The sun meets the sign at 60 degrees: half of it, and a quarter of ambient light.
local lit = 0.75
Test.near(seen(-0.5, 2, 0), Color.red * lit)
Test.near(seen(0.5, 2, 0), Color.green * lit)
Test.near(seen(-0.5, 1, 0), Color.blue * lit)
Test.near(seen(0.25, 1.25, 0), Color.white * lit)
-- The child hangs at the right, and has turned its green corner to the top left.
Test.near(seen(1.75, 1.75, 0), Color.green * lit)
Test.near(seen(0.75, 0.65, -0.1), Color.Lerp(Color.white * lit, Color.blue, 0.5))

local grass, haze = Color.FromHtml "#60a040" * (0.25 + math.sin(math.rad(60))), Color.FromHtml "#c0c0c0"
Test.near(seen(0, 0, -2), grass)
Test.near(seen(-7, 0, 18), Color.Lerp(grass, haze, 0.5))
Test.near(seen(-30, 0, 60), haze)
assert(Test.pixel(480, 539).b > 0.9 and Test.pixel(480, 539).r < 0.3, "the sky is above")
assert(seen(-3, 0.9, -0.25).r > seen(-3, 0.1, -0.25).r + 0.4, "the ball is lit from above")
assert(seen(-12, 1.8, 11.5).b > 0.6 and seen(-12, 0.2, 11.5).b > 0.6, "the tower stands in front of the grass")

-- The settings are the scene's own.
local meadow = E.Scene.active
assert(E.RenderSettings.active.fog and meadow.sun.name == "Sun")
loading = E.SceneLoader.LoadAsync("void", E.LoadSceneMode.Additive)
Test.wait(function() return loading.isDone end)
E.Scene.active = loading.scene
assert(not E.RenderSettings.active.fog and meadow.fog)

assert(props:Load("sign.glb#Square").vertexCount == 4 and props:Load("sign.glb", E.Material).name == "Paint")

for _, row in ipairs {
  { '"count": 6', '"count": 600', "outside its buffer view" },
  { '"count": 4', '"count": 2', "names no vertex" },
  { '"byteOffset": 92', '"byteOffset": 9200', "outside its buffer" },
  { '"children": %[1%]', '"children": [0]', "is its own" },
  { '"buffers": %[{', '"buffers": [{"uri": "/etc/hostname", ', "broken.glb" },
} do
  local bundle = Test.content { ["broken.glb"] = sign.model(row[1], row[2]) }
  Test.fails(function() bundle:Load("broken") end, row[3])
  bundle:Unload(true)
end
