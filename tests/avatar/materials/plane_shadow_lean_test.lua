-- The planar shadow of a character leans as its avatar says: "_1st_PlanShadowDir" and
-- "_2st_PlanShadowDir" move it along x and z for each unit of height, in place of the sun's
-- direction, and "_3st_PlanShadowInt" sets how dark it is.
local E = Host.Engine
local Vector3, Vector4 = E.Vector3, E.Vector4

local files = {}
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.resize(160, 120)
Test.install(files)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)

local camera = E.SceneObject("camera"):AddComponent(E.Camera)
camera.clearFlags, camera.backgroundColor = E.CameraClearFlags.SolidColor, E.Color.black
camera.transform.position, camera.transform.eulerAngles = Vector3(0, 12, 0), Vector3(90, 0, 0)
E.SceneObject("sun"):AddComponent(E.Light).transform.eulerAngles = Vector3(45, 90, 0)
local function shape(name, shader, position, scale)
  local renderer = E.SceneObject(name):AddComponent(E.MeshRenderer)
  renderer.sharedMesh = E.Resources.Load(name)
  renderer.sharedMaterial = E.Material(Host.XShader.GetShader(shader) or E.Shader.Find(shader))
  renderer.transform.position, renderer.transform.localScale = position, scale or Vector3.one
  return renderer
end
local ground = shape("Plane", "Unlit", Vector3.zero, Vector3(3, 1, 3))
ground.sceneObject.layer = E.Layers.NameToLayer("ShadowsReceive")
local figure = shape("Cube", "X_Shader/C_Charactar/Toon/DoubleShadeWithFeather", Vector3(0, 3, 0))
figure.transform:SetParent(E.SceneObject("floor").transform)
figure:AddComponent(Host.PlaneShadowCaster)
local function light(x, z)
  Test.frames()
  local screen = camera:WorldToScreenPoint(Vector3(x, 0, z or 0))
  return Test.pixel(math.floor(screen.x), math.floor(screen.y)).r
end

Test.near(light(3), 0.55, 0.05)
assert(light(-3) == 1, "the sun throws it toward +x")

local block = E.MaterialPropertyBlock()
for _, case in ipairs {
  { name = "lean toward -x", x = -1, z = 0, darkness = 0, shadowed = { -3, 0 }, lit = { 3, 0 }, light = 0.55 },
  { name = "lean toward +z, darker", x = 0, z = 1, darkness = 0.8, shadowed = { 0, 3 }, lit = { 3, 0 }, light = 0.2 },
} do
  block:SetFloat("_1st_PlanShadowDir", case.x)
  block:SetFloat("_2st_PlanShadowDir", case.z)
  block:SetFloat("_3st_PlanShadowInt", case.darkness)
  figure:SetPropertyBlock(block)
  local shadowed = light(case.shadowed[1], case.shadowed[2])
  assert(math.abs(shadowed - case.light) < 0.05, ("%s: %.2f under the shadow"):format(case.name, shadowed))
  assert(light(case.lit[1], case.lit[2]) == 1, case.name .. ": the sun's place is lit")
end
figure:SetPropertyBlock(nil)
Test.near(light(3), 0.55, 0.05)
