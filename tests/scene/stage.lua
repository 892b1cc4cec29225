-- What the scene tests share: the shader bundle with their own content, and a camera.
local Engine = Host.Engine
local stage = {}

-- Installs `files` with the shader bundle on a screen of 160 x 120, or of the size given.
function stage.install(files, width, height)
  for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
  Test.resize(width or 160, height or 120)
  local folder = Test.install(files)
  stage.shaders()
  return folder
end

-- Starts the shader service, which lasts across scene loads.
function stage.shaders()
  local services = Engine.SceneObject("services")
  services:MakePersistent()
  services:AddComponent(Host.XShader)
  Test.wait(function() return Host.XShader.isInitSuccessful end)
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

-- For a standing figure on a screen of 480 x 270: the shader service, a grey camera at `eye` that
-- looks at the figure's chest, and a sun from behind its left shoulder, both lasting across scene loads.
function stage.portrait(eye)
  Test.resize(480, 270)
  stage.shaders()
  local camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
  camera.sceneObject:MakePersistent()
  camera.sceneObject.tag = "MainCamera"
  camera.backgroundColor, camera.fieldOfView = Engine.Color(0.2, 0.2, 0.2), 40
  camera.transform.position = eye
  camera.transform:LookAt(Engine.Vector3(0, 0.9, 0))
  local sun = Engine.SceneObject("Sun")
  sun:MakePersistent()
  sun:AddComponent(Engine.Light)
  sun.transform.rotation = Engine.Quaternion.Euler(40, 210, 0)
  return camera
end

-- The pixel at which the camera shows a point of the world, after the next frame.
function stage.colorAt(camera, point)
  Test.frames()
  local screen = camera:WorldToScreenPoint(point)
  return Test.pixel(math.floor(screen.x), math.floor(screen.y))
end

return stage
