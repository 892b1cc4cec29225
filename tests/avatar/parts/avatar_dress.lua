-- An avatar dressed out of the sample's real bundles: a skeleton, three skins, an override controller
-- and a sword on the hand. It walks, swaps its hair and then its skeleton, switches quality, hides and
-- shows during delayed loads, and gives back every asset reference when cleared.
-- SAMPLE_PICTURES names a folder for screenshots.
local E = Host.Engine
local Vector3, Quaternion, Color = E.Vector3, E.Quaternion, E.Color
local XAvatar = Host.BigWorld.XAvatar
local Assets = Host.AssetManagement.AssetUtility
local pictures = os.getenv("SAMPLE_PICTURES")
local RWeapon = 4
local move = E.Animator.StringToHash("move")

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/avatar-%s.png"):format(pictures, name)) end end
local function near(a, b, tolerance) return (a - b).magnitude <= (tolerance or 0.03) end
local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end
local function pathBelow(root, node)
  local path = node.name
  local above = node.parent
  while above ~= root do path, above = above.name .. "/" .. path, above.parent end
  return path
end
-- The references that the figure's bundle holds, on its raw assets and in all.
local function references()
  local bundle = Test.finished(Assets.LoadAsset("figure_body.glb")).XAssetBundle
  return bundle.ReferenceCount .. "/" .. bundle.RawReferenceCount
end

Test.resize(480, 270)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)
local eye = E.SceneObject("Eye")
eye.tag = "MainCamera"
local camera = eye:AddComponent(E.Camera)
camera.backgroundColor, camera.fieldOfView = Color(0.2, 0.2, 0.2), 40
eye.transform.position = Vector3(2.5, 1.3, 4.5)
eye.transform:LookAt(Vector3(0, 0.9, 0))
local sun = E.SceneObject("Sun")
sun:AddComponent(E.Light)
sun.transform.rotation = Quaternion.Euler(40, 210, 0)
local function seen(point) return camera:WorldToScreenPoint(point) end

-- The bone path of the hand, as the part names it: below the skeleton's root.
local template = Test.finished(Assets.LoadAsset("figure_tpose.tpl", E.SceneObject)):Instantiate()
local handPath = pathBelow(template.transform, find(template.transform, "Weapon_R"))
E.Object.DestroyImmediate(template)
Test.frames(2)
local untouched = references()

local holder = E.SceneObject("Hero")
local avatar = holder:AddComponent(XAvatar)
local completes, uninstalls = {}, {}
avatar.onPartComplete = function(part) completes[part.partType] = (completes[part.partType] or 0) + 1 end
avatar.onPartUninstall = function(part) uninstalls[part.partType] = (uninstalls[part.partType] or 0) + 1 end
local function completed(type) return completes[type] or 0 end

local body, sword
local function dress()
  body = avatar:AddPart(XAvatar.bodyType)
  sword = avatar:AddPart(RWeapon)
  body.assetName = "figure_tpose.tpl"
  body.animationAssetName = "figure_oc.overrideController"
  body.bodyAssetName, body.faceAssetName, body.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
  sword.parentPartType, sword.parentBoneName = XAvatar.bodyType, handPath
  sword.assetName = "figure_sword.glb"
end
local function hand() return body:GetBoneOther(handPath) end

