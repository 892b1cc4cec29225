-- The camera components that switch the engine's shadows round their camera's render: a quad casts its
-- shadow on a wall beside itself unless they turn shadows off, and the settings afterwards are those
-- they leave.
local E = Host.Engine
local Quality = Host.QualityManager
local Vector3, Color = E.Vector3, E.Color

Test.resize(100, 100)
local camera = E.SceneObject("camera"):AddComponent(E.Camera)
camera.transform.position, camera.orthographic, camera.backgroundColor = Vector3(0, 0, -10), true, Color.black
local function quad(x, z, scale, material)
  local object = E.SceneObject.CreatePrimitive(E.PrimitiveType.Quad)
  object.transform.position, object.transform.localScale = Vector3(x, 0, z), Vector3(scale, scale, 1)
  object:GetComponent(E.MeshRenderer).sharedMaterial = material
  return object
end
local lit = E.Material(E.Shader.Find("Lit"))
quad(0, 0, 100, lit)
quad(-3, -4, 2, E.Material(E.Shader.Find("Unlit")))
local light = E.SceneObject("light"):AddComponent(E.Light)
light.transform.eulerAngles, light.shadows = Vector3(0, 30, 0), E.LightShadows.Soft

-- The wall just beside the quad, where its shadow falls.
local function shaded()
  Test.frames()
  return Test.pixel(42, 50).r < 0.5
end

local function case(name, body)
  local ok, failure = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end

E.QualitySettings.shadows, E.QualitySettings.shadowResolution = E.ShadowQuality.All, E.ShadowResolution.Low
assert(shaded(), "the light's own shadow")

case("CameraGIParameter gives hard shadows at a high resolution or none, and leaves them so", function()
  local gi = camera.sceneObject:AddComponent(Host.CameraGIParameter)
  gi.ambientLightColor = Color(0.2, 0.2, 0.2)
  for _, row in ipairs {
    { enabled = false, shaded = false, after = E.ShadowQuality.Disable, resolution = E.ShadowResolution.Low },
    { enabled = true, shaded = true, after = E.ShadowQuality.HardOnly, resolution = E.ShadowResolution.High },
  } do
    gi.shadowsEnabled = row.enabled
    E.QualitySettings.shadows, E.QualitySettings.shadowResolution = E.ShadowQuality.All, E.ShadowResolution.Low
    assert(shaded() == row.shaded, "shadowsEnabled " .. tostring(row.enabled))
    assert(E.QualitySettings.shadows == row.after and E.QualitySettings.shadowResolution == row.resolution)
  end
  E.Object.DestroyImmediate(gi)
end)

case("CameraRendererAmbient casts hard shadows from the middle level up and puts the setting back", function()
  local ambient = camera.sceneObject:AddComponent(Host.CameraRendererAmbient)
  for _, row in ipairs {
    { level = Quality.QualityLevel.Low, use = true, shaded = false },
    { level = Quality.QualityLevel.High, use = true, shaded = true, resolution = E.ShadowResolution.High },
    { level = Quality.QualityLevel.High, use = false, shaded = true, resolution = E.ShadowResolution.Low },
  } do
    Quality.SetQuality(row.level, false, false)
    Host.CameraRendererAmbient.s_useShadows = row.use
    E.QualitySettings.shadows, E.QualitySettings.shadowResolution = E.ShadowQuality.All, E.ShadowResolution.Low
    assert(shaded() == row.shaded, "level " .. row.level .. ", s_useShadows " .. tostring(row.use))
    assert(E.QualitySettings.shadows == E.ShadowQuality.All, "the shadow setting comes back")
    if row.resolution then assert(E.QualitySettings.shadowResolution == row.resolution) end
  end
  E.QualitySettings.shadows = E.ShadowQuality.Disable
  assert(not shaded(), "with shadows off and s_useShadows off the camera casts none")
  E.Object.DestroyImmediate(ambient)
end)
