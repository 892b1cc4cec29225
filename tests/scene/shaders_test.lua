local stage = require "stage"
local XShader = Host.XShader

stage.install {}
assert(XShader.GetShader("x") == nil and XShader.GetShader("") == nil and Test.logged("Shaders finish") == 1)
assert(XShader.GetShader("X_Shader/C_Charactar/PBR/Standard").name == "X_Shader/C_Charactar/PBR/StandardXray")

-- Every shader of the bundle compiles, at every level of detail and in every weather.
local Shader = Host.Engine.Shader
for _, text in pairs(Test.files("sample/content/shaders")) do
  local name = text:match('@shader "(.-)"')
  for detail, keyword in pairs(name and { [100] = "_WEATHER_SNOW", [200] = "_WEATHER_WETNESS", [300] = "_ALPHABLEND_ON" } or {}) do
    local shader = XShader.GetShader(name)
    shader.maximumLOD = detail
    Shader.EnableKeyword(keyword)
    assert(shader.isSupported, name)
    Shader.DisableKeyword(keyword)
  end
end