case("a dressed figure walks, bends its skin and holds its sword", function()
  dress()
  assert(body.hairAssetName == "figure_hair.glb" and avatar:GetPart(XAvatar.bodyType) == body, "the body type gets a body part")
  assert(avatar.waitLoadParts.Count == 2 and avatar.waitLoadParts:GetKey(0) == 0, "the body queues once for all its names")
  Test.wait(function() return completed(0) == 1 and completed(RWeapon) == 1 end, 30)
  assert(avatar.waitLoadParts.Count == 0 and not avatar.loadRoutine)
  assert(body.curAssetName == "figure_tpose.tpl" and body.transform.name == "figure_tpose(Clone)")
  assert(body.transform.parent == avatar.transform and sword.transform.parent == avatar.transform)
  assert(body.aoc.name ~= nil and body.animator.runtimeAnimatorController == body.aoc)
  local skin = body.bodySkinnedMeshRenderer
  assert(skin.sceneObject.name == "skin_body" and skin.bones.Count == 60 and skin.sharedMesh ~= nil)
  assert(skin.sceneObject.activeInHierarchy and body.hairSkinnedMeshRenderer.sceneObject.activeInHierarchy)
  body:Anim_SetInteger(move, 1)
  local knees = {}
  for step = 1, 4 do
    Test.frames(5)
    shot("walk-" .. step)
    knees[#knees + 1] = body:GetBoneOther("Hips/UpperLeg_L/LowerLeg_L") and body:GetBoneOther("Hips/UpperLeg_L/LowerLeg_L").position
    assert(near(sword.transform.position, hand().position, 1e-3), "the sword follows the hand")
    local knee, foot = find(body.transform, "LowerLeg_L").position, find(body.transform, "Foot_L").position
    local point = seen((knee + foot) * 0.5)
    local shin = Test.pixel(point.x, point.y)
    assert(shin.b > shin.r, "the body skin covers the moving leg " .. tostring(shin))
  end
  local moved = 0
  for step = 2, #knees do moved = math.max(moved, (knees[step] - knees[1]).magnitude) end
  assert(#knees == 4 and moved > 0.05, "the knee moves as the figure walks: " .. moved)
  -- The extra controller beside the installed one was read; its reference goes back (see the clear below).
  Test.wait(function() return Test.logged("XAvatarAnimationExSplit.OnComplete") >= 1 end, 10)
end)

case("a new hair swaps one mesh on the same skeleton", function()
  local skeleton, mesh, grip = body.transform, body.hairSkinnedMeshRenderer.sharedMesh, sword.parentConstraint
  local before = completed(0)
  body.hairAssetName = "figure_hair_low.glb"
  Test.wait(function() return body.curHairAssetName == "figure_hair_low.glb" end, 30)
  Test.frames(2)
  assert(body.transform == skeleton and sword.parentConstraint == grip and completed(0) == before + 1)
  assert(body.hairSkinnedMeshRenderer.sharedMesh ~= mesh and body.hairSkinnedMeshRenderer.bones.Count == 60)
  assert(near(sword.transform.position, hand().position, 1e-3))
  shot("hair")
end)

case("a new skeleton takes the skins and the sword with it", function()
  local old = body.transform
  body.assetName = "figure_tall_tpose.tpl"
  Test.wait(function() return body.curAssetName == "figure_tall_tpose.tpl" and body:IsLoadComplete() and completed(0) >= 3 end, 30)
  assert(body.transform ~= old and not old.sceneObject.activeSelf, "the old skeleton went back to its pool")
  assert(body.aoc ~= nil and body.bodySkinnedMeshRenderer.transform.parent == body.transform)
  -- The new skeleton's own hand, found afresh: the part's look-ups must not remember the old one.
  local newHand = find(body.transform, "Weapon_R")
  assert(hand() == newHand, "the part finds its bones on the new skeleton")
  assert(sword.parentConstraint:GetSource(0).sourceTransform == newHand, "the sword follows the new hand")
  body:Anim_SetInteger(move, 1)
  for _ = 1, 3 do
    Test.frames(4)
    assert(near(sword.transform.position, newHand.position, 1e-3), "the sword moves with the new skeleton")
  end
  shot("skeleton")
end)

case("clearing and emptying the pools gives every reference back", function()
  avatar:Clear()
  assert(body.transform == nil and body.assetName == nil and body.curBodyAssetName == nil and avatar:GetPart(0) == body)
  Assets.UnloadAllObjectPool()
  Test.frames(3)
  assert(references() == untouched, "references " .. references() .. " against " .. untouched)
end)

case("a skeleton taken away while its controller or a skin still loads gives them back", function()
  for _, stage in ipairs({ "controller", "skin" }) do
    dress()
    if stage == "controller" then
      Test.wait(function() return body.transform ~= nil end, 30)
      assert(body.aoc == nil, "the controller is still on its way")
    else
      -- Skins not read before, so that they load from the bundle rather than from the cache.
      body.bodyAssetName, body.faceAssetName = "figure_body_low.glb", "figure_face_low.glb"
      Test.wait(function() return body.aoc ~= nil end, 30)
      Test.frames(2)
      assert(body.curBodyAssetName == nil and body.curFaceAssetName == nil, "the skins are still on their way")
    end
    body.assetName = ""
    Test.frames(20)
    assert(body.transform == nil and body.aoc == nil and body.curAnimationAssetName == nil, stage)
    assert(body.curBodyAssetName == nil and body.bodyRawObject == nil, stage .. ": no skin is held for a skeleton that went")
    avatar:Clear()
    Assets.UnloadAllObjectPool()
    Test.frames(3)
    assert(references() == untouched, stage .. ": references " .. references() .. " against " .. untouched)
  end
end)

case("a quality switch loads the low skins and hides the high pieces of the bone effect", function()
  dress()
  body.boneEffectActive = true
  Test.wait(function() return avatar.waitLoadParts.Count == 0 and body.boneEffecTransform ~= nil end, 30)
  local head = find(body.transform, "Head")
  local high, low = find(head, "high"), find(head, "low")
  assert(high and low and high.sceneObject.activeInHierarchy, "the bone effect rides on the head")
  local mesh = body.bodySkinnedMeshRenderer.sharedMesh
  avatar.skinQuality = XAvatar.SkinQuality.Low
  assert(body.bodyAssetName == "figure_body_low.glb" and body.faceAssetName == "figure_face_low.glb")
  assert(body.hairAssetName == "figure_hair.glb", "hair takes no quality variant")
  avatar.effectQuality = XAvatar.EffectQuality.Low
  Test.wait(function() return body.curBodyAssetName == "figure_body_low.glb" and body:IsLoadComplete() end, 30)
  assert(body.bodySkinnedMeshRenderer.sharedMesh ~= mesh)
  local effect = find(body.transform, "Head")
  assert(not find(effect, "high").sceneObject.activeInHierarchy, "the high piece is hidden")
  assert(find(effect, "low").sceneObject.activeInHierarchy)
  avatar.skinQuality = XAvatar.SkinQuality.Normal
  assert(body.bodyAssetName == "figure_body.glb")
  Test.wait(function() return body.curBodyAssetName == "figure_body.glb" end, 30)
end)

case("the shadow quality changes the projected shadow", function()
  local ground = E.SceneObject("Ground"):AddComponent(E.MeshRenderer)
  ground.sharedMesh = E.Resources.Load("Plane")
  ground.sharedMaterial = E.Material(E.Shader.Find("Unlit"))
  ground.sceneObject.layer = E.Layers.NameToLayer("ShadowsReceive")
  local shadows = Host.XProjShadow.scene
  shadows.centerTransform, shadows.textureSize = avatar.transform, 256
  shadows:SetLight(sun:GetComponent(E.Light))
  local along = sun.transform.forward
  along = Vector3(along.x, 0, along.z).normalized
  -- The ground's light at points that lie from the feet away from the sun.
  local function light()
    Test.frames(2)
    local sum = 0
    for step = 1, 8 do
      local point = seen(along * (0.2 * step))
      sum = sum + Test.pixel(point.x, point.y).r
    end
    return sum
  end
  avatar.shadowScale = 1
  avatar.shadowQuality = XAvatar.ShadowQuality.None
  local none = light()
  avatar.shadowQuality = XAvatar.ShadowQuality.High
  local high = light()
  shot("shadow")
  avatar.shadowQuality = XAvatar.ShadowQuality.Low
  local low = light()
  avatar.shadowQuality = XAvatar.ShadowQuality.None
  assert(none > high + 0.5, ("the figure casts its shape: %.2f against %.2f"):format(high, none))
  assert(math.abs(low - high) > 0.1 and low < none, ("a blob is no shape: %.2f, %.2f, %.2f"):format(low, high, none))
  Test.near(light(), none, 0.01)
  E.Object.DestroyImmediate(ground.sceneObject)
end)

case("hiding, showing and re-queueing at any frame of a load loads every part exactly once", function()
  avatar:Clear()
  completes = {}
  local interruptions = {
    function(hidden) holder:SetActive(false) Test.frames(hidden) holder:SetActive(true) end,
    function(hidden) avatar.enabled = false Test.frames(hidden) avatar.enabled = true end,
    function() avatar:FakeClear() end,
  }
  local function settled(what)
    Test.wait(function() return avatar.waitLoadParts.Count == 0 and body:IsLoadComplete() and sword:IsLoadComplete() end, 30)
    Test.frames(3)
    assert(body.transform ~= nil and sword.transform ~= nil and body.transform.parent == avatar.transform, what)
    local owned = { [body.transform] = true, [sword.transform] = true }
    if body.boneEffecTransform then owned[body.boneEffecTransform] = true end
    for i = 0, avatar.transform.childCount - 1 do
      assert(owned[avatar.transform:GetChild(i)], what .. ": no part arrived twice: " .. avatar.transform:GetChild(i).name)
    end
    assert(avatar.transform.childCount == 3 and body.bodySkinnedMeshRenderer, what .. ": a body skin")
    local skinObject = body.bodySkinnedMeshRenderer.sceneObject
    assert(skinObject and skinObject.activeInHierarchy, what .. ": the body skin shows")
    assert(near(sword.transform.position, hand().position, 1e-3), what)
    assert(completed(0) >= 1 and completed(RWeapon) >= 1, what .. ": the owner heard of both parts")
    avatar:Clear()
    completes = {}
  end
  -- Each interruption at each frame of a load, from the pools and from the bundles.
  for pick, interrupt in ipairs(interruptions) do
    for offset = 0, 16 do
      if offset % 2 == 0 then Assets.UnloadAllObjectPool() end
      dress()
      Test.frames(offset)
      interrupt(1)
      settled(("interruption %d at frame %d"):format(pick, offset))
    end
  end
  -- Then several of them, at random frames.
  math.randomseed(21)
  for round = 1, 6 do
    dress()
    for _ = 1, 3 do
      Test.frames(math.random(0, 3))
      interruptions[math.random(3)](math.random(0, 2))
    end
    settled("round " .. round)
    -- Every other round starts with empty pools, so the interruptions meet loads that wait on bundles.
    if round % 2 == 1 then Assets.UnloadAllObjectPool() end
  end
  Assets.UnloadAllObjectPool()
  Test.frames(3)
  assert(references() == untouched, "references " .. references() .. " against " .. untouched)
end)

case("a destroyed avatar lets go of its parts and of its completion callback", function()
  dress()
  Test.wait(function() return avatar.waitLoadParts.Count == 0 and sword.transform ~= nil end, 30)
  local told = 0
  avatar.onPartUninstall = function() told = told + 1 end
  E.Object.DestroyImmediate(avatar)
  assert(told == 2 and body.transform == nil and sword.transform == nil, "both models were taken off " .. told .. tostring(body.transform))
  Assets.UnloadAllObjectPool()
  Test.frames(3)
  assert(references() == untouched)
end)
