-- The cut-scene guide's examples on characters, run as written (its first two run in the story
-- tests): a story avatar dressed from small templates by name, and the talk director dressing the
-- sample's figure, stepping a talk and hearing the end.
local guide = Test.files("docs")["cutscenes.md"]
local E = Host.Engine
local Assets = Host.AssetManagement.AssetUtility
local examples = {}
for code in guide:gmatch("```lua\n(.-)```") do examples[#examples + 1] = code end
assert(#examples == 4, "the guide has four script examples")
local function run(index, sandbox)
  return assert(load(examples[index], "=cutscenes.md, example " .. index, "t", setmetatable(sandbox, { __index = _G })))()
end

local timeline = assert(guide:match("## Characters of the story.-```json\n(.-)```"), "the guide shows a player track")
local files = {
  -- A skeleton of three bones, a body mesh bound to two of them and one the skeleton lacks, and a
  -- sword of one bone.
  ["story/hero_skl.tpl"] = { children = { { name = "Hips", children = { { name = "Spine", children = { { name = "Hand_R" } } } } } } },
  ["story/hero_bones.asset"] = { XAvatarBoneData = { m_RootBoneName = "Hips", m_BoneNames = { "Hips", "Hand_R" } } },
  ["story/hero_body.tpl"] = { XAvatarSkinned = { m_XAvatarBoneData = "hero_bones.asset" },
    children = { { name = "skin", SkinnedMeshRenderer = { sharedMesh = "Cube" } } } },
  ["story/sword_skl.tpl"] = { children = { { name = "Blade" } } },
  ["story/sword_bones.asset"] = { XAvatarBoneData = { m_RootBoneName = "Blade", m_BoneNames = { "Blade" } } },
  ["story/sword.tpl"] = { XAvatarSkinned = { m_XAvatarBoneData = "sword_bones.asset" },
    children = { { name = "blade", SkinnedMeshRenderer = { sharedMesh = "Cube" } } } },
  -- The guide's player track, and one talk step with a mark for the second career.
  ["story/talk.timeline"] = ([[{ "tracks": [ %s,
    { "type": "GroupTrack", "name": "talk1", "children": [
      { "type": "GroupTrack", "name": "career1", "children": [
        { "type": "ActivationTrack", "name": "mage", "clips": [ { "start": 0, "duration": 1 } ] } ] },
      { "type": "GroupTrack", "name": "career2", "children": [
        { "type": "ActivationTrack", "name": "knight", "clips": [ { "start": 0, "duration": 1 } ] } ] } ] } ] }]]):format(timeline),
  ["story/talk.tpl"] = { active = false,
    Director = { timeline = "talk.timeline", endMode = "Hold", references = { Hero = "Hero" }, bindings = { mage = "Mage", knight = "Knight" } },
    XStoryAvatarSimpleControl = {},
    children = { { name = "Hero", Animator = {}, children = { { name = "LWeapon" } } },
                 { name = "Mage", active = false }, { name = "Knight", active = false } } },
}
-- The sample's figure and shaders go along: installing packs a package of these files alone.
for name, text in pairs(Test.files(E.Device.packageFolder .. "/../content/figure")) do
  if not name:find("BoneEff") then files["figure/" .. name] = text end
end
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.install(files)
local services = E.SceneObject("services")
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)
EventDefine = { FINISH_TOTALTIMELINE = 9 }
Dispatcher = { dispatchEvent = function() end }
Host.XSInterfaceImpl.Install()

do -- The story avatar loads both parts by name and hangs the sword's skeleton on the body's hand.
  local holder = E.SceneObject("holder")
  holder:AddComponent(Host.XSCreateStoryAvatar)
  run(3, { holder = holder })
  local avatar = holder:GetComponent(Host.XStoryAvatar)
  local body, sword = avatar:GetPart(1), avatar:GetPart(3)
  Test.wait(function() return body.meshSceneObject and sword.skeletonSceneObject and sword.meshSceneObject end, 10)
  Test.frames(1)
  local hand = body.skeletonSceneObject.transform:Find("Hips/Spine/Hand_R")
  assert(sword.skeletonSceneObject.transform:IsChildOf(hand), "the sword hangs on the hand")
  local skin = body.meshSceneObject:GetComponentInChildren(E.SkinnedMeshRenderer)
  assert(skin.bones.Count == 2 and skin.bones[1] == hand, "the body is bound to the skeleton's hand")
  local blade = sword.meshSceneObject:GetComponentInChildren(E.SkinnedMeshRenderer).bones[0]
  assert(blade == sword.skeletonSceneObject.transform:Find("Blade"), "the sword is bound to its own skeleton")
  E.Object.Destroy(holder)
end

do -- The talk director dresses the figure once both parts are loaded, plays the knight's step and ends.
  local instance = Test.finished(Assets.LoadAsset("talk.tpl", E.SceneObject)):Instantiate()
  local director = instance:GetComponent(E.Director)
  local clip = director.timeline.rootTracks[0].clips[0].asset
  clip.parts = { { ptype = 0, attType = -1 }, { ptype = 5, attType = 0, attBoneName = "Weapon_R" } }
  instance:SetActive(true)
  local printed = {}
  run(4, { instance = instance, print = function(text) printed[#printed + 1] = text end })
  local talk = instance:GetComponent(Host.XStoryAvatarSimpleControl)
  Test.wait(function() return talk.oldIndex == 1 end, 30)
  Test.frames(2)
  local body, sword = talk:GetAvatarPart(0), talk:GetAvatarPart(5)
  assert(body.bodySkinnedMeshRenderer and body.bodySkinnedMeshRenderer.bones.Count > 0, "the body is dressed")
  local hand = body:GetBone("Weapon_R")
  assert((sword.transform.position - hand.position).magnitude < 1e-3, "the sword rides on the hand")
  assert(body.bodyMaterialPropertyBlock:GetFloat("_MultiColorEnabled") == 1, "the body is dyed")
  local knight = instance.transform:Find("Knight")
  assert(knight.sceneObject.activeSelf and not instance.transform:Find("Mage").sceneObject.activeSelf, "only the knight's career plays")
  Test.wait(function() return printed[1] == "over" end, 10)
  E.Object.Destroy(instance)
  Test.frames(1)
end
