-- A dialogue as the scripts drive one: the player's body, hair and sword are queued by asset name,
-- changed, and reach the character at the next step; each step plays one talk group, with only the
-- player's career inside it; the body is dyed. SAMPLE_PICTURES names a folder for screenshots.
local E = Host.Engine
local Vector3, Quaternion, Color = E.Vector3, E.Quaternion, E.Color
local Assets = Host.AssetManagement.AssetUtility
local pictures = os.getenv("SAMPLE_PICTURES")
local Body, LWeapon, NoPart = 0, 5, -1

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/talk-%s.png"):format(pictures, name)) end end
local function close(a, b, tolerance)
  return math.abs(a.x - b.x) + math.abs(a.y - b.y) + math.abs(a.z - b.z) <= (tolerance or 1e-3)
end
local function count(node)
  local n = 1
  for i = 0, node.childCount - 1 do n = n + count(node:GetChild(i)) end
  return n
end
local function tracksByName(timeline)
  local all, byName = timeline:allTracks(), {}
  for i = 0, all.Count - 1 do byName[all[i].name] = all[i] end
  return byName
end
local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end

local json = ([[{
  "tracks": [
    { "type": "AvatarControlTrack", "name": "player", "clips": [
      { "displayName": "player", "start": 0, "duration": 4, "asset": { "parent": "Hero" } } ] },
    { "type": "GroupTrack", "name": "talk1", "children": [
      { "type": "AnimationTrackAsset", "name": "playerAnim", "clips": [
        { "start": 0, "duration": 4, "asset": { "clip": "rest.anim" } } ] } ] },
    { "type": "GroupTrack", "name": "talk2", "children": [
      { "type": "AnimationTrackAsset", "name": "swing", "clips": [
        { "start": 0, "duration": 4, "asset": { "clip": "swing.anim" } } ] },
      { "type": "GroupTrack", "name": "career1", "children": [
        { "type": "ActivationTrack", "name": "mage", "clips": [ { "start": 0, "duration": 4 } ] } ] },
      { "type": "GroupTrack", "name": "career2", "children": [
        { "type": "ActivationTrack", "name": "knight", "clips": [ { "start": 0, "duration": 4 } ] } ] } ] },
    { "type": "GroupTrack", "name": "talk3", "children": [
      { "type": "AnimationTrackAsset", "name": "walk", "clips": [
        { "start": 0, "duration": 2, "asset": { "clip": "bow.anim" } } ] } ] },
    { "type": "GroupTrack", "name": "career3", "children": [
      { "type": "ActivationTrack", "name": "extra", "clips": [ { "start": 0, "duration": 4 } ] } ] }
  ]
}]])
local files = {
  -- The arm rises and the hips tip; bones are found by name below the character's root.
  ["story/rest.anim"] = { tracks = { { path = "UpperArm_R", property = "localEulerAngles",
    keys = { { 0, 0, 0, 0 }, { 4, 0, 0, 0 } } } } },
  ["story/swing.anim"] = { tracks = { { path = "UpperArm_R", property = "localEulerAngles",
    keys = { { 0, 0, 0, 0 }, { 1, 0, 0, -70 }, { 4, 0, 0, -70 } } } } },
  ["story/bow.anim"] = { tracks = { { path = "Hips", property = "localEulerAngles",
    keys = { { 0, 0, 0, 0 }, { 2, 30, 0, 0 } } } } },
  ["story/talk.timeline"] = json,
  -- The skin's own material, which takes dyes.
  ["story/dyed.mat"] = { shader = "Character", colors = { _Color = "#f0f0f0" } },
}
-- The sample's figure and shaders go along: installing packs a package of these files alone.
local generated = E.Device.packageFolder .. "/../content"
for name, text in pairs(Test.files(generated .. "/figure")) do
  if not name:find("BoneEff") then files["figure/" .. name] = text end
end
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.install(files)


Test.resize(480, 270)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)
Host.XSInterfaceImpl.Install()
local sun = E.SceneObject("Sun")
sun:AddComponent(E.Light)
sun.transform.rotation = Quaternion.Euler(40, 210, 0)

-- The story: its director and talk director on the root, the character's root with a slot for
-- the sword, two marks that the careers show, and a camera that carries a listener.
local timeline = Test.finished(Assets.LoadAsset("talk.timeline", E.TimelineAsset)):GetRawObject()
local stage = E.SceneObject("Talk")
stage:SetActive(false)
local hero = E.SceneObject("Hero", stage.transform)
hero:AddComponent(E.Animator)
E.SceneObject("LWeapon", hero.transform)
local marks = {}
for _, name in ipairs { "mage", "knight", "extra" } do
  marks[name] = E.SceneObject(name, stage.transform)
  marks[name]:SetActive(false)
end
local eye = E.SceneObject("Eye", stage.transform)
local camera = eye:AddComponent(E.Camera)
eye:AddComponent(E.AudioListener)
camera.backgroundColor, camera.fieldOfView = Color(0.2, 0.2, 0.25), 40
eye.transform.position = Vector3(0, 1.2, 4)
eye.transform:LookAt(Vector3(0, 1.0, 0))
local director = stage:AddComponent(E.Director)
director.timeline = timeline
director.endMode = E.DirectorEndMode.Hold
director:SetReferenceValue("Hero", hero)
for _, output in ipairs { "playerAnim", "swing", "walk" } do director:SetBinding(output, hero) end
for name, mark in pairs(marks) do director:SetBinding(name, mark) end
local talk = stage:AddComponent(Host.XStoryAvatarSimpleControl)
local clip = timeline.rootTracks[0].clips[0].asset
-- The author dresses nothing: the slots are there for the scripts to fill.
clip.parts = { { ptype = Body, attType = NoPart }, { ptype = LWeapon, attType = Body, attBoneName = "Weapon_R" } }
stage:SetActive(true)
assert(talk.controlClip == clip and talk.controlClipNew == nil, "the player clip is found")

