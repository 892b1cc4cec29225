local E = Host.Engine
local Vector3 = E.Vector3

local content = Test.content {
  ["open.anim"] = { tracks = { { path = "Lid", property = "localEulerAngles", keys = { { 0, 0, 0, 0 }, { 1, 90, 0, 0 } } } } },
  ["shake.anim"] = { wrapMode = "Loop", tracks = { { path = "Lid", property = "localPosition.x", keys = { { 0, 0 }, { 0.5, 1 }, { 1, 0 } } } } },
}

local chest = E.SceneObject("chest")
local lid = E.SceneObject("Lid")
lid.transform:SetParent(chest.transform, false)
local animation = chest:AddComponent(E.Animation)
animation:AddClip(content:Load("open.anim"), "open")
animation:AddClip(content:Load("shake.anim"), "shake")
assert(animation:GetClipCount() == 2 and not animation.isPlaying)

-- Played by name, a clip that does not loop stops at its end.
assert(animation:Play("open") and animation:IsPlaying("open"))
Test.frames(15)
Test.near(lid.transform.localEulerAngles.x, 45, 0.5)
Test.near(animation:get_Item("open").normalizedTime, 0.5, 0.01)
Test.frames(20)
assert(not animation.isPlaying)
Test.near(lid.transform.localEulerAngles.x, 90, 0.01)
assert(not animation:Play("missing"))

-- Sampled by hand: the first frame, and the state switched off, as a cut-scene leaves a prop.
animation:Play("open")
local state = animation:get_Item("open")
state.time = 0
animation:Sample()
state.enabled = false
Test.frames(5)
Test.near(lid.transform.localEulerAngles.x, 0, 0.01)
state.normalizedTime = 0.5
state.enabled = true
animation:Sample()
Test.near(lid.transform.localEulerAngles.x, 45, 0.01)

-- A cross-fade hands over from one clip to the other.
animation:Play("shake")
animation:CrossFade("open", 0.5)
Test.frames(5)
assert(animation:IsPlaying("shake") and animation:IsPlaying("open"))
Test.frames(15)
assert(not animation:IsPlaying("shake") and animation:IsPlaying("open"))
animation:Stop()
assert(not animation.isPlaying)
E.Object.DestroyImmediate(chest)
