local E = Host.Engine

-- Story code finds no bridge until the game installs one, and then always the same one.
assert(Host.XSInterface.gameInterface == nil)
Host.XSInterfaceImpl.Install()
local game = Host.XSInterface.gameInterface
assert(game ~= nil)
Host.XSInterfaceImpl.Install()
assert(Host.XSInterface.gameInterface == game)

-- Colours come as 0xAARRGGBB.
for _, case in ipairs {
  { 0xFF8000FF, 128 / 255, 0, 1, 1 },
  { 0, 0, 0, 0, 0 },
  { 0x80FFFFFF, 1, 1, 1, 128 / 255 },
} do
  local c = game:GetUintToColor(case[1])
  Test.near(c.r, case[2]); Test.near(c.g, case[3]); Test.near(c.b, case[4]); Test.near(c.a, case[5])
end

-- A story message reaches the dispatcher with its event code, a table marked as coming from the engine, and nil.
EventDefine = { FINISH_TOTALTIMELINE = 7001, DO_ACTION = 7002 }
local dispatched = {}
Dispatcher = {
  dispatchEvent = function(code, data, third)
    dispatched[#dispatched + 1] = { code = code, data = data, third = third, n = select("#", code, data, third) }
  end,
}
game:DoLuaAction(-1, "FINISH_TOTALTIMELINE")
game:DoLuaAction(42.5, "DO_ACTION")
assert(#dispatched == 2)
assert(dispatched[1].code == 7001 and dispatched[1].data.isCSCall == true and dispatched[1].data.actionCode == -1)
assert(dispatched[1].third == nil and dispatched[1].n == 3)
assert(dispatched[2].code == 7002 and dispatched[2].data.actionCode == 42.5)

-- A failing dispatcher and a missing one are logged as errors; the story goes on.
Dispatcher.dispatchEvent = function() error("listener broke") end
game:DoLuaAction(1, "DO_ACTION")
assert(Test.logged("XSInterfaceImpl::DoLuaAction ActionModule:dispatchEvent  ") == 1)
assert(Test.logged("listener broke") == 1)
Dispatcher = nil
game:DoLuaAction(1, "DO_ACTION")
assert(Test.logged("ActionModule:dispatchEvent is null") == 1)

-- Entity calls are method calls on the local player's table, or on its entity.
local calls = {}
local entity = {}
function entity:SetPositionToServer(x, y) calls[#calls + 1] = { self = self, x = x, y = y } end
function entity:Break() error("entity broke") end
FightRoleData = { localPlayer = { centity = entity } }
game:CallEntityFunction("SetPositionToServer", { 3, "four" }, true)
assert(#calls == 1 and calls[1].self == entity and calls[1].x == 3 and calls[1].y == "four")
game:CallEntityFunction("SetPositionToServer", {}, false)
assert(Test.logged("XSInterfaceImpl::CallEntityFunction FightRoleData.localPlayer:SetPositionToServer is null") == 1)
game:CallEntityFunction("Break", {}, true)
assert(Test.logged("XSInterfaceImpl::CallEntityFunction FightRoleData.localPlayer.centity:Break  ") == 1)
game:CallEntityFunction("SetPositionToServer", nil, true)
assert(Test.logged("FightRoleData.localPlayer.centity:SetPositionToServer  ") == 1 and #calls == 1)
FightRoleData = nil
game:CallEntityFunction("SetPositionToServer", {}, true)
assert(Test.logged("XSInterfaceImpl::CallEntityFunction FightRoleData.localPlayer.centity null, funName=SetPositionToServer") == 1)

-- Loads: an unknown name calls back with nil before the call returns; a real one a frame later,
-- with a reference that DestroyAsset gives back.
Test.install {
  ["story/hat.tpl"] = { name = "Hat" },
  ["story/coat.tpl"] = { name = "Coat" },
}
local got = "none"
game:LoadAsset("", function(asset) got = asset end)
assert(got == nil)
local hat
game:LoadAsset("hat.tpl", function(asset) hat = asset end)
assert(hat == nil)
repeat Test.frames() until hat ~= nil
assert(hat.name == "Hat" and game:CacheContainsRawObject("hat.tpl") and game:CacheContainsRawObject(hat))
assert(game:FindXSceneObject(E.Transform, "") == nil)
game:DestroyAsset(hat, 0)
assert(not game:CacheContainsRawObject("hat.tpl"))

-- The part-change marker is an ordinary component.
local owner = E.SceneObject("Owner")
local holder = owner:AddComponent(Host.XStoryAvatarChangeControl)
assert(holder ~= nil)

-- A part request whose templates are all there calls back in the routine's first step.
local Part = Host.XStoryAvatarChangeControl.PartInfo
local full = Part()
full.assetName, full.assetTemplate = "hat.tpl", owner
full.bodyAssetName = "coat.tpl"; full.bodyAssetTemplate = owner
full.faceAssetName = "face.tpl"; full.faceAssetTemplate = owner
full.hairAssetName = "hair.tpl"; full.hairAssetTemplate = owner
full.boneEffectName = "fx.tpl"; full.boneEffectAssetTemplate = owner
local back
Host.TimerManager.AddRoutine(game:LoadStoryPartRoutine(full, function(part) back = part end))
assert(back == full)

-- Missing templates load one after another; a name that cannot load stays empty, and the callback still comes.
local part = Part()
part.assetName, part.bodyAssetName, part.hairAssetName = "hat.tpl", "coat.tpl", "missing.tpl"
back = nil
Host.TimerManager.AddRoutine(game:LoadStoryPartRoutine(part, function(p) back = p end))
repeat Test.frames() until back ~= nil
assert(back == part and part.assetTemplate.name == "Hat" and part.bodyAssetTemplate.name == "Coat")
assert(part.hairAssetTemplate == nil and part.faceAssetTemplate == nil and part.boneEffectAssetTemplate == nil)
game:DestroyAsset(part.assetTemplate, 0)
game:DestroyAsset(part.bodyAssetTemplate, 0)

-- Bloom quality is added once and keeps its first setting.
local lit = E.SceneObject("Lit")
game:SetBloomQuality(lit, true)
game:SetBloomQuality(lit, false)
local blooms = lit:GetComponents(Host.BloomQuality)
assert(#blooms == 1 and lit:GetComponent(Host.BloomQuality).isUI == true)

-- Touch targets: missing objects are passed over; a given callback is set.
local panel = E.SceneObject("Panel"); panel:AddComponent(E.RectTransform)
game:AddTouchDrag(nil, nil)
game:AddTouchPinch(nil, nil)
game:AddNoDrawingView(nil)
game:ChangeTextToRichText("x", nil)
local pinched
game:AddTouchPinch(panel, function(scale) pinched = scale end)
panel:GetComponent(Host.XGUI.XTouchPinch).onPinch(0.5)
assert(pinched == 0.5)
game:AddTouchDrag(panel, function() end)
assert(panel:GetComponent(Host.XGUI.XTouchDrag).onDrag ~= nil)
game:AddNoDrawingView(panel)
assert(panel:GetComponent(Host.XGUI.XNoDrawingView) ~= nil)
local label = E.SceneObject("Label"); label:AddComponent(E.RectTransform)
game:ChangeTextToRichText("<b>hi</b>", label)
assert(label:GetComponent(Host.XGUI.XRichText).text == "<b>hi</b>")

-- The four services outside the interface.
assert(type(Host.XSInterfaceImpl.GetQualityLevel()) == "number")
local changes = {}
local function onChange(a, b) changes[#changes + 1] = { a, b } end
Host.XSInterfaceImpl.AddQualityEvent(onChange)
local Q = Host.QualityManager
local before = Q.currentLevel
local other = before == Q.QualityLevel.Low and Q.QualityLevel.High or Q.QualityLevel.Low
Q.SetQuality(other, true, false)
assert(#changes == 1 and changes[1][2] == Host.XSInterfaceImpl.GetQualityLevel())
Host.XSInterfaceImpl.RemovieQualityEvent(onChange)
Q.SetQuality(before, true, false)
assert(#changes == 1)
local eyeObject = E.SceneObject("Main")
eyeObject.tag = "MainCamera"
local eye = eyeObject:AddComponent(E.Camera)
assert(Host.XSInterfaceImpl.GetMainCamera() == eye)
