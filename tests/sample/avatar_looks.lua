-- The character and effect shaders, by their pixels: a skinned figure out of the sample's bundles,
-- its body skin on the character shader, and the looks written into its property block as avatars
-- write them. SAMPLE_PICTURES names a folder for screenshots. Each look differs from the plain skin at its start, middle or end as it should, and
-- the plain skin comes back once the look's properties are gone.
local E = Host.Engine
local Vector3, Vector4, Color = E.Vector3, E.Vector4, E.Color
local Assets = Host.AssetManagement.AssetUtility
local XShader = Host.XShader
local pictures = os.getenv("SAMPLE_PICTURES")
local function shot(name) if pictures then Test.screenshot(("%s/looks-%s.png"):format(pictures, name:gsub(" ", "-"))) end end

local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(XShader)
Test.wait(function() return XShader.isInitSuccessful end)

local function raw(name, type) return Test.finished(Assets.LoadAsset(name, type)):GetRawObject(type) end
local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end

Test.resize(160, 120)
local eye = E.SceneObject("Eye")
local camera = eye:AddComponent(E.Camera)
camera.backgroundColor, camera.fieldOfView = Color(0.1, 0.1, 0.1), 30
eye.transform.position = Vector3(0, 1.1, 4)
eye.transform:LookAt(Vector3(0, 1.1, 0))
local sun = E.SceneObject("Sun"):AddComponent(E.Light)
sun.transform.rotation = E.Quaternion.Euler(30, 200, 0)

