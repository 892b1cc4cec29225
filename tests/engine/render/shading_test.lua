local E = Host.Engine
local Color = E.Color
local stage = require "stage"
local case, quad, expect = stage.case, stage.quad, stage.expect

local function shader(header, fragment)
  return E.Shader.Create('@shader "Test"\n#include "surface.glsl"\n' .. header .. "\n@fragment\n" .. fragment)
end

case("materials are shared until a renderer asks for its own", function()
  local shared = stage.material(Color.red)
  shared.name = "Paint"
  local left, right = quad(shared, -3, 0), quad(shared, 3, 0)
  left.material.color = Color.green
  assert(left.material.name == "Paint (Instance)" and left.material == left.sharedMaterial)
  assert(right.sharedMaterial == shared)
  expect(-3, 0, Color.green)
  expect(3, 0, Color.red)
end)

case("a property block is copied, and a slot's beats the renderer's", function()
  local shared, block = stage.material(Color.red), E.MaterialPropertyBlock()
  local left = quad(shared, -3, 0)
  quad(shared, 3, 0)
  block:SetColor("_Color", Color.green)
  left:SetPropertyBlock(block)
  block:SetColor("_Color", Color.blue)
  expect(-3, 0, Color.green)
  expect(3, 0, Color.red)
  left:SetPropertyBlock(block, 0)
  expect(-3, 0, Color.blue)
  left:GetPropertyBlock(block)
  assert(block:GetColor("_Color") == Color.green)
  left:SetPropertyBlock(nil, 0)
  left:SetPropertyBlock(nil)
  expect(-3, 0, Color.red)
end)

case("keywords, levels of detail and globals choose what is drawn", function()
  local material = E.Material(shader("@keywords RED\n@lod 300 100", [[
    uniform vec4 _Blues[2];
    void main() {
      fragColor = vec4(0, LOD == 300, _Blues[1].x, 1);
      #ifdef RED
      fragColor.r = 1.0;
      #endif
    }]]))
  quad(material)
  expect(0, 0, Color.green)
  material:EnableKeyword("RED")
  expect(0, 0, Color.yellow)
  material.shader.maximumLOD = 200
  expect(0, 0, Color.red)
  material:DisableKeyword("RED")
  E.Shader.globals:SetVectorArray("_Blues", { E.Vector4.zero, E.Vector4.one })
  expect(0, 0, Color.blue)
  E.Shader.EnableKeyword("RED")
  expect(0, 0, Color(1, 0, 1))
end)

case("blend and stencil states come from properties", function()
  local function set(material, values)
    for name, value in pairs(values) do material:SetFloat(name, value) end
  end
  local window, pane = quad(Color.red, 1, 0).sharedMaterial, quad(Color(0, 1, 0, 0.5), 0, 0, -1).sharedMaterial
  pane.renderQueue = 3000
  expect(0.5, 0, Color.green)
  set(pane, { _SrcBlend = 5, _DstBlend = 10 })
  expect(0.5, 0, Color(0.5, 0.5, 0))
  expect(-0.5, 0, Color(0, 0.5, 0))
  set(window, { _Stencil = 7, _StencilComp = 8, _StencilOp = 2 })
  set(pane, { _Stencil = 7, _StencilComp = 3 })
  expect(0.5, 0, Color(0.5, 0.5, 0))
  expect(-0.5, 0, Color.black)
end)

case("a shader that does not compile is logged once, with its line, and draws magenta", function()
  local content = Test.content {
    ["bad.shader"] = '@shader "Bad/One"\n#include "shared.glsl"\n@fragment\nvoid main() { fragColor = nonsense; }',
    ["shared.glsl"] = '#include "surface.glsl"',
    ["bad.mat"] = { shader = "bad.shader" },
    ["worse.shader"] = '@shader "Worse"\n@blend One Sideways',
  }
  quad(content:Load("bad.mat"))
  expect(0, 0, Color(1, 0, 1))
  Test.frames()
  assert(Test.logged('"Bad/One"') == 1 and Test.logged("bad.shader:4") == 1)
  assert(not E.Shader.Find("Bad/One").isSupported)
  Test.fails(function() content:Load("worse") end, 'worse.shader:2: "Sideways"')
end)

case("a blit runs one pass or all, into any format", function()
  local material = E.Material(shader("", [[
    void main() { fragColor = SurfaceColor() * 0.5; }
    @pass
    @colormask R
    @pass
    @colormask G]]))
  for format in ("ARGB32 ARGBHalf RGB565 ARGB4444"):gmatch("%w+") do
    for pass, color in pairs { [0] = Color(0.5, 0, 0), [1] = Color(0, 0.5, 0), [-1] = Color(0.5, 0.5, 0) } do
      local target = E.RenderTexture(4, 4, 16, E.RenderTextureFormat[format], 4)
      E.Graphics.Blit(E.Texture2D.white, target, material, pass)
      Test.near(target:GetPixel(3, 3), color, 0.04)
    end
  end
  Test.fails(function() E.Graphics.Blit(E.Texture2D.white, E.RenderTexture(1, 1), material, 2) end, "out of range")
end)

case("pictures keep their way up through the device, PNG and JPEG", function()
  local texture, target = E.Texture2D(1, 1), E.RenderTexture(64, 64)
  assert(texture:LoadImage(require("sign").picture()) and texture.width == 2)
  texture.filterMode = E.FilterMode.Point
  E.Graphics.Blit(texture, target)
  Test.near(texture:GetPixel(0, 1), Color.red)
  for _, file in ipairs { target:EncodeToPNG(), target:EncodeToJPG(95) } do
    assert(not texture:LoadImage(file:sub(1, 30)))
    assert(texture:LoadImage(file))
    Test.near(texture:GetPixel(8, 56), Color.red)
    Test.near(texture:GetPixel(8, 8), Color.blue)
  end
  -- Made elsewhere: one column, white above black.
  local hex = "89504e470d0a1a0a0000000d4948445200000001000000020800000000bceae9fb0000"
    .. "000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082"
  assert(texture:LoadImage((hex:gsub("..", function(byte) return string.char(tonumber(byte, 16)) end))))
  Test.near(texture:GetPixel(0, 1), Color.white)
end)

case("temporaries are used again, and freed when no one wants them", function()
  collectgarbage()
  Test.frames(2)
  local objects, first = Test.glObjects(), E.RenderTexture.GetTemporary(8, 8)
  first:Clear(Color.red)
  local second = E.RenderTexture.GetTemporary(8, 8)
  E.RenderTexture.ReleaseTemporary(first)
  assert(second ~= first and E.RenderTexture.GetTemporary(8, 8) == first and Test.glObjects() > objects)
  E.RenderTexture.ReleaseTemporary(first)
  first = nil
  collectgarbage()
  Test.frames(20)
  assert(Test.glObjects() == objects)
end)
