-- What the rendering tests share: a small screen, and a camera that sees 10 by 10 units round the origin.
local E = Host.Engine
local stage = {}
local made = {}

function stage.object(name)
  made[#made + 1] = E.SceneObject(name)
  return made[#made]
end

function stage.camera()
  local camera = stage.object("camera"):AddComponent(E.Camera)
  camera.transform.position = E.Vector3(0, 0, -10)
  camera.orthographic = true
  camera.backgroundColor = E.Color.black
  return camera
end

function stage.material(color, shader)
  local material = E.Material(E.Shader.Find(shader or "Unlit"))
  material.color = color
  return material
end

-- A quad of 2 by 2 that faces the camera. `look` is a material or a colour.
function stage.quad(look, x, y, z)
  local object = E.SceneObject.CreatePrimitive(E.PrimitiveType.Quad)
  made[#made + 1] = object
  object.transform.position = E.Vector3(x or 0, y or 0, z or 0)
  object.transform.localScale = E.Vector3(2, 2, 2)
  local renderer = object:GetComponent(E.MeshRenderer)
  renderer.sharedMaterial = pcall(function() return look.shader end) and look or stage.material(look)
  return renderer
end

-- Draws a frame and checks the colour at a place in the world's x-y plane.
function stage.expect(x, y, color)
  Test.frames()
  Test.near(Test.pixel(50 + x * 10, 50 + y * 10), color)
end

-- Runs a case with a fresh camera, and clears the stage after it.
function stage.case(name, body)
  Test.resize(100, 100)
  local ok, problem = xpcall(body, debug.traceback, stage.camera())
  if not ok then error(name .. ": " .. problem, 0) end
  for _, object in ipairs(made) do E.Object.DestroyImmediate(object) end
  made = {}
end

return stage
