local stage = require "stage"
local Engine = Host.Engine
local Color, Vector3 = Engine.Color, Engine.Vector3

stage.install {}
-- The right half of the picture is red.
local camera = stage.camera(Vector3(0, 0, -2))
camera.cullingMask = 1
local wall = stage.shape("Quad", "Unlit", Vector3(5, 0, 0), Vector3(10, 10, 1))
wall.sharedMaterial.color = Color.red
local function at(x)
  Test.frames()
  return Test.pixel(x, 60)
end
local function with(class, test)
  local effect = camera:AddComponent(class)
  test(effect)
  Engine.Object.DestroyImmediate(effect)
  assert(at(77) == Color.black and at(82) == Color.red)
end

with(Host.CameraGrayscale, function(gray)
  gray.grayScaleAmount = 1
  Test.near(at(120), Color(0.3, 0.3, 0.3))
end)

with(Engine.Bloom, function() assert(at(76).r > 0.1 and at(5).r == 0) end)

with(Host.RadialBlurEffect, function(blur)
  blur.blurCenter, blur.blurFactor = { 1, 0.5 }, 0.03
  blur:Show(1)
  Test.seconds(2)
  assert(blur.lerpFactor == 1 and at(72).r > 0.3)
  blur:Hide()
  Test.seconds(2)
  assert(not blur.enabled)
end)

with(Host.CameraTrick, function(trick)
  trick.IsDynamicBlur = true
  assert(at(82) == Color.red, "an empty entry blurs nothing")
  trick.trick_parameter = { { mblurSpeed = 2, mblurMaxSize = 3 } }
  trick.IsDynamicBlur = true
  Test.seconds(1)
  Test.near(trick.trick_blurSize, 1.5)
  assert(at(78).r > 0.1)
  Test.seconds(3.05)
  Test.near(trick.trick_blurSize, 0, 0.2)
end)

with(Host.CameraResolution, function(resolution)
  local canvas = Test.content { ["c.tpl"] = { layer = "UI", size = 1, Canvas = {}, children = { { anchor = "stretch", RawImage = {} } } } }
  resolution.rawImage = Engine.SceneObject.Instantiate(canvas:Load("c")):GetComponentInChildren(Engine.RawImage)
  resolution.scaleFactor = 0.5
  assert(at(120) == Color.red and camera.targetTexture.width == 80)

  resolution.isCapture = true
  assert(at(76).r > 0.1 and not camera.enabled)
  wall.enabled = false
  Test.near(at(150), Color.red)
  wall.enabled, resolution.isCapture, resolution.scaleFactor = true, false, 1
  Test.frames(2)
  assert(camera.enabled and camera.targetTexture == nil)
end)

do -- Water mirrors what stands on it, and grass gives way to the hero.
  stage.sun(Vector3(60, 0, 0))
  local water = stage.shape("Plane", "X_Shader/B_Scene/wate02", Vector3(0, -0.3, 0))
  local dull = stage.colorAt(camera, Vector3(0.5, -0.3, -0.5))
  water:AddComponent(Engine.ReflectiveWater)
  assert(stage.colorAt(camera, Vector3(0.5, -0.3, -0.5)).r > dull.r + 0.1)
  assert(stage.colorAt(camera, Vector3(-0.5, -0.3, -0.5)).r <= dull.r)
  water.enabled, wall.enabled = false, false

  local blade = stage.shape("Quad", "X_Shader/B_Scene/Light BlinnPhong Wind", Vector3.zero, Vector3(0.4, 2, 1))
  assert(stage.colorAt(camera, Vector3(0, 0.8, 0)).r > 0)
  local hero = Engine.SceneObject("hero"):AddComponent(Host.XGrassInteractiveManager).transform
  hero.position = Vector3(-0.5, 0.5, 0)
  Host.XGrassInteractiveManager.Register(hero, 6)
  assert(stage.colorAt(camera, Vector3(0, 0.8, 0)).r == 0 and blade.isVisible)
end
