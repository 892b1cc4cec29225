local stage = require "stage"
local Engine = Host.Engine
local Vector3 = Engine.Vector3

stage.install {}
local camera = stage.camera(Vector3(0, 12, 0), Vector3(90, 0, 0))
local sun = stage.sun(Vector3(45, 90, 0))
local ground = stage.shape("Plane", "Unlit", Vector3.zero, Vector3(3, 1, 3))
ground.sceneObject.layer = Engine.Layers.NameToLayer("ShadowsReceive")
local figure = stage.shape("Cube", "X_Shader/C_Charactar/Toon/DoubleShadeWithFeather", Vector3(0, 3, 0))
local function light(x) return stage.colorAt(camera, Vector3(x, 0, 0)).r end

do -- A caster darkens the ground along the light, and is back on its layer afterwards.
  local shadows = Host.XProjShadow.scene
  shadows.centerTransform, shadows.textureSize = figure.transform, 128
  shadows:SetLight(sun)
  shadows:AddCast(1, figure, 2, figure.transform, 1)
  Test.near(light(3), 0.55, 0.05)
  assert(light(-3) == 1 and figure.sceneObject.layer == 0)

  -- Also when it is removed, and the rig switched off, between the move and the drawing.
  camera.depth = -10
  local function interfere() shadows:Clear() end
  camera.onPreRender:Add(interfere)
  assert(light(3) == 1 and figure.sceneObject.layer == 0)
  camera.onPreRender:Remove(interfere)
  camera.depth = 0
end

do -- A planar shadow, until its component is disabled.
  figure.transform:SetParent(Engine.SceneObject("floor").transform)
  local caster = figure:AddComponent(Host.PlaneShadowCaster)
  Test.near(light(3), 0.55, 0.05)
  caster.enabled = false
  assert(light(3) == 1 and figure.sharedMaterial.renderQueue == 3000)
end

do -- A blob lies on the slope, and is cached when the level rises.
  local shadows = Host.XProjShadow.scene
  ground:AddComponent(Engine.MeshCollider).sharedMesh = ground.sharedMesh
  ground.transform.eulerAngles, figure.enabled, figure.transform.position = Vector3(0, 0, 20), false, Vector3.zero
  shadows:AddCast(2, figure, 1, figure.transform, 2)
  Test.near(light(0), 0.5, 0.05)
  local blobs = Engine.SceneObject.Find("SimpleShaodw_Active").transform
  Test.near(blobs:GetChild(0).up, ground.transform.up, 0.01)
  shadows:AddCast(2, figure, 2, figure.transform, 2)
  assert(light(0) == 1 and blobs.childCount == 0)
end
