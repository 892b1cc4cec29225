local stage = require "stage"
local Engine, Quality = Host.Engine, Host.QualityManager
local Level = Quality.QualityLevel

stage.install {}
assert(Quality.currentLevel == Level.Low and Engine.QualitySettings.preset == 2)

local root = Engine.SceneObject("root")
local particles = {}
for _, name in ipairs { "High", "Mid", "Low", "SHide" } do
  particles[name] = Engine.SceneObject(name, root.transform)
  particles[name].layer = Engine.Layers.NameToLayer("Particle_" .. name)
end
root:AddComponent(Host.ParticleQualityComponent)
root:AddComponent(Host.XSceneMatQuality)
local scenery = Engine.SceneObject("scenery")
root:AddComponent(Host.XSceneSceneobjectQuality).midObjects = { scenery }
local bloom = root:AddComponent(Engine.Bloom)
root:AddComponent(Host.BloomQuality)
local water = root:AddComponent(Host.UIWaterQuality)
water.water = root:AddComponent(Engine.ReflectiveWater)
Test.frames()

local shader = Host.XShader.GetShader("X_Shader/B_Scene/Light BlinnPhong")
for _, case in ipairs {
  { level = Level.High,   particles = "High Mid Low SHide", detail = 300, scenery = true,  bloom = true,  water = 1024 },
  { level = Level.Shigh,  particles = "High Mid Low SHide", detail = 300, scenery = true,  bloom = false, water = 1024 },
  { level = Level.Middle, particles = "Mid Low SHide",      detail = 300, scenery = true,  bloom = false, water = 512 },
  { level = Level.SLow,   particles = "Low SHide",          detail = 200, scenery = false, bloom = false, water = 256 },
  { level = Level.None,   particles = "",                   detail = 300, scenery = true,  bloom = false, water = 256 },
} do
  Quality.SetQuality(case.level, true, true)
  for name, object in pairs(particles) do assert(object.activeSelf == (case.particles:find(name) ~= nil), name) end
  assert(shader.maximumLOD == case.detail and scenery.activeSelf == case.scenery)
  assert(bloom.enabled == case.bloom and water.water.textureSize == case.water)
end

-- A custom level is announced with the global ones, once.
local heard = {}
Quality.SetQuality(Level.High, true, true)
Quality.onChangeEx = function(last, current) table.insert(heard, last .. ">" .. current) end
for _ = 1, 2 do Quality.SetCustomQuality(Host.XScene.GLOBAL_SCENE_MAT_QUALITY, Level.Low, true) end
assert(table.concat(heard) == "0>4" and not scenery.activeSelf)

-- What was saved comes back, and what was not does not.
Quality.SaveCustomQuality()
assert(Engine.Preferences.GetString("QualityManager.customLevels") == '{"list":[{"name":"GLOBAL_SCENE_MAT_QUALITY","level":2}]}')
Quality.SetQuality(Level.SLow, false, false)
Quality.LoadSaveQuality()
assert(Quality.currentLevel == Level.High)

Engine.Object.DestroyImmediate(root)
assert(Quality.onChange.Count == 0)

local Table = Host.GlobalQualitySetting
Table.AddQuality(7, 10, 20, 30, 40, 50)
Table.AddQuality(7, 0, 0, 0, 0, 0)
assert(Table.GetQuality(7) == 40 and Table.GetQuality(7, Level.None) == -1 and Table.GetQuality(8) == -1)

-- Scripts may give a level as its number.
Quality.SetQuality(3, false, false)
assert(Quality.currentLevel == Level.Middle and Table.GetQuality(7, 5) == 50 and Table.GetQuality(7, 9) == -1)
