local stage = require "stage"
local Engine = Host.Engine
local Color, Vector3 = Engine.Color, Engine.Vector3

stage.install {}
local camera = stage.camera(Vector3(0, 0, -5))
local function red(x, layer)
  local quad = stage.shape("Quad", "Unlit", Vector3(x, 0, 0))
  quad.sharedMaterial.color, quad.sceneObject.layer = Color.red, layer
  return function() return stage.colorAt(camera, Vector3(x, 0, 0)) end
end
local plain, marked = red(-1, 0), red(1, Engine.Layers.NameToLayer("HighLight"))

do -- The mask dims all but the highlighted layer.
  local white = Engine.Texture2D(16, 16)
  for i = 0, 255 do white:SetPixel(i % 16, i // 16, Color.white) end
  local highlight = camera:AddComponent(Host.CameraHighLight)
  highlight.mask = Engine.Sprite(white)
  for _ = 1, 2 do highlight:SetHighLight(true) end
  assert(camera.transform.childCount == 2)
  highlight.maskRenderer.color = Color.black
  highlight:MaskDoFade(0.5, 0.5)
  Test.seconds(1)
  Test.near(plain(), Color(0.5, 0, 0))
  Test.near(marked(), Color.red)
  highlight:SetHighLight(false)
  Test.near(plain(), Color.red)
end

do -- A post effect keeps to its layer, and the camera draws everything again without it.
  local gray = camera:AddComponent(Host.CameraGrayscale)
  gray.grayScaleAmount = 1
  camera:AddComponent(Host.BloomLayer).layer = 1
  Test.near(plain(), Color(0.3, 0.3, 0.3))
  Test.near(marked(), Color.red)
  gray.enabled = false
  Test.near(plain(), Color.red)
  Test.near(marked(), Color.red)
end
