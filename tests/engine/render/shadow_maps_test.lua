-- A directional light throws the shadow of a small red quad onto a white wall behind it. The
-- camera looks straight at the wall, the light comes in at an angle, so the shadow lies beside the
-- quad, and the row of pixels through it shows how dark and how soft it is.
local E = Host.Engine
local Color, Vector3 = E.Color, E.Vector3
local stage = require "stage"
local case, quad = stage.case, stage.quad

local c_Lit, c_Shaded = 0.9, 0.35

-- The wall, the quad that casts, and the light.
local function scene()
  local wall = quad(stage.material(Color.white, "Lit"), 0, 0, 0)
  -- So large that it fills the map, whose texels then show in the shadow's edge.
  wall.transform.localScale = Vector3(100, 100, 1)
  local caster = quad(Color.red, -3, 0, -4)
  local light = stage.object("light"):AddComponent(E.Light)
  light.transform.eulerAngles = Vector3(0, 30, 0)
  light.shadows = E.LightShadows.Hard
  light.shadowResolution = E.LightShadowResolution.Low
  return wall, caster, light
end

-- The brightness of the wall across the shadow's right edge, in the middle row.
local function row()
  Test.frames()
  local values = {}
  for x = 40, 60 do values[#values + 1] = Test.pixel(x, 50).r end
  return values
end

local function shaded(values) return values[1] < c_Shaded end
local function between(values)
  local count = 0
  for _, value in ipairs(values) do
    if value > c_Shaded and value < c_Lit then count = count + 1 end
  end
  return count
end

local function settings(shadows, resolution, distance)
  E.QualitySettings.shadows = shadows or E.ShadowQuality.All
  E.QualitySettings.shadowResolution = resolution or E.ShadowResolution.Medium
  E.QualitySettings.shadowDistance = distance or 100
end

case("a light's shadow falls where its caster hides it, and only when it casts", function()
  settings()
  local wall, caster, light = scene()
  for _, shape in ipairs {
    { "hard", function() end, true },
    { "none", function() light.shadows = E.LightShadows.None end, false },
    { "no strength", function() light.shadowStrength = 0 end, false },
    { "shadows disabled", function() E.QualitySettings.shadows = E.ShadowQuality.Disable end, false },
    { "a renderer that casts none", function() caster.castShadows = false end, false },
    { "a renderer that receives none", function() wall.receiveShadows = false end, false },
    { "a caster the light does not light", function()
      caster.sceneObject.layer, light.cullingMask = 9, ~(1 << 9)
    end, false },
    { "beyond the shadow distance", function() E.QualitySettings.shadowDistance = 2 end, false },
  } do
    shape[2]()
    local values = row()
    assert(shaded(values) == shape[3], shape[1] .. ": the wall beside the quad is " .. values[1])
    assert(values[#values] > c_Lit, shape[1] .. ": the open wall is " .. values[#values])
    settings()
    light.shadows, light.shadowStrength, light.cullingMask = E.LightShadows.Hard, 1, -1
    caster.castShadows, wall.receiveShadows = true, true
    caster.sceneObject.layer = 0
  end
end)

case("soft shadows blur their edge, hard ones do not, and finer maps sharpen both", function()
  settings()
  local _, _, light = scene()
  local hard = between(row())
  light.shadows = E.LightShadows.Soft
  local soft = between(row())
  assert(hard <= 1 and soft >= 3, "hard " .. hard .. ", soft " .. soft .. " pixels between light and shadow")
  E.QualitySettings.shadows = E.ShadowQuality.HardOnly
  assert(between(row()) <= 1, "soft shadows stay soft where only hard ones are allowed")
  E.QualitySettings.shadows = E.ShadowQuality.All
  light.shadowResolution = E.LightShadowResolution.VeryHigh
  local fine = between(row())
  assert(fine < soft, "a very high map leaves " .. fine .. " soft pixels, a low one " .. soft)
  light.shadowResolution = E.LightShadowResolution.FromQualitySettings
  E.QualitySettings.shadowResolution = E.ShadowResolution.Low
  assert(between(row()) == soft, "the quality settings' resolution is not the light's default")
end)

case("the quality presets carry shadow settings", function()
  for _, preset in ipairs {
    { 0, E.ShadowQuality.Disable },
    { 2, E.ShadowQuality.HardOnly },
    { 3, E.ShadowQuality.All },
  } do
    E.QualitySettings.preset = preset[1]
    assert(E.QualitySettings.preset == preset[1] and E.QualitySettings.shadows == preset[2])
  end
  assert(not pcall(function() E.QualitySettings.preset = 6 end))
end)
