-- What the scene tests share: the shader bundle with their own content, and a camera.
local Engine = Host.Engine
local stage = {}

function stage.install(files)
  for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
  Test.resize(160, 120)
  local folder = Test.install(files)
  local services = Engine.SceneObject("services")
  services:MakePersistent()
  services:AddComponent(Host.XShader)
  Test.wait(function() return Host.XShader.isInitSuccessful end)
  return folder
end

function stage.camera(position, angles)
  local camera = Engine.SceneObject("camera"):AddComponent(Engine.Camera)
  camera.sceneObject:MakePersistent()
  camera.sceneObject.tag = "MainCamera"
  camera.clearFlags, camera.backgroundColor = Engine.CameraClearFlags.SolidColor, Engine.Color.black
  camera.transform.position, camera.transform.eulerAngles = position, angles or Engine.Vector3.zero
  return camera
end

function stage.shape(name, shader, position, scale)
  local renderer = Engine.SceneObject(name):AddComponent(Engine.MeshRenderer)
  renderer.sharedMesh = Engine.Resources.Load(name)
  renderer.sharedMaterial = Engine.Material(Host.XShader.GetShader(shader) or Engine.Shader.Find(shader))
  renderer.transform.position, renderer.transform.localScale = position, scale or Engine.Vector3.one
  return renderer
end

function stage.sun(angles)
  local light = Engine.SceneObject("sun"):AddComponent(Engine.Light)
  light.transform.eulerAngles = angles
  return light
end

-- The pixel at which the camera shows a point of the world, after the next frame.
function stage.colorAt(camera, point)
  Test.frames()
  local screen = camera:WorldToScreenPoint(point)
  return Test.pixel(math.floor(screen.x), math.floor(screen.y))
end

return stage
