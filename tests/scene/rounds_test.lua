-- Changing scenes and opening screens, over and over, leaves nothing behind.
local stage = require "stage"
local Engine, XScene, AssetUtility = Host.Engine, Host.XScene, Host.AssetManagement.AssetUtility

local content = {}
for name, text in pairs(Test.files("sample/content/gui")) do content["gui/" .. name] = text end
-- The sample makes its plain sprite as it packs; the bars of its templates tint it.
local white = Engine.Texture2D(4, 4)
for x = 0, 3 do
  for y = 0, 3 do white:SetPixel(x, y, Engine.Color.white) end
end
content["gui/white.png"] = white:EncodeToPNG()
for _, name in ipairs { "day", "night" } do
  content[name .. "/" .. name .. ".mat"] = { shader = "scene-lit-blinnphong.shader" }
  content["maps/" .. name .. ".scene"] = { objects = { { name = "XScene", XEnvironmentSetting = {}, children = {
    { name = "Sun", Light = {} },
    { name = "Rock", MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { name .. ".mat" } } },
  } } } }
end
stage.install(content)
Test.resize(32, 32)
stage.camera(Engine.Vector3(0, 0, -4))

local function letBundlesGo()
  Engine.Time.timeScale = 100
  Test.seconds(1)
  Engine.Time.timeScale = 1
end

local function round(number)
  local arrived = false
  function XScene.onComplete() arrived = true end
  XScene.LoadScene(number % 2 == 0 and "day.scene" or "night.scene")
  Test.wait(function() return arrived end)

  local screen = Test.finished(AssetUtility.LoadAsset("GUI_Login_View.tpl")):Instantiate()
  screen.transform:Find("Login"):GetComponent(Engine.Button).onClick:Add(function() return screen end)
  Test.frames()
  AssetUtility.DestroyAsset(screen)
  Test.frames(2)
  if number % 5 == 0 then letBundlesGo() end
end

local function census()
  letBundlesGo()
  collectgarbage()
  Test.frames(2)
  return ("%d objects and assets, %d GL objects, %d Lua references, %d descriptors")
    :format(Test.objects(), Test.glObjects(), Test.heldValues(), Test.descriptors())
end

for number = 1, 4 do round(number) end
local before = census()
for number = 1, 200 do round(number) end
local after = census()
assert(after == before, before .. " became " .. after)
assert(Test.logged("OnAssetBundleUnLoadComplete : gui.asset") > 30)