case("at wake-up every talk and career group is muted", function()
  local tracks = tracksByName(timeline)
  for _, name in ipairs { "mage", "knight", "extra", "swing", "playerAnim", "walk" } do assert(tracks[name].muted, name) end
  Test.frames()
  assert(eye:GetComponent(E.AudioListener) == nil and camera.farClipPlane == 10000 and camera.depth == 3)
end)

case("a part type the clip lacks is not queued; the queue gets body and sword", function()
  talk:GetPart(2, "figure_hair.glb", "", "", "", Body, "", "")
  assert(talk.parts.Count == 0)
  talk:GetPart(Body, "figure_tpose.tpl", "figure_body.glb", "figure_face.glb", "figure_hair.glb", NoPart, "", "")
  talk:GetPart(LWeapon, "figure_sword.glb", "", "", "", Body, "Weapon_R", "")
  assert(talk.parts.Count == 2)
end)

local called = 0
case("the change loads and calls back once", function()
  talk:StartChangePart(function() called = called + 1 end)
  Test.wait(function() return called == 1 end, 30)
  Test.frames(2)
  assert(called == 1)
  assert(clip.parts[0].sklTemplate ~= nil and clip.parts[0].bodyTemplate ~= nil and clip.parts[1].sklTemplate ~= nil)
end)

local steady
case("step 1 dresses the character: body, skins and the sword in the hand", function()
  talk:NextTalk(1, "career2")
  assert(talk.oldIndex == 1)
  local body = talk:GetAvatarPart(Body)
  assert(body ~= nil and body.transform ~= nil and body.bodySkinnedMeshRenderer ~= nil and body.hairSkinnedMeshRenderer ~= nil)
  assert(body.bodySkinnedMeshRenderer.bones.Count > 0)
  local sword = talk:GetAvatarPart(LWeapon)
  assert(sword.parentConstraint ~= nil and sword.parentConstraint.constraintActive)
  Test.frames(10)
  local hand = body:GetBone("Weapon_R")
  assert(close(sword.transform.position, hand.position, 1e-3), "the sword rides on the hand")
  shot("1-dressed")
  steady = count(stage.transform)
end)

case("step 2 plays talk2 with the player's career only, the hand swings the sword, dyed", function()
  -- The author gives the body skin a material that takes dyes; the step lends it to the body.
  local skin = clip.parts[0].bodyTemplate:GetComponentInChildren(E.SkinnedMeshRenderer, true)
  skin.sharedMaterials = { Test.finished(Assets.LoadAsset("dyed.mat", E.Material)):GetRawObject() }
  talk:Skin_SetBodyColors(0xFFD02020, 0xFFD02020, 0xFFD02020)
  talk:Skin_SetHairColor(0xFFFFD040)
  talk:NextTalk(2, "career2")
  local tracks = tracksByName(timeline)
  assert(not tracks.swing.muted and not tracks.knight.muted and tracks.mage.muted and tracks.playerAnim.muted)
  -- The dye is the body's; a new avatar was built by the step, so it is laid on again.
  talk:Skin_SetBodyColors(0xFFD02020, 0xFFD02020, 0xFFD02020)
  talk:Skin_SetHairColor(0xFFFFD040)
  local body, sword = talk:GetAvatarPart(Body), talk:GetAvatarPart(LWeapon)
  local hand = body:GetBone("Weapon_R")
  local before = hand.position
  Test.seconds(0.5)
  assert(not close(hand.position, before, 1e-3), "the attack moves the hand")
  assert(close(sword.transform.position, hand.position, 1e-3), "the sword follows it")
  local block = body.bodyMaterialPropertyBlock
  assert(block:GetFloat("_MultiColorEnabled") == 1)
  assert(body.bodySkinnedMeshRenderer.materials[0]:IsKeywordEnabled("_MULTICOLOR"))
  Test.frames()
  local chest = camera:WorldToScreenPoint(body:GetBone("Spine2").position)
  local red = Test.pixel(chest.x, chest.y)
  assert(red.r > red.g + 0.15 and red.r > red.b + 0.15, ("the chest is dyed red: %.2f %.2f %.2f"):format(red.r, red.g, red.b))
  assert(marks.knight.activeSelf and not marks.mage.activeSelf)
  shot("2-swing-dyed")
  assert(count(stage.transform) == steady, "no object is added by a step")
end)

case("step 3, and a finish that fires once", function()
  talk:NextTalk(3, "career2")
  assert(count(stage.transform) == steady, "no object is added by a step")
  local finished = 0
  talk.onPlayableFinish = function() finished = finished + 1 end
  Test.seconds(1.5)
  shot("3-bow")
  assert(finished == 0)
  Test.seconds(3)
  assert(finished == 1 and talk.onPlayableFinish == nil)
  talk:BreakTalk("career2")
  assert(talk.oldIndex == 3)
end)