-- The skeleton with its body skin bound to its bones, bent by the skinning of the vertex stage.
local skeleton = Test.finished(Assets.LoadAsset("figure.glb", E.SceneObject)):Instantiate()
local source = raw("figure_body.glb", E.SceneObject):GetComponentInChildren(E.SkinnedMeshRenderer)
local body = E.SceneObject("body")
body.transform:SetParent(skeleton.transform, false)
local renderer = body:AddComponent(E.SkinnedMeshRenderer)
renderer.sharedMesh, renderer.localBounds = source.sharedMesh, source.localBounds
local bones = {}
for i = 0, source.bones.Count - 1 do bones[#bones + 1] = find(skeleton.transform, source.bones[i].name) end
renderer.bones, renderer.rootBone = bones, find(skeleton.transform, source.rootBone.name)
local skin = E.Material(E.Shader.Find("Character"))
skin.color = source.sharedMaterial.color
renderer.sharedMaterial = skin

local chest = find(skeleton.transform, "Chest") or find(skeleton.transform, "Spine")
local function pixel()
  Test.frames()
  local screen = camera:WorldToScreenPoint(chest.position + Vector3(0, 0.05, 0.12))
  return Test.pixel(math.floor(screen.x), math.floor(screen.y))
end
local function differs(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) > 0.06 end

local plain = pixel()
local background = camera.backgroundColor
assert(differs(plain, background), "the chest is in view " .. tostring(plain))

-- A window of two seconds of real time from now, as the avatar's timed states write it.
local function window(value)
  local now = E.Time.realTime
  return Vector4(now, now + 2, value, value > 0 and 0 or 1)
end

local block = E.MaterialPropertyBlock()
local function apply() renderer:SetPropertyBlock(block) end

for _, case in ipairs {
  { name = "fade out", set = function()
      skin:EnableKeyword("_ALPHABLEND_ON")
      block:SetFloat("_SrcBlend", 5); block:SetFloat("_DstBlend", 10)
      block:SetVector("_FadeParameter", window(0))
    end, start = "plain", middle = "between", finish = "background",
    reset = function() skin:DisableKeyword("_ALPHABLEND_ON") end },
  { name = "fade in", set = function()
      skin:EnableKeyword("_ALPHABLEND_ON")
      block:SetFloat("_SrcBlend", 5); block:SetFloat("_DstBlend", 10)
      block:SetVector("_FadeParameter", window(1))
    end, start = "background", middle = "between", finish = "plain",
    reset = function() skin:DisableKeyword("_ALPHABLEND_ON") end },
  { name = "hit rim", set = function()
      block:SetColor("_RimColor", Color(1, 0, 0, 1))
      block:SetVector("_HitRimParameter", window(1))
    end, start = "redder", middle = "redder", finish = "plain" },
  { name = "dye", set = function()
      skin:EnableKeyword("_MULTICOLOR")
      block:SetFloat("_MultiColorEnabled", 1)
      for _, channel in ipairs { "_MultiColorR", "_MultiColorG", "_MultiColorB" } do block:SetColor(channel, Color(0, 0.9, 0.1, 1)) end
    end, start = "greener", middle = "greener", finish = "greener",
    reset = function() skin:DisableKeyword("_MULTICOLOR") end },
  { name = "grey", set = function()
      block:SetColor("_GrayColor", Color(1, 1, 1, 1)); block:SetInt("_SetGrayColor", 1)
    end, start = "grey", middle = "grey", finish = "grey" },
  { name = "petrification", set = function()
      block:SetVector("_PerifactionParameter", window(1))
      block:SetTexture("_Perifaction_Tex", XShader.GetTexture("dls"))
      block:SetFloat("_Perifaction_Degree", 1)
    end, start = "plain", middle = "changed", finish = "stony" },
  { name = "frozen", set = function()
      skin:EnableKeyword("_USE_CHARACTER_EFFECT"); skin:SetFloat("_Frozen", 1)
      local now = E.Time.realTime
      block:SetVector("_FrozenParameter", Vector4(now, now + 2, 2.5, 0))
      block:SetColor("_FrozenRimColor", Color.white); block:SetColor("_FrezzeColor", Color(0.58, 0.65, 0.85, 1))
      block:SetFloat("_Frezz", 0.85)
    end, start = "plain", middle = "changed", finish = "changed",
    reset = function() skin:SetFloat("_Frozen", 0) end },
  { name = "paralysis", set = function()
      skin:EnableKeyword("_USE_CHARACTER_EFFECT"); skin:SetFloat("_ElectricFlow", 1)
      block:SetColor("_ElectricFlowColor", Color(0.21, 0.32, 0.88, 1)); block:SetFloat("_ElectricFlowColorStrength", 4.37)
      block:SetFloat("_ElectricFlowWidth", 0.31); block:SetFloat("_ElectricFlowPowStrength", 1.5)
      block:SetTexture("_ElectricFlowFlowTex1", XShader.GetTexture("PerlinNoise"))
      block:SetTexture("_ElectricFlowFlowTex2", XShader.GetTexture("PerlinNoise"))
      block:SetVector("_ElectricFlowFlowSpeed", Vector4(0.3, 0.3, 0, 0)); block:SetVector("_ElectricFlowFlowSpeed1", Vector4(0.3, -0.05, 0, 0))
    end, start = "changed", middle = "changed", finish = "changed",
    reset = function() skin:SetFloat("_ElectricFlow", 0) end },
  { name = "second frozen look", set = function()
      local now = E.Time.realTime
      block:SetVector("_Frozen2TimeParames", Vector4(now, now + 2, 0, 0))
      block:SetVector("_Frozen2Parames", Vector4(1, 1, 1, 0))
      block:SetColor("_Frozen2RimLightColor", Color(0.3, 0.8, 1, 1))
    end, start = "changed", middle = "changed", finish = "plain" },
  { name = "light of its own", set = function()
      block:SetInt("_EnabledCustomLight", 1)
      block:SetVector("_LightDir", Vector4(0, -1, 0, 1))
    end, start = "darker", middle = "darker", finish = "darker" },
  { name = "base colour alpha", set = function()
      skin:EnableKeyword("_ALPHABLEND_ON")
      block:SetFloat("_SrcBlend", 5); block:SetFloat("_DstBlend", 10)
      block:SetColor("_BaseColor", Color(0, 0, 0, 0))
    end, start = "background", middle = "background", finish = "background",
    reset = function() skin:DisableKeyword("_ALPHABLEND_ON") end },
} do
  local seen = {}
  local function check(moment, expected)
    local color = seen[moment]
    local ok = ({
      plain = not differs(color, plain),
      background = not differs(color, background),
      between = differs(color, plain) and differs(color, background),
      changed = differs(color, plain),
      redder = color.r - math.max(color.g, color.b) > plain.r - math.max(plain.g, plain.b) + 0.1,
      greener = color.g - color.r > plain.g - plain.r + 0.1,
      grey = math.abs(color.r - color.g) < 0.02 and math.abs(color.g - color.b) < 0.02 and differs(color, plain),
      stony = math.max(color.r, color.g, color.b) - math.min(color.r, color.g, color.b) < 0.1 and differs(color, plain),
      darker = color.r + color.g + color.b < plain.r + plain.g + plain.b - 0.1,
    })[expected]
    assert(ok, ("%s: %s should be %s, is %s (plain %s)"):format(case.name, moment, expected, tostring(color), tostring(plain)))
  end
  case.set()
  apply()
  seen.start = pixel()
  Test.seconds(1)
  seen.middle = pixel()
  shot(case.name)
  Test.seconds(1.5)
  seen.finish = pixel()
  check("start", case.start); check("middle", case.middle); check("finish", case.finish)
  block:Clear()
  apply()
  if case.reset then case.reset() end
  assert(not differs(pixel(), plain), case.name .. ": the plain skin comes back")
end

-- The game's own character shaders show the same looks.
local contentShaders = { "X_Shader/C_Charactar/Toon/DoubleShadeWithFeather", "X_Shader/C_Charactar/PBR/Standard" }
for _, name in ipairs(contentShaders) do
  skin.shader = XShader.GetShader(name)
  local own = pixel()
  assert(differs(own, background), name .. " draws the skin")
  local function look(set, test, what)
    set()
    apply()
    local color = pixel()
    assert(test(color, own), ("%s: %s, is %s (own %s)"):format(name, what, tostring(color), tostring(own)))
    block:Clear()
    apply()
    assert(not differs(pixel(), own), name .. ": back to its own after " .. what)
  end
  look(function() block:SetColor("_RimColor", Color(1, 0, 0, 1)); block:SetVector("_HitRimParameter", window(1)) end,
       function(c, o) return c.r - c.b > o.r - o.b + 0.1 end, "a hit flashes red")
  look(function() block:SetColor("_GrayColor", Color.white); block:SetInt("_SetGrayColor", 1) end,
       function(c, o) return math.abs(c.r - c.b) < 0.02 and differs(c, o) end, "grey")
  look(function() block:SetInt("_EnabledCustomLight", 1); block:SetVector("_LightDir", Vector4(0, -1, 0, 1)) end,
       function(c, o) return differs(c, o) end, "its own light")
end
skin.shader = E.Shader.Find("Character")

-- The effect materials of the registry, copied in place of the skin as the material animation does.
-- They take the skin's texture; the figure's colour lies in its material, so a dissolving figure is
-- shown in the texture's white.
for _, case in ipairs {
  { name = "DissolveEffect", value = 1, start = "shown", finish = "background" },
  { name = "DissolveEffect", value = 0, start = "background", finish = "shown" },
  { name = "SoulOutEffect", value = 1, start = "changed", finish = "background" },
  { name = "InvisibleEffect", value = 1, start = "background", finish = "background" },
} do
  local effect = E.Material(XShader.GetMaterial(case.name))
  renderer.sharedMaterial = effect
  block:SetTexture("_MainTex", skin.mainTexture)
  block:SetVector("_DissolveParameter", window(case.value))
  apply()
  local start = pixel()
  Test.seconds(1)
  Test.frames()
  shot(case.name .. "-" .. case.value)
  Test.seconds(1.5)
  local finish = pixel()
  local function is(color, expected)
    if expected == "plain" then return not differs(color, plain) end
    if expected == "background" then return not differs(color, background) end
    if expected == "shown" then return differs(color, background) end
    return differs(color, plain)
  end
  assert(is(start, case.start), ("%s %d: start should be %s, is %s"):format(case.name, case.value, case.start, tostring(start)))
  assert(is(finish, case.finish), ("%s %d: end should be %s, is %s"):format(case.name, case.value, case.finish, tostring(finish)))
  renderer.sharedMaterial = skin
  block:Clear()
  apply()
  assert(not differs(pixel(), plain), case.name .. ": the skin comes back")
end
