-- What the world tests share: the shader bundle with their own content, a camera, and named cases.
local Engine = Host.Engine
local stage = {}

function stage.install(files)
  for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
  Test.resize(640, 360)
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

function stage.case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end

return stage
