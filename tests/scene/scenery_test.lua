local stage = require "stage"
local Engine = Host.Engine
local Color, Vector3 = Engine.Color, Engine.Vector3

stage.install {
  ["trees/grove.controller"] = {
    defaultState = "sway", states = { { name = "sway", clip = "still.anim" }, { name = "stand", clip = "still.anim" },
                                      { name = "stand_ui", clip = "still.anim" } } },
  ["trees/still.anim"] = { length = 1 },
}
local camera = stage.camera(Vector3(0, 0, -1.5))

do -- Trees beside the hero fall, sink, and stand up again, their animators and effects with them.
  local trees = Engine.SceneObject("trees")
  trees.layer, trees.transform.position = Engine.Layers.NameToLayer("Layer19"), Vector3(6, 0, -8)
  local box = trees:AddComponent(Engine.BoxCollider)
  local Assets = Host.AssetManagement.AssetUtility
  local controller = Test.finished(Assets.LoadAsset("grove.controller", Engine.RuntimeAnimatorController))
    :GetRawObject(Engine.RuntimeAnimatorController)
  -- Two trees with an animator each; the first has its effect object, named after it, the second none.
  local animators, effect = {}, nil
  for i, name in ipairs { "pine", "birch" } do
    local tree = Engine.SceneObject(name)
    tree.transform:SetParent(trees.transform, false)
    animators[i] = tree:AddComponent(Engine.Animator)
    animators[i].runtimeAnimatorController = controller
  end
  effect = Engine.SceneObject("pine_eff")
  effect.transform:SetParent(animators[1].transform, false)
  effect:SetActive(false)
  local function playing(state)
    for _, animator in ipairs(animators) do
      if not animator:GetCurrentAnimatorStateInfo(0):IsName(state) then return false end
    end
    return true
  end
  trees:AddComponent(Host.TreesControl)
  Test.frames(20)
  assert(box.enabled and playing("sway") and not effect.activeSelf, "there is no hero yet")
  local Manager = Host.BigWorld.GMEntityManager
  Manager.Initialize()
  local hero = Manager.CreateEntity(1)
  Manager.heroEntity = hero
  Test.seconds(3)
  assert(not box.enabled)
  Test.near(trees.transform.position.y, -3)
  assert(playing("stand_ui") and effect.activeSelf, "fallen, the trees play their fall and show their effect")
  hero.transform.position, camera.enabled = Vector3(100, 0, 0), false
  Test.frames(4000)
  assert(box.enabled and trees.transform.position.y == 0)
  assert(playing("stand") and not effect.activeSelf, "stood up again, they play their standing and hide the effect")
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
