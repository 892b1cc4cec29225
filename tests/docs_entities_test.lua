-- The entity guide's examples, run as written, on the small character and the head display it names.
local guide = require "guide"
local E = Host.Engine

local files = {
  ["hero/toon.mat"] = { shader = "Unlit", colors = { _Color = "#3060ff" } },
  ["hero/hero_tpose.tpl"] = {
    CapsuleCollider = { radius = 0.4, height = 1.8, center = { 0, 1, 0 } },
    children = {
      { name = "skin_body", SkinnedMeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } },
      { name = "Bip001 Neck", position = { 0, 1.4, 0 }, children = { { name = "Bip001 Head", position = { 0, 0.2, 0 } } } },
    },
  },
  ["hero/hero.controller"] = {
    parameters = { { name = "move", type = "Int" }, { name = "stateInt", type = "Int" }, { name = "standTrigger", type = "Trigger" } },
    defaultState = "idle",
    states = { { name = "idle", clip = "idle.anim" }, { name = "run", clip = "run.anim" } },
  },
  ["hero/hero_oc.overrideController"] = { controller = "hero.controller", overrides = {} },
  ["hero/idle.anim"] = { length = 1 },
  ["hero/run.anim"] = { length = 1 },
  ["hero/hp.tpl"] = { size = { 80, 10 }, Image = {} },
}
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.resize(640, 360)
Test.install(files)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)
local camera = E.SceneObject("camera"):AddComponent(E.Camera)
camera.sceneObject.tag = "MainCamera"
camera.transform.position = E.Vector3(0, 1, -10)
-- The floor that entities walk on, its top at height 1.
local floor = E.SceneObject("Floor")
floor.layer = Host.BigWorld.GMEntityDefine.floorLayer
floor:AddComponent(E.BoxCollider).size = E.Vector3(100, 1, 100)
floor.transform.position = E.Vector3(0, 0.5, 0)

local printed = {}
local sandbox = setmetatable({ print = function(text) printed[#printed + 1] = text end }, { __index = _G })
guide.run("docs", "entities.md", sandbox)
assert(printed[1] == "entity 1 wears part 0", tostring(printed[1]))
