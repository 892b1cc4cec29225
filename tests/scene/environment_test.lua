local stage = require "stage"
local Engine, Setting = Host.Engine, Host.XEnvironmentSetting
local Vector3 = Engine.Vector3

local function solid(name, mesh, position, material)
  return { name = name, position = position, MeshRenderer = { sharedMesh = mesh, sharedMaterials = { material } } }
end
local function preset(time, sun, lamp)
  return { dayandNightType = time, sunIntensity = sun, lfogStart = 100, lfogEnd = 200,
           obejctActives = { { sceneObject = "Lamp", active = lamp, isFadeOut = true } } }
end
stage.install {
  ["maps/grass.mat"] = { shader = "scene-lit-blinnphong-terrain-weather.shader", colors = { _Color = "#208020" } },
  ["maps/lamp.mat"] = { shader = "Default-Texture.shader", colors = { _Color = "#ff0000" } },
  ["maps/field.scene"] = { sun = "/XScene/Sun", fog = true, fogStartDistance = 100, fogEndDistance = 200, objects = { {
    name = "XScene",
    XEnvironmentSetting = { sunSource = "Sun", parameter = { preset("Day", 1, true), preset("Night", 0.3, false) } },
    children = {
      { name = "Sun", rotation = { 70, 0, 0 }, Light = {} },
      solid("Ground", "Plane", { 0, 0, 0 }, "grass.mat"),
      solid("Lamp", "Cube", { 2, 0.5, 0 }, "lamp.mat"),
    } } } },
}
local camera = stage.camera(Vector3(0, 8, 0), Vector3(90, 0, 0))
Host.XScene.LoadScene("field.scene")
Test.wait(function() return Host.XScene.activeXScene end)
local setting = Host.XScene.activeXScene.environmentSetting
local function ground() return stage.colorAt(camera, Vector3(-2, 0, 0)) end
local function lamp() return stage.colorAt(camera, Vector3(2, 1, 0)) end

local day = ground()
assert(day.g > 0.5 and day.g > 2 * day.b and lamp().r > 0.95)

-- There is no preset for a snowy night, so the night's serves. The lamp fades, then goes.
setting.dayandNightType, setting.weatherType = Setting.DayandNightType.Night, Setting.WeatherType.SNOW
Test.seconds(0.5)
Test.near(lamp().g, ground().g / 2, 0.1)
Test.seconds(2)
local night = ground()
assert(night.g < day.g and night.b > night.g * 0.98 and setting.weatherFadeValue == 1)
assert(Engine.SceneObject.Find("Lamp") == nil)

-- The old weather leaves at 15 a second, and the new comes at 3.
setting.weatherType = Setting.WeatherType.WATER
Test.frames(1)
Test.near(setting.weatherFadeValue, 0.5)
Test.frames(7)
assert(Engine.Shader.IsKeywordEnabled("_WEATHER_WETNESS") and setting.weatherFadeValue < 0.7)

-- An area's fog counts only in fair weather, and not for a camera without fog.
setting:SetAreaParameter(0, 1, 0, 0, true)
setting:SetAreaColorParameter(true, Engine.Color.blue, Engine.Color.white, Engine.Color.white)
Test.seconds(1)
assert(ground().b < 0.3)
setting.weatherType = Setting.WeatherType.NONE
Test.seconds(4)
Test.near(ground(), Engine.Color.blue)
camera:AddComponent(Host.CameraNotFog)
assert(ground().b < 0.3 and Engine.RenderSettings.active.fog)

-- God-ray fog covers all but a clearing.
local god = stage.camera(Vector3(0, 20, 0), Vector3(90, 0, 0)):AddComponent(Host.GodCamera)
god.sysFogColor, god.godFogColor = false, Engine.Color.red
god.godFogTarget = Engine.SceneObject("hero").transform
god.godFogTarget.position = Vector3(2, 0, 0)
Test.near(ground(), Engine.Color.red)
assert(lamp().r < 0.3)
