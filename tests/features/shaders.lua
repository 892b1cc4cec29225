-- The game's shader bundle, loaded as at start, with the tests' own content beside it.
local shaders = {}

function shaders.install(files)
  files = files or {}
  for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
  local folder = Test.install(files)
  local services = Host.Engine.SceneObject("services")
  services:MakePersistent()
  services:AddComponent(Host.XShader)
  Test.wait(function() return Host.XShader.isInitSuccessful end)
  return folder
end

return shaders
