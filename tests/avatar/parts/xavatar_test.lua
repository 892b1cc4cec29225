-- The avatar's load queue, its parts' names and failures, quality names and the material states, on
-- small templates of plain objects.
local E = Host.Engine
local Vector3, Vector4, Color = E.Vector3, E.Vector4, E.Color
local XAvatar = Host.BigWorld.XAvatar
local Mount, RWeapon, Wing = 3, 4, 6

local skin = { name = "skin_body", SkinnedMeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat", "toon.mat" } } }
Test.install {
  ["fx/toon.mat"] = { shader = "Unlit" },
  ["fx/hero_tpose.tpl"] = { children = { skin, { name = "skin_hair" }, { name = "skin_face" }, { name = "Hand" } } },
  -- Bones below the root, names that are there twice, and a switched-off branch that holds one first.
  ["fx/hero_rig.tpl"] = { children = {
    { name = "Spare", active = false, children = { { name = "Finger" }, { name = "Toe" } } },
    { name = "Hips", children = { { name = "Spine", children = { { name = "Hand" }, { name = "Finger" } } } } },
    { name = "Hand" } } },
  ["fx/horse.tpl"] = { children = { skin, { name = "Saddle" } } },
  ["fx/horse_low.tpl"] = { children = { skin } },
  ["fx/saddle_fx.tpl"] = { children = { { name = "Saddle_boneeff", children = { { name = "spark" } } } } },
  ["fx/blade.tpl"] = { MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } },
  ["fx/cloak.tpl"] = { children = { { name = "plain", MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } },
                                   { name = "gilded", active = false } } },
  ["fx/wings.tpl"] = { MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } },
  ["fx/hero_oc.overrideController"] = { controller = "hero.controller", overrides = {} },
  ["fx/hero.controller"] = { states = { { name = "idle", clip = "idle.anim" } } },
  ["fx/hero_oc_ex.overrideController"] = { controller = "hero.controller", overrides = { idle = "wave.anim" } },
  ["fx/idle.anim"] = { length = 1 },
  ["fx/wave.anim"] = { length = 1 },
  ["fx/skin_high.glb.txt"] = "not a model",
  -- A skin whose bone list names a bone that the skeleton lacks, between two that it has.
  ["fx/patchy_skin.tpl"] = { children = {
    { name = "bones", children = { { name = "Hand" }, { name = "Tail" }, { name = "skin_face" } } },
    { name = "mesh", SkinnedMeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } } } },
}

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
-- What each avatar reported complete, by part type in order.
local reported = {}
local function avatar()
  local made = E.SceneObject("Avatar"):AddComponent(XAvatar)
  local list = {}
  reported[made] = list
  made.onPartComplete = function(part) table.insert(list, part.partType) end
  return made, list
end
local function each(list)
  local i = -1
  return function() i = i + 1 if i < list.Count then return i, list[i] end end
end
local function idle(who) Test.wait(function() return who.waitLoadParts == nil or who.waitLoadParts.Count == 0 end, 10) end
local function block(renderer)
  local read = E.MaterialPropertyBlock()
  renderer:GetPropertyBlock(read)
  return read
end

