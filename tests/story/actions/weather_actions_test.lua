local E = Host.Engine
local settings = E.RenderSettings.active
local globals = E.Shader.globals

local function inactive(name)
  local object = E.SceneObject(name)
  object:SetActive(false)
  return object
end

-- Lightning in once mode: each step holds its intensity, then the object switches itself off and
-- the light and the rim colour come back.
local sunObject = E.SceneObject("Sun")
local sun = sunObject:AddComponent(E.Light)
sun.intensity = 1.25
settings.sun = sun
globals:SetColor("_GlobalRimColor", E.Color(0.1, 0.2, 0.3, 1))
local flashObject = inactive("Flash")
local flash = flashObject:AddComponent(Host.XSFlashLight)
flash.waitTime = 0.5
flash.colorLight = E.Color.blue
flash.intensityArray = { E.Vector2(3, 0.1), E.Vector2(0, 0.2) }
flash.colors = { E.Color.red }
flashObject:SetActive(true)
assert(flash.thunderLight == sun and flash.oldIntensity == 1.25 and sun.color == E.Color.blue)
Test.seconds(0.45)
Test.near(sun.intensity, 1.25)
Test.seconds(0.1)
Test.near(sun.intensity, 3)
assert(globals:GetColor("_GlobalRimColor") == E.Color.red)
Test.seconds(0.1)
Test.near(sun.intensity, 0)
assert(flashObject.activeSelf)
Test.seconds(0.2)
assert(not flashObject.activeSelf)
Test.near(sun.intensity, 1.25)
assert(globals:GetColor("_GlobalRimColor") == E.Color(0.1, 0.2, 0.3, 1))

-- In loop mode the first sequence starts after startTime, then again every repeatTime.
local loopObject = inactive("Loop")
local loop = loopObject:AddComponent(Host.XSFlashLight)
loop.mFlashMode = Host.XSFlashLight.FlashMode.loop
loop.startTime, loop.repeatTime = 1, 2
loop.intensityArray = { E.Vector2(5, 0.5) }
loopObject:SetActive(true)
Test.seconds(0.9)
Test.near(sun.intensity, 1.25)
Test.seconds(0.2)
Test.near(sun.intensity, 5)
sun.intensity = 1.25
Test.seconds(1.5)
Test.near(sun.intensity, 1.25)
Test.seconds(0.5)
Test.near(sun.intensity, 5)
loopObject:SetActive(false)
Test.near(sun.intensity, 1.25)
Test.seconds(3)
Test.near(sun.intensity, 1.25)

-- Without a light and without a sun only the rim colour is kept and given back.
settings.sun = nil
local darkObject = inactive("Dark")
local dark = darkObject:AddComponent(Host.XSFlashLight)
dark.intensityArray = { E.Vector2(3, 0.1) }
darkObject:SetActive(true)
globals:SetColor("_GlobalRimColor", E.Color.green)
darkObject:SetActive(false)
assert(globals:GetColor("_GlobalRimColor") == E.Color(0.1, 0.2, 0.3, 1))
settings.sun = sun

-- Render fog holds the fog each frame.
local held = E.SceneObject("Held"):AddComponent(Host.XSRenderFog)
held.color, held.start, held["end"] = E.Color.red, 4, 40
Test.frames()
assert(settings.fogColor == E.Color.red and settings.fogStartDistance == 4 and settings.fogEndDistance == 40)
held.sceneObject:SetActive(false)

-- Scene fog: in and out again over the same time returns the fog to where it started.
settings.fogStartDistance, settings.fogEndDistance = 10, 100
local heightObject = E.SceneObject("Height")
local height = heightObject:AddComponent(Host.HighFog)
height.start, height["end"] = 1, 2
local sceneFog = E.SceneObject("SceneFog"):AddComponent(Host.XSSceneFog)
Test.frames()
sceneFog:StartUpdate(true, E.Vector2(50, 60), E.Vector2(5, 6))
Test.seconds(1)
Test.near(settings.fogStartDistance, 30, 1)
Test.seconds(1.2)
assert(settings.fogStartDistance == 50 and settings.fogEndDistance == 60 and height.start == 5 and height["end"] == 6)
sceneFog:StartUpdate(false, E.Vector2(0, 0), E.Vector2(0, 0))
Test.seconds(2.2)
assert(settings.fogStartDistance == 10 and settings.fogEndDistance == 100 and height.start == 1 and height["end"] == 2)
-- A blend of no length is done at once.
sceneFog.totalTime = 0
sceneFog:StartUpdate(true, E.Vector2(7, 8), E.Vector2(3, 4))
Test.frames()
assert(settings.fogStartDistance == 7 and settings.fogEndDistance == 8)
sceneFog.sceneObject:SetActive(false)

-- Weather: a new look over its time; with restore, all of it comes back on disable (as after a skip).
settings.fogStartDistance, settings.fogEndDistance, settings.fogColor = 10, 100, E.Color.gray
height.start, height["end"] = 1, 2
sun.intensity = 1.25
local function weather(restore, oldHeight)
  local object = inactive("Weather")
  local w = object:AddComponent(Host.XSWeather)
  w.sumIntensity, w.sysFogChange, w.sysFog, w.sysFogColor = 0.25, true, E.Vector2(3, 30), E.Color.black
  w.heightFogChange, w.heightFog, w.restore = true, E.Vector2(8, 9), restore
  if oldHeight then w.oldhightFogValue = oldHeight end
  object:SetActive(true)
  return object, w
end
local object, w = weather(true)
Test.frames()
Test.seconds(1)
Test.near(sun.intensity, 0.75, 0.05)
Test.seconds(1.2)
assert(sun.intensity == 0.25 and settings.fogStartDistance == 3 and settings.fogEndDistance == 30)
assert(settings.fogColor == E.Color.black and height.start == 8 and height["end"] == 9)
object:SetActive(false)
assert(sun.intensity == 1.25 and settings.fogStartDistance == 10 and settings.fogEndDistance == 100)
assert(settings.fogColor == E.Color.gray and height.start == 1 and height["end"] == 2)
assert(w.oldSumIntensity == 1.25)

-- Without restore the new look stays.
object = weather(false)
Test.seconds(2.5)
object:SetActive(false)
assert(sun.intensity == 0.25 and settings.fogStartDistance == 3 and height.start == 8)

-- An authored height-fog pair above 0 is the one returned to.
sun.intensity = 1.25
object = weather(true, E.Vector2(20, 25))
Test.seconds(2.5)
object:SetActive(false)
assert(height.start == 20 and height["end"] == 25 and sun.intensity == 1.25)

-- The weather preset of the active scene is switched; no scene, nothing happens.
E.SceneObject("NoScene"):AddComponent(Host.XSStoryChangeWeather)
Test.frames()
local root = E.SceneObject("XScene")
local env = root:AddComponent(Host.XEnvironmentSetting)
local change = E.SceneObject("Change"):AddComponent(Host.XSStoryChangeWeather)
change.weatherType = 2
Test.frames()
assert(change.setting == env and env:GetCurWeatherType() == 2)

-- The weather request goes through the bridge, which has no effect here.
Host.XSInterfaceImpl.Install()
local sys = inactive("Sys")
local ws = sys:AddComponent(Host.XSWeatherSys)
ws.weather = Host.XSWeatherSys.Weather.Snow
sys:SetActive(true)
