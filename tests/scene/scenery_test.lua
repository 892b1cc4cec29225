local stage = require "stage"
local Engine = Host.Engine
local Color, Vector3 = Engine.Color, Engine.Vector3

stage.install {}
local camera = stage.camera(Vector3(0, 0, -1.5))

do -- Trees beside the hero fall, sink, and stand up again.
  local trees = Engine.SceneObject("trees")
  trees.layer, trees.transform.position = Engine.Layers.NameToLayer("Layer19"), Vector3(6, 0, -8)
  local box = trees:AddComponent(Engine.BoxCollider)
  trees:AddComponent(Host.TreesControl)
  Test.frames(20)
  assert(box.enabled, "there is no hero yet")
  local Manager = Host.BigWorld.GMEntityManager
  Manager.Initialize()
  local hero = Manager.CreateEntity(1)
  Manager.heroEntity = hero
  Test.seconds(3)
  assert(not box.enabled)
  Test.near(trees.transform.position.y, -3)
  hero.transform.position, camera.enabled = Vector3(100, 0, 0), false
  Test.frames(4000)
  assert(box.enabled and trees.transform.position.y == 0)
  camera.enabled = true
end

do -- A window shows what stands before its eye, also after a change of size and a rest.
  stage.shape("Quad", "Unlit", Vector3(50, 0, 1), Vector3(9, 9, 1)).sharedMaterial.color = Color.red
  local window = stage.shape("Quad", "Unlit", Vector3.zero)
  local projection = window:AddComponent(Host.WorldProjection)
  projection.targetRenderer, projection.eyepos = window, Vector3(50, 0, 0)
  for _, size in ipairs { 32, 0, 64 } do
    projection.textureSize = size
    Test.near(stage.colorAt(camera, Vector3.zero), Color.red)
    assert(projection.renderCamera.targetTexture.width == math.max(size, 1))
  end
  projection.enabled = false
  Test.frames()
  projection.enabled = true
  Test.near(stage.colorAt(camera, Vector3.zero), Color.red)
end