case("parts load one at a time, in the order they were first queued", function()
  local a, done = avatar()
  local weapon, body, mount = a:AddPart(RWeapon), a:AddPart(XAvatar.bodyType), a:AddPart(Mount)
  assert(a:AddPart(Mount) == mount and a.avatarParts.Count == 3)
  mount.assetName = "horse.tpl"
  body.assetName = "hero_tpose.tpl"
  weapon.assetName = "wings.tpl"
  weapon.assetName = "blade.tpl"
  mount.assetName = "horse.tpl"
  assert(a.waitLoadParts.Count == 3 and a.waitLoadParts:GetKey(0) == Mount and a.waitLoadParts:GetKey(2) == RWeapon)
  idle(a)
  assert(#done == 3 and done[1] == Mount and done[2] == 0 and done[3] == RWeapon)
  assert(weapon.curAssetName == "blade.tpl" and weapon.transform.name == "blade(Clone)")
  assert(weapon.transform.sceneObject.tag == "Player")
end)

case("a model that fails to load is logged, counts as complete, and the queue goes on", function()
  local a, done = avatar()
  local wings, weapon = a:AddPart(Wing), a:AddPart(RWeapon)
  wings.assetName = "nothing.tpl"
  weapon.assetName = "blade.tpl"
  idle(a)
  assert(Test.logged("XAvatarPart.LoadModel load error") == 1)
  assert(wings.assetName == nil and wings:IsLoadComplete() and weapon.transform ~= nil)
  assert(#done == 1 and done[1] == RWeapon, "a failed part is not reported")
  -- A missing controller of a loaded model is logged and dropped too.
  weapon.animationExName = "ride"
  assert(weapon.animationAssetName == "blade(Clone)", "a name without tpose is taken as it is")
  idle(a)
  assert(weapon.animationAssetName == nil and Test.logged("XAvatarPart.LoadModelAnimaton load error") == 1)
end)

case("the controller follows the model's name and its variant", function()
  local a, done = avatar()
  local body = a:AddPart(XAvatar.bodyType)
  body.assetName = "hero_tpose.tpl"
  idle(a)
  local before = #done
  body.animationExName = ""
  assert(body.animationAssetName == nil, "the same variant again does nothing")
  body.animationExName = "x"
  assert(body.animationAssetName == "hero_oc_x.overrideController")
  body.animationExName = ""
  assert(body.animationAssetName == "hero_oc.overrideController")
  idle(a)
  Test.frames(2)
  assert(body.aoc ~= nil and body.curAnimationAssetName == "hero_oc.overrideController")
  assert(#done == before + 1, "installing a first controller reports the part once more")
  -- The extra controller named after the installed one is read, logged, and installed nowhere.
  Test.frames(3)
  assert(Test.logged("XAvatarAnimationExSplit.OnComplete") == 1 and Test.logged("key[idle]") == 1)
  assert(body.animator.runtimeAnimatorController == body.aoc)
  body.animationAssetName = ""
  assert(body.aoc == nil and body.curAnimationAssetName == nil)
end)

case("a part with a bone effect named beforehand is reported complete once, with the effect in place", function()
  local a, done = avatar()
  local particles = {}
  a.onPartParticle = function(part, value) table.insert(particles, value) end
  local mount = a:AddPart(Mount)
  mount.boneEffAssetName = "saddle_fx.tpl"
  mount.assetName = "horse.tpl"
  idle(a)
  assert(#done == 1 and done[1] == Mount and mount.curBoneEffAssetName == "saddle_fx.tpl")
  assert(#particles == 1 and particles[1] == true and mount.boneEffectComponent ~= nil)
  assert(mount.boneEffecTransform.parent == a.transform)
  mount.boneEffectActive = true
  mount.boneEffectActive = false
  assert(mount.boneEffecTransform == nil and particles[2] == false, "switching the effect off takes it away")
  a.onPartParticle = nil
end)

case("a part switches between two looks of its model, and clearing shows the first again", function()
  local a = avatar()
  local wings = a:AddPart(Wing)
  wings.assetName = "cloak.tpl"
  idle(a)
  wings:InitReplaceRenderName("plain", "gilded")
  local plain, gilded = wings.transform:Find("plain").sceneObject, wings.transform:Find("gilded").sceneObject
  wings:SetReplaceRenderActive(1)
  assert(not plain.activeSelf and gilded.activeSelf)
  wings:SetReplaceRenderActive(2)
  assert(not plain.activeSelf and gilded.activeSelf, "another index changes nothing")
  wings.assetName = ""
  assert(plain.activeSelf and not gilded.activeSelf, "the pooled model keeps its first look")
end)

case("a disabled avatar queues without loading, and enabling it loads", function()
  local a, done = avatar()
  a.enabled = false
  local mount = a:AddPart(Mount)
  mount.assetName = "horse.tpl"
  Test.frames(5)
  assert(mount.transform == nil and a.waitLoadParts.Count == 1 and not a.loadRoutine)
  a.enabled = true
  idle(a)
  assert(mount.transform ~= nil)
end)

case("an avatar disabled while it loads finishes its queue with its one loader", function()
  for _, row in ipairs {
    { name = "left disabled" },
    { name = "enabled again while it loads", enable = true },
  } do
    local a, done = avatar()
    local mount, weapon = a:AddPart(Mount), a:AddPart(RWeapon)
    mount.assetName, weapon.assetName = "horse.tpl", "blade.tpl"
    assert(a.loadRoutine, row.name)
    a.enabled = false
    assert(not a.loadRoutine, row.name .. ": the handle is forgotten")
    Test.frames(1)
    if row.enable then
      a.enabled = true
      assert(a.loadRoutine, row.name .. ": the running loader is taken back")
    end
    idle(a)
    Test.frames(2)
    assert(mount.transform ~= nil and weapon.transform ~= nil, row.name .. ": both loaded")
    table.sort(done)
    assert(#done == 2 and done[1] == Mount and done[2] == RWeapon, row.name .. ", each once: " .. table.concat(done, " "))
    assert(a.transform.childCount == 2 and not a.loadRoutine, row.name)
  end
end)

case("a part that cannot complete stays at the head of the queue and holds up the parts behind it", function()
  local a, done = avatar()
  local body, mount = a:AddPart(XAvatar.bodyType), a:AddPart(Mount)
  -- A skin with no skeleton to wear it.
  body.bodyAssetName = "patchy_skin.tpl"
  mount.assetName = "horse.tpl"
  Test.frames(10)
  assert(a.waitLoadParts.Count == 2 and a.waitLoadParts:GetKey(0) == XAvatar.bodyType and a.loadRoutine)
  assert(mount.transform == nil and #done == 0)
  -- Given its skeleton it completes, and the mount follows.
  body.assetName = "hero_tpose.tpl"
  idle(a)
  assert(mount.transform ~= nil and done[1] == XAvatar.bodyType and done[2] == Mount)
end)

case("an avatar disabled while a first controller settles still reports the part", function()
  local a, done = avatar()
  local mount = a:AddPart(Mount)
  mount.assetName = "horse.tpl"
  mount.animationAssetName = "hero_oc.overrideController"
  Test.wait(function() return mount.aoc ~= nil end, 10)
  assert(#done == 0, "the report comes a frame after the controller")
  a.enabled = false
  Test.frames(2)
  a.enabled = true
  idle(a)
  Test.frames(2)
  assert(#done == 1 and done[1] == Mount, "reported once, not " .. #done)
end)

case("visibility reaches one part type or every part", function()
  local a, done = avatar()
  local mount, weapon = a:AddPart(Mount), a:AddPart(RWeapon)
  mount.assetName, weapon.assetName = "horse.tpl", "blade.tpl"
  idle(a)
  a:SetPartVisible(-1, false)
  assert(not mount.transform.sceneObject.activeSelf and not weapon.transform.sceneObject.activeSelf)
  a:SetPartVisible(Mount, true)
  assert(mount.transform.sceneObject.activeSelf and not weapon.transform.sceneObject.activeSelf)
  a:SetPartEffectVisible(-1, true)
  assert(mount.boneEffectActive and weapon.boneEffectActive and a.waitLoadParts.Count == 2)
  idle(a)
  assert(mount.boneEffecTransform == nil, "a model without a bone-effect template gets none")
  -- Emptying a name unloads at once, tells the owner and queues nothing.
  local gone = 0
  a.onPartUninstall = function() gone = gone + 1 end
  weapon.assetName = ""
  assert(weapon.transform == nil and gone == 1 and a.waitLoadParts.Count == 0)
end)

case("a failing callback is logged and the queue goes on", function()
  local a = E.SceneObject("Avatar"):AddComponent(XAvatar)
  local seen = 0
  a.onPartComplete = function() seen = seen + 1 error("owner broke") end
  local mount, weapon = a:AddPart(Mount), a:AddPart(RWeapon)
  mount.assetName, weapon.assetName = "horse.tpl", "blade.tpl"
  idle(a)
  assert(seen == 2 and Test.logged("owner broke") == 2 and weapon.transform ~= nil)
end)

case("an owner that re-queues every part from its callback still gets every part", function()
  local a, done = avatar()
  local mount, weapon = a:AddPart(Mount), a:AddPart(RWeapon)
  local again = true
  a.onPartComplete = function(part)
    table.insert(done, part.partType)
    if again then again = false a:FakeClear() end
  end
  mount.assetName, weapon.assetName = "horse.tpl", "blade.tpl"
  idle(a)
  assert(mount.transform ~= nil and weapon.transform ~= nil and a.transform.childCount == 2)
  assert(#done == 3 and done[2] == Mount and done[3] == RWeapon, "the mount again, then the weapon")
end)

case("an owner that drops the avatar from its callback leaves parts that are safe to touch", function()
  local a = avatar()
  local holder = a.sceneObject
  reported[a] = nil
  local mount, weapon = a:AddPart(Mount), a:AddPart(RWeapon)
  local told = 0
  a.onPartComplete = function() told = told + 1 E.Object.DestroyImmediate(holder) end
  mount.assetName, weapon.assetName = "horse.tpl", "blade.tpl"
  Test.frames(10)
  assert(told == 1 and mount.transform == nil and weapon.transform == nil, "the models went with the avatar")
  -- A holder that kept the parts may still set and clear them: nothing loads, nothing breaks.
  weapon.assetName = "wings.tpl"
  mount:SetVisible(false)
  mount:Clear()
  Test.frames(3)
  assert(weapon.transform == nil and mount.assetName == nil)
end)

case("names that are null read nil: unset, after Clear, and an emptied skin", function()
  local a = avatar()
  local body, weapon = a:AddPart(XAvatar.bodyType), a:AddPart(RWeapon)
  local names = { "assetName", "boneEffAssetName", "animationAssetName", "animationExName", "parentBoneName",
    "m_ParentBoneName", "curAssetName", "curBoneEffAssetName", "curAnimationAssetName" }
  local skins = { "bodyAssetName", "hairAssetName", "faceAssetName", "curBodyAssetName", "curHairAssetName",
    "curFaceAssetName" }
  for _, name in ipairs(names) do assert(weapon[name] == nil and body[name] == nil, "unset: " .. name) end
  for _, name in ipairs(skins) do assert(body[name] == nil, "unset: " .. name) end
  weapon.parentPartType, weapon.parentBoneName = XAvatar.bodyType, "Hand"
  body.assetName, weapon.assetName = "hero_tpose.tpl", "blade.tpl"
  weapon.animationAssetName, weapon.animationExName = "hero_oc.overrideController", "ex"
  body.faceAssetName = "patchy_skin.tpl"
  idle(a)
  assert(weapon.curAssetName == "blade.tpl" and weapon.curAnimationAssetName == "hero_oc.overrideController")
  assert(weapon.m_ParentBoneName == "Hand" and body.curFaceAssetName == "patchy_skin.tpl")
  body.faceAssetName = ""
  assert(body.curFaceAssetName == nil, "an emptied face")
  weapon:Clear()
  for _, name in ipairs(names) do assert(weapon[name] == nil, "after Clear: " .. name) end
  local branch = weapon.animationAssetName and "named" or "none"
  assert(branch == "none")
  -- Setters take nil and "" alike.
  weapon.assetName = nil
  weapon.boneEffAssetName = ""
  assert(weapon.assetName == nil and weapon.boneEffAssetName == nil and weapon.transform == nil)
end)

case("a part follows a bone of another part, and sits at the origin without it", function()
  local a, done = avatar()
  local body, weapon = a:AddPart(XAvatar.bodyType), a:AddPart(RWeapon)
  weapon.parentPartType, weapon.parentBoneName = XAvatar.bodyType, "Hand"
  body.assetName, weapon.assetName = "hero_tpose.tpl", "blade.tpl"
  idle(a)
  assert(weapon.parentConstraint.constraintActive and weapon.parentConstraint:GetSource(0).sourceTransform == body:GetBoneOther("Hand"))
  weapon.parentBoneName = "Missing"
  weapon:UpdateParentConstraint()
  assert(not weapon.parentConstraint.constraintActive and weapon.parentConstraint:GetSource(0).sourceTransform == nil)
  assert(weapon.transform.localPosition == Vector3.zero)
end)

case("a bone by name: before the map a direct child or a path, with the map the map's or a path", function()
  local a = avatar()
  local body = a:AddPart(XAvatar.bodyType)
  body.assetName = "hero_rig.tpl"
  idle(a)
  local root = body.transform
  local finger = root:Find("Hips/Spine/Finger")
  local rows = {
    { name = "Spine", before = nil, map = root:Find("Hips/Spine"), why = "no deeper search before the map" },
    { name = "Hand", before = root:Find("Hand"), map = root:Find("Hips/Spine/Hand"), why = "a direct child first; the map's first in depth-first order" },
    { name = "Hips/Spine/Hand", before = root:Find("Hips/Spine/Hand"), map = root:Find("Hips/Spine/Hand"), why = "a path is looked up below the root with the map too" },
    { name = "Finger", before = nil, map = finger, why = "the map leaves a switched-off branch out" },
    { name = "Toe", before = nil, map = nil, why = "only in a switched-off branch" },
    { name = "Spare", before = root:Find("Spare"), map = nil, why = "a direct child, switched off" },
    { name = "Missing", before = nil, map = nil },
  }
  local function check(when, column)
    for _, row in ipairs(rows) do
      assert(body:GetBoneOther(row.name) == row[column], when .. ": " .. row.name .. " " .. (row.why or ""))
    end
  end
  check("before the map", "before")
  assert(body.allBone ~= nil)
  check("with the map", "map")

  -- A model hidden itself still gives its bones by path, as its skins look them up.
  local b = avatar()
  local hidden = b:AddPart(XAvatar.bodyType)
  hidden.visible = false
  hidden.assetName = "hero_rig.tpl"
  idle(b)
  assert(not hidden.transform.sceneObject.activeSelf)
  assert(hidden:GetBoneOther("Hips/Spine/Finger") == hidden.transform:Find("Hips/Spine/Finger"))
  assert(hidden:GetBoneOther("Finger") == nil)
end)

case("a skin keeps its bone list in order, with an empty place for a bone the skeleton lacks", function()
  local a, done = avatar()
  local body = a:AddPart(XAvatar.bodyType)
  body.assetName = "hero_tpose.tpl"
  body.bodyAssetName = "patchy_skin.tpl"
  idle(a)
  assert(#done == 1 and body.curBodyAssetName == "patchy_skin.tpl")
  local bones = body.bodySkinnedMeshRenderer.bones
  assert(bones.Count == 3, "three places for three named bones, not " .. bones.Count)
  assert(bones[0] == body.transform:Find("Hand") and bones[2] == body.transform:Find("skin_face"))
  assert(bones[1] == nil, "the missing bone's place stays empty: its vertices keep the bind pose")
  assert(body.bodySkinnedMeshRenderer.sharedMesh ~= nil)
end)

case("quality picks model variants that exist", function()
  local a, done = avatar()
  for _, row in ipairs {
    { quality = "Low", name = "horse.tpl", changed = true, result = "horse_low.tpl" },
    { quality = "Low", name = "horse_high.tpl", changed = true, result = "horse_low.tpl" },
    { quality = "High", name = "horse.tpl", changed = false, result = "horse.tpl" },
    { quality = "Normal", name = "horse_low.tpl", changed = true, result = "horse.tpl" },
    { quality = "Low", name = "horse", changed = false, result = "horse" },
    { quality = "Low", name = "", changed = true, result = "" },
  } do
    a.skinQuality = XAvatar.SkinQuality[row.quality]
    local changed, result = a:Quality_GetAssetName(row.name)
    assert(changed == row.changed and result == row.result, row.name .. " under " .. row.quality .. ": " .. result)
  end
  a.skinQuality = XAvatar.SkinQuality.Normal
  local mount = a:AddPart(Mount)
  mount.assetName = "horse.tpl"
  idle(a)
  a.skinQuality = XAvatar.SkinQuality.Low
  assert(mount.assetName == "horse_low.tpl")
  idle(a)
  assert(mount.curAssetName == "horse_low.tpl")
end)

case("material quality switches the keywords of body and face materials", function()
  local a, done = avatar()
  local mount = a:AddPart(Mount)
  mount.assetName = "horse.tpl"
  idle(a)
  a.materialQuality = XAvatar.MaterialQuality.Low
  for _, material in each(mount.skinnedMeshRenderer.materials) do
    assert(material:IsKeywordEnabled("_QUALITY_LOW") and not material:IsKeywordEnabled("_QUALITY_HIGH"))
  end
  a.materialQuality = XAvatar.MaterialQuality.Normal
  assert(mount.skinnedMeshRenderer.materials[0]:IsKeywordEnabled("_QUALITY_HIGH"))
end)

case("material states reach the renderers through the body block", function()
  local a, done = avatar()
  local body, mount = a:AddPart(XAvatar.bodyType), a:AddPart(Mount)
  -- Written while no model is there: applied once the part completes.
  a:Material_SetMulityColors(Color.red, Color.green, Color.blue)
  body.assetName, mount.assetName = "hero_tpose.tpl", "horse.tpl"
  idle(a)
  local renderer = body.skinnedMeshRenderer
  local read = block(renderer)
  assert(read:GetFloat("_MultiColorEnabled") == 1 and read:GetColor("_MultiColorG") == Color.green)
  for _, material in each(renderer.materials) do assert(material:IsKeywordEnabled("_MULTICOLOR")) end

  a:Material_SetFrozen(0.5, 2, 3, true)
  a:Material_SetHitRim(Color.white, 0.25)
  local rim = block(renderer):GetVector("_HitRimParameter")
  Test.near(rim.y - rim.x, 0.25)
  assert(rim.z == 2 and rim.w == 0.5, "the frozen call's heights stay in z and w")

  a:Material_SetPlanShadowDir(1, 2, 3)
  read = block(renderer)
  assert(read:GetFloat("_1st_PlanShadowDir") == 1 and read:GetFloat("_2st_PlanShadowDir") == 3 and read:GetFloat("_3st_PlanShadowInt") == 2)

  a:Skin_SetGrayColor(0x80FF0000, true)
  read = block(renderer)
  assert(read:GetColor("_GrayColor") == Color(1, 0, 0, 1) and read:GetInt("_SetGrayColor") == 1)

  a:Material_SetFrozen2(1, 2, 0, "not a colour", 3, 4, 5)
  read = block(renderer)
  local window = read:GetVector("_Frozen2TimeParames")
  Test.near(window.y - window.x, 3)
  assert(read:GetVector("_Frozen2Parames") == Vector4(1, 3, 4, 5))

  a:Material_SetLightDir(0, 90, 0, true)
  local light = block(renderer):GetVector("_LightDir")
  Test.near(Vector3(light.x, light.y, light.z), Vector3(-1, 0, 0))
  assert(light.w == 1)
  assert(block(mount.skinnedMeshRenderer):GetInt("_EnabledCustomLight") == 1, "other parts get the light too")

  -- A fade of every part writes the window into each block, and a type that is absent touches none.
  a:Material_SetFade(0, 1, 0.5, -1, false)
  for _, part in ipairs { body, mount } do
    local fade = block(part.skinnedMeshRenderer):GetVector("_FadeParameter")
    Test.near(fade.y - fade.x, 1)
    assert(fade.z == 0 and fade.w == 1 and block(part.skinnedMeshRenderer):GetFloat("_SrcBlend") == 5)
  end
  a:Material_SetFade(1, 4, 0, Wing, false)
  assert(block(renderer):GetVector("_FadeParameter").w == 1)

  -- Only clearing the body block turns the dye off.
  body:Material_RefreshMaterialPropertyBlock()
  assert(renderer.materials[0]:IsKeywordEnabled("_MULTICOLOR"))
  body.assetName = ""
  assert(not renderer.materials[0]:IsKeywordEnabled("_MULTICOLOR") and block(renderer).isEmpty)
end)

case("render models set blend, depth, keywords and queue", function()
  local a, done = avatar()
  local mount = a:AddPart(Mount)
  mount.assetName = "horse.tpl"
  idle(a)
  local renderer = mount.skinnedMeshRenderer
  local first, second = renderer.materials[0], renderer.materials[1]
  for _, row in ipairs {
    { model = 1, src = 1, dst = 0, z = 1, test = true, queue = 2450 },
    { model = 3, src = 1, dst = 10, z = 0, premultiply = true, queue = 3000 },
    { model = 0, src = 1, dst = 0, z = 1, queue = first.shader.renderQueue },
  } do
    a:Material_SetRenderModel(row.model)
    assert(first:GetFloat("_Mode") == row.model and first:GetInt("_SrcBlend") == row.src and first:GetInt("_DstBlend") == row.dst)
    assert(first:GetInt("_ZWrite") == row.z and first.renderQueue == row.queue, "model " .. row.model)
    assert(first:IsKeywordEnabled("_ALPHATEST_ON") == (row.test or false))
    assert(first:IsKeywordEnabled("_ALPHAPREMULTIPLY_ON") == (row.premultiply or false))
  end
  first.renderQueue, second.renderQueue = 3005, 2450
  a:Material_SetRenderModel(2)
  assert(first.renderQueue == 3005 and second.renderQueue == 3000 and first:IsKeywordEnabled("_ALPHABLEND_ON"))
  a:Material_SetRenderModel(7)
  assert(first:GetFloat("_Mode") == 7 and first:GetInt("_SrcBlend") == 5)
end)

case("without a body part the body operations do nothing", function()
  local a, done = avatar()
  local mount = a:AddPart(Mount)
  a:Material_SetHitRim(Color.red, 1)
  a:Material_SetGrayColor(Color.red, true)
  a:Material_SetPerifaction(1, 1)
  a:Material_SetPerifaction(true)
  assert(mount.bodyMaterialPropertyBlock.isEmpty)
  a:Material_SetFade(1, 1, 0, -1, false)
  assert(not mount.bodyMaterialPropertyBlock.isEmpty, "a fade reaches the other parts")
end)

for made in pairs(reported) do
  made.onPartUninstall = nil
  E.Object.DestroyImmediate(made.sceneObject)
end
