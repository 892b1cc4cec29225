-- The world effects guide's example, run as written on a dressed hero: the spark rides the head.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, XAvatar = BigWorld.GMEntityManager, BigWorld.XAvatar

local guide = Test.files("docs")["effects.md"]
local example = assert(guide:match("```lua\n(.-)```"), "the guide opens with a script example")

local files = {
  ["fx/body.tpl"] = { children = { { name = "Bip001 Head", position = { 0, 2.2, 0 } } } },
  ["fx/spark.tpl"] = { children = { { name = "glow" } } },
}
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.install(files)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)
local camera = E.SceneObject("camera"):AddComponent(E.Camera)
camera.sceneObject:MakePersistent()
camera.sceneObject.tag = "MainCamera"
camera.transform.position = E.Vector3(0, 4, -12)
Host.QualityManager.SetQuality(Host.QualityManager.QualityLevel.High, false, false)
Manager.Initialize()
Manager.pauseCreate = false
local dressed = false
BigWorld.GMEntity.onPartChangeEvent = function(_, _, attach) dressed = dressed or attach end
local hero = Manager.CreateEntity(3)
hero:SetVisible(2, false)
hero:SetVisible(2, true)
hero:WaitCreate()
hero:Skin_SetAvatarPart(XAvatar.bodyType, "body.tpl", nil, nil, nil, 255, nil, true)
Test.wait(function() return dressed end, 10)

local printed = {}
local sandbox = setmetatable({ hero = hero, print = function(...) printed[#printed + 1] = table.concat({ ... }, " ") end },
                             { __index = _G })
local fx = assert(load(example .. "\nreturn fx", "=effects.md", "t", sandbox))()
Test.wait(function() return #printed == 1 end, 10)
local id = fx.effectId
assert(printed[1] == "in place " .. id, printed[1])

-- It keeps to the head, half a unit above, while the hero walks; two seconds on it has ended.
local head = hero:Utility_GetBoneByPart(XAvatar.bodyType, "Bip001 Head", true)
hero:SetPosition(3, 0, 1)
Test.frames(2)
Test.near(fx.transform.position, head.position + E.Vector3(0, 0.5, 0))
Test.seconds(2.1)
assert(printed[2] == "ended " .. id, tostring(printed[2]))
assert(Host.BigWorld.PEffectManager.cacheEffectList.Count == 1, "it went back to the cache")
