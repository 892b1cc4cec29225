-- An entity's skin, animation, motions and part utilities, on small templates: a skeleton with a
-- capsule, a neck and a head, a mount, and a controller with the movement parameters.
local E = Host.Engine
local Vector3, Color = E.Vector3, E.Color
local GMEntity, XAvatar = Host.BigWorld.GMEntity, Host.BigWorld.XAvatar
local Quality = Host.QualityManager
local Mount, Face = 3, 1
local move = GMEntity.s_move_hash

local skin = { name = "skin_body", SkinnedMeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } }
local controller = {
  parameters = { { name = "move", type = "Int" }, { name = "stateInt", type = "Int" }, { name = "standTrigger", type = "Trigger" } },
  defaultState = "idle",
  states = { { name = "idle", clip = "idle.anim" }, { name = "run", clip = "hero_run.anim" } },
}
Test.install {
  ["fx/toon.mat"] = { shader = "Unlit" },
  ["fx/hero_tpose.tpl"] = {
    CapsuleCollider = { radius = 0.4, height = 1.8, center = { 0, 1, 0 } },
    children = { skin, { name = "skin_hair" }, { name = "skin_face" },
                 { name = "Bip001 Neck", position = { 0, 1.4, 0 }, children = { { name = "Bip001 Head", position = { 0, 0.2, 0 } } } },
                 { name = "Hand" } } },
  ["fx/hero_skin.tpl"] = { children = { { name = "mesh", SkinnedMeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "toon.mat" } } } } },
  ["fx/horse.tpl"] = { children = { skin, { name = "Saddle" } } },
  ["fx/hero.controller"] = controller,
  ["fx/hero_oc.overrideController"] = { controller = "hero.controller", overrides = {} },
  ["fx/idle.anim"] = { length = 1 },
  ["fx/hero_run.anim"] = { length = 1 },
}

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function near(a, b, tolerance) return math.abs(a - b) <= (tolerance or 1e-3) end
local created, changes = {}, {}
GMEntity.onCreateEvent = function(id) created[#created + 1] = id end
GMEntity.onPartChangeEvent = function(id, type, attach, main) changes[#changes + 1] = { id, type, attach, main } end

local nextId = 100
local function entity(type)
  nextId = nextId + 1
  local e = GMEntity()
  e:SetBaseData(nextId, type or 3, E.SceneObject("Npc"))
  return e
end
local function shown(e) e:SetVisible(3, true) return e end
local function attached(e, partType)
  for _, change in ipairs(changes) do
    if change[1] == e.entityId and change[2] == partType and change[3] then return true end
  end
end
local function dressed(e)
  shown(e):WaitCreate()
  e:Skin_SetAvatarPart(XAvatar.bodyType, "hero_tpose.tpl", nil, nil, nil, 255, nil, true)
  e:Skin_SetAvatarPartScale(XAvatar.bodyType, 1.5, 0, 0, true)
  e:Anim_SetAnimationController("hero_oc.overrideController", XAvatar.bodyType)
  Test.wait(function() return attached(e, XAvatar.bodyType) end, 10)
  Test.frames(2)
  return e
end

case("a skin is made only for a visible entity, once asked", function()
  local e = entity()
  assert(e.skinInitFrameCount == 0 and not e.skinInitialized)
  e:SetVisible(3, true)
  assert(e.skinInitFrameCount > 0, "a visible entity waits for its skin")
  e:SetVisible(2, false)
  assert(e.skinInitFrameCount == 0, "hidden again before its turn: no longer waiting")
  shown(e):WaitCreate()
  assert(e.skinInitialized and e.skinNode.name == "skins" and e.skinNode.parent == e.transform)
  assert(e.mainAvatar.sceneObject.name == "MainAvatar" and e.mainAvatar.transform.parent == e.skinNode)
  assert(e.skinCapsuleCollider ~= nil and e.skinCapsuleCollider.enabled and e.collider == e.skinCapsuleCollider)
  assert(e.sceneObject.layer == GMEntity.GMEntityLayer and e.mainAvatar.sceneObject.layer == GMEntity.GMEntityLayer)
  assert(#created == 1 and created[1] == e.entityId)
  local node, avatar = e.skinNode, e.mainAvatar
  e:WaitCreate()
  assert(#created == 1, "WaitCreate makes a skin once")
  e:Skin_CreateAvatar(true)
  assert(#created == 2 and e.skinNode == node and e.mainAvatar == avatar, "each creation reports, reusing the skin")
  created = {}
end)

case("a player's skin uses the character controller, and a skin without the main avatar still reports", function()
  local e = entity(GMEntity.palyerType)
  shown(e):Skin_CreateAvatar(false)
  assert(e.skinCapsuleCollider == nil and e.moveCharacterController ~= nil and e.collider == e.moveCharacterController)
  assert(e.mainAvatar == nil and e.skinNode ~= nil and #created == 1)
  created = {}
end)

case("a pooled entity's collider follows the type it comes back as", function()
  local e = shown(entity())
  e:WaitCreate()
  local capsule = e.skinCapsuleCollider
  e:Release()
  e:SetBaseData(150, GMEntity.palyerType, e.sceneObject)
  shown(e):WaitCreate()
  assert(e.skinCapsuleCollider == nil and not capsule.enabled and e.collider == e.moveCharacterController)
  assert(e.moveCharacterController.enabled)
  e:Release()
  e:SetBaseData(151, 3, e.sceneObject)
  shown(e):WaitCreate()
  assert(e.skinCapsuleCollider == capsule and capsule.enabled and e.collider == capsule)
  e:Release()
  created = {}
end)

case("a hidden skin is parked far below and emptied after its time", function()
  local e = dressed(entity())
  local body = e:Utility_GetPartByType(-1, true)
  e.skinLeaveClearTime = 1
  e:SetVisible(8, false)
  assert(near(e.skinNode.position.y, -99999) and not e.mainAvatar.enabled and e.skinLeaveTime > 0)
  assert(e:Anim_GetAnimator(0, true).cullingMode == E.AnimatorCullingMode.CullUpdateTransforms)
  Test.frames(10)
  e:Update(0)
  assert(body.transform ~= nil, "not yet emptied")
  Test.frames(25)
  e:Update(0)
  assert(body.transform == nil and e.skinLeaveTime == 0, "emptied after a second hidden")
  e:SetVisible(8, true)
  assert(e.skinNode.localPosition == Vector3.zero and e.mainAvatar.enabled)
  Test.wait(function() return body.transform ~= nil end, 10)
  e:Release()
  assert(e.skinLeaveClearTime == 0 and not e.skinInitialized and e.skinNode ~= nil and body.transform == nil)
end)

case("the body sizes the collider and joins the animators under their tags", function()
  local e = dressed(entity())
  local body = e:Utility_GetPartByType(-1, true)
  local own = body.transform.sceneObject:GetComponent(E.CapsuleCollider)
  assert(not own.enabled, "the body's own capsule is switched off")
  local capsule = e.skinCapsuleCollider
  assert(near(capsule.radius, 0.6) and near(capsule.height, 2.7) and near(capsule.center.y, 1.5), "scaled by the body's y: ")
  assert(near(e:Utility_GetSkinRadiusByPart(-1, true), 0.6) and near(e.volumeRadius, 0.6))
  assert(e.mainAvatarAnimators.Count == 1 and e:Anim_GetAnimator(0, false) == body.animator)
  assert(e:Anim_GetInteger(move, 1) == 0)
  e:Anim_PlayRun(1)
  assert(e:Anim_GetInteger(move, -1) == 1 and body.animator.speed == e.runAnimationSpeed)
  e.runAnimationSpeed = 2
  assert(body.animator.speed == 2, "the run speed applies while running")
  e:Anim_PlayStand(1)
  assert(e:Anim_GetInteger(move, 1) == 0 and body.animator.speed == 1)
  e:Anim_PlayRunAdd(1)
  assert(e:Anim_GetInteger(move, 1) == 2 and body.animator.speed == 1, "run-add does not refresh the speed")
  e.animationSpeed = 0.5
  assert(body.animator.speed == 2, "any refresh sees the body moving")
  e:Anim_PlayWalk(1)
  assert(e:Anim_GetInteger(GMEntity.s_state_hash, 1) == 1 and e:Anim_GetInteger(move, 1) == 1)

  e:Skin_SetAvatarPart(Mount, "horse.tpl", nil, nil, nil, 255, nil, true)
  e:Anim_SetAnimationController("hero_oc.overrideController", Mount)
  e:Skin_SetAvatarPart(Face, "horse.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return attached(e, Mount) and attached(e, Face) end, 10)
  Test.frames(2)
  assert(e.mainAvatarAnimators.Count == 2 and not e.mainAvatarAnimators:ContainsKey(Face), "the face has no tag")
  assert(e:Anim_GetInteger(move, 2) == 0, "a new mount joins the current state: standing")
  for _, row in ipairs {
    { value = 7, tag = 2, body = 0, mount = 7 },
    { value = 5, tag = 1, body = 5, mount = 7 },
    { value = 9, tag = -1, body = 9, mount = 9 },
    { value = 3, tag = 4, body = 9, mount = 9 },
  } do
    e:Anim_SetInteger(move, row.value, row.tag)
    assert(e:Anim_GetInteger(move, 1) == row.body and e:Anim_GetInteger(move, 2) == row.mount, "tag " .. row.tag)
  end
  e:Anim_PlayQueue("hero|run", 1, false)
  Test.frames(1)
  assert(body.animator:GetCurrentAnimatorStateInfo(0):IsName("run"), "the queue plays the body's clip")
  assert(not e:Anim_GetAnimator(Mount):GetCurrentAnimatorStateInfo(0):IsName("run"), "outside the tag")
  e:Skin_SetAvatarPart(Mount, "", nil, nil, nil, 255, nil, true)
  Test.frames(2)
  assert(not e.mainAvatarAnimators:ContainsKey(Mount), "an uninstalled part leaves the map")
  e:Release()
  assert(e.mainAvatarAnimators.Count == 0 and e:Anim_GetInteger(move, -1) == 99)
end)

case("an animator without a controller is skipped", function()
  local e = shown(entity())
  e:WaitCreate()
  e:Skin_SetAvatarPart(XAvatar.bodyType, "hero_tpose.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return attached(e, XAvatar.bodyType) end, 10)
  -- The skeleton comes from the pool, where the last wearer's controller must not stay on it.
  assert(e.mainAvatarAnimators.Count == 1 and e:Anim_GetAnimator(0).runtimeAnimatorController == nil)
  assert(e:Anim_GetInteger(move, -1) == 99)
  e:Release()
end)

case("quality indexes set the avatar's qualities and the far band hides it", function()
  Quality.SetQuality(Quality.QualityLevel.High)
  Host.GlobalQualitySetting.AddQuality(9001, 1, 1, 1, 2, 2) -- skin
  Host.GlobalQualitySetting.AddQuality(9002, 2, 2, 2, 2, 2) -- effect: low
  Host.GlobalQualitySetting.AddQuality(9003, 1, 1, 1, 1, 1) -- effect culling band
  Host.GlobalQualitySetting.AddQuality(9004, 3, 3, 3, 3, 3) -- shadow: high
  Host.GlobalQualitySetting.AddQuality(9005, 2, 2, 2, 2, 2) -- avatar culling band
  Host.GlobalQualitySetting.AddQuality(9006, 4, 4, 4, 4, 4) -- effect: high
  local e = dressed(entity())
  local a = e.mainAvatar
  e.avatarSkinQualityLevel = 9001
  assert(a.skinQuality == XAvatar.SkinQuality.High and a.materialQuality == XAvatar.MaterialQuality.Normal)
  e.avatarShadowQualityIndex = 9004
  assert(a.shadowQuality == XAvatar.ShadowQuality.High)
  e:OnXCullingDistance(2, 5)
  assert(a.shadowQuality == XAvatar.ShadowQuality.Low, "beyond the shadow band a low shadow at most")
  e:OnXCullingDistance(1, 5)
  assert(a.shadowQuality == XAvatar.ShadowQuality.High)
  e.shadowVisible = false
  assert(a.shadowQuality == XAvatar.ShadowQuality.None)
  e.shadowVisible = true
  e.avatarEffectQualityIndex = 9002
  e.avatarEffectQualityCullingIndex = 9003
  assert(a.effectQuality == XAvatar.EffectQuality.None, "low beyond the effect band becomes none")
  e.avatarEffectQualityIndex = 9006
  assert(a.effectQuality == XAvatar.EffectQuality.Low, "high beyond it becomes low")
  e:OnXCullingDistance(0, 5)
  assert(a.effectQuality == XAvatar.EffectQuality.High)
  e.avatarCullingIndex = 9005
  assert(e.visibleTag == 0)
  e:OnXCullingDistance(2, 5)
  assert(e.visibleTag == 512 and near(e.skinNode.position.y, -99999), "hidden from the avatar culling band on")
  e:OnXCullingDistance(1, 5)
  assert(e.visibleTag == 0)
  e.shadowScale = 3
  assert(a.shadowScale == 3)
  e:Release()
  assert(e.avatarSkinQualityLevel == -1 and e.avatarEffectQualityCullingQuailty == 2 and e.shadowVisible)
end)

case("material states reach the main avatar's body", function()
  local e = dressed(entity())
  e:Skin_SetAvatarPart(XAvatar.bodyType, nil, "hero_skin.tpl", nil, nil, 255, nil, true)
  local part = e:Utility_GetPartByType(-1, true)
  assert(part.bodyAssetName == "hero_skin.tpl" and part.assetName == "hero_tpose.tpl", "a nil name keeps the one set")
  Test.wait(function() return part.curBodyAssetName == "hero_skin.tpl" end, 10)
  local renderer = part.bodySkinnedMeshRenderer
  local function block()
    local read = E.MaterialPropertyBlock()
    renderer:GetPropertyBlock(read)
    return read
  end
  e:Skin_SetBodyColors(0x80FF0000, 0xFF00FF00, 0xFF0000FF)
  local red = block():GetColor("_MultiColorR")
  assert(near(red.a, 128 / 255) and red.r == 1 and red.g == 0 and red.b == 0, tostring(red))
  local switch = renderer.sceneObject:AddComponent(Host.XGUI.XGUIAvatarMaterial)
  switch.materialArr = { renderer.sharedMaterials[0] }
  e:SetAvatarMaterialByIndexs({ 0, 0 })
  assert(renderer.sharedMaterials.Count == 2, "the model's material switch takes the list")
  e:Skin_SetPlanShadowDir(1, 2, 3)
  assert(block():GetFloat("_1st_PlanShadowDir") == 1)
  e:Skin_SetLightCamerDir(true)
  assert(e.mainAvatar.useLightCameraDir)
  e:Skin_SetAvatarPartScale(XAvatar.bodyType, 2, 5, 5, true)
  assert(e:Utility_GetPartByType(-1, true).scaleFactor == 2)
  e:Skin_SetAvatarPartPosition(0, 1, 0, true)
  assert(e.mainAvatar.transform.localPosition == Vector3(0, 1, 0))
  e:Skin_SetAvatarPartVisible(-1, false, true)
  assert(not e:Utility_IsPartVisible(-1, true) and e:Utility_IsPartExist(-1, true))
  e:Skin_SetAvatarPartVisible(-1, true, true)
  -- The spare avatar is always empty: these change nothing.
  e:Skin_SetAvatarPart(Mount, "horse.tpl", nil, nil, nil, 255, nil, false)
  assert(e:Utility_GetPartByType(Mount, false) == nil and e.sparedAvatar == nil)
  e:Release()
end)

case("part utilities find bones, size radii and switch components", function()
  local e = dressed(entity())
  assert(e:Utility_GetBoneByPart(-1, "Hand", true).name == "Hand")
  assert(e:Utility_GetBoneByPartEx(-1, "Tail", "Hand", true).name == "Hand")
  assert(e:Utility_GetBoneByPartEx(-1, "Tail", "Wing", true) == nil and e:Utility_GetBoneByPartEx(-1, "Tail", "", true) == nil)
  assert(e:Utility_GetAvatarTypeByPartType(-1, true) == XAvatar.AvatarType.Scene)
  assert(not pcall(e.Utility_GetAvatarTypeByPartType, e, Mount, true), "a missing part is an error")
  e:Utility_SetAvatarTypeByPartType(-1, 0, true)
  assert(e.mainAvatar.avatarType == XAvatar.AvatarType.UI)
  e:Utility_SetAvatarTypeByPartType(-1, 1, true)

  e:HotRadius_SetRadius(3, 5)
  assert(e.hotRadius == nil and Test.logged("HotRadius_SetRadius idx: 3  hotRadiusMaxCount: 3") == 1)
  e:HotRadius_SetRadius(0, 4)
  assert(e.hotRadius.Count == 3 and e.hotRadius[0] == 4 and e.hotRadius[1] == 0)
  e:Utility_SyncHotRadiusByPart(XAvatar.bodyType, 1, true)
  assert(near(e.hotRadius[1], 1.2), "twice the capsule radius, scaled")
  e:Utility_SyncColliderByPart(XAvatar.bodyType, true)
  local cc = e.moveCharacterController
  assert(near(cc.radius, 0.6) and near(cc.height, 2.7) and near(cc.center.y, 1.5))

  local body = e:Utility_GetPartByType(-1, true)
  e:Utility_SetPartColliderEnalbed(XAvatar.bodyType, true, true)
  assert(body.transform.sceneObject:GetComponent(E.CapsuleCollider).enabled)
  local added = e:Utility_TryGetPartComponent(-1, E.SphereCollider, true)
  assert(added ~= nil and e:Utility_TryGetPartComponent(-1, E.SphereCollider, true) == added)
  e:Utility_DestoryPartComponent(-1, "SphereCollider", true)
  Test.frames(1)
  assert(body.transform.sceneObject:GetComponent(E.SphereCollider) == nil)
  e:Utility_SetLayerByPartType(5, "FightEffect", true)
  assert(body.skinnedMeshRenderer.sceneObject.layer == Host.BigWorld.GMEntityDefine.FightParticleLayer)
  e:Utility_AddShadowCaster(true, true)
  assert(body.skinnedMeshRenderer.sceneObject:GetComponent(Host.PlaneShadowCaster) ~= nil)
  e:Utility_AddShadowCaster(false, true)
  Test.frames(1)
  assert(body.skinnedMeshRenderer.sceneObject:GetComponent(Host.PlaneShadowCaster) == nil)
  e:Release()
  assert(e.hotRadius[0] == 0 and e.hotRadius[1] == 0)
end)

case("head look binds to the neck and head when asked before the body loads", function()
  local e = shown(entity())
  e:WaitCreate()
  e.isUseHeadLook = true
  e:Skin_SetAvatarPart(XAvatar.bodyType, "hero_tpose.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return attached(e, XAvatar.bodyType) end, 10)
  local look = e.headLookCompelte
  assert(look ~= nil and look.enabled and look.segments.Count == 1 and look.angleRange == -40)
  assert(look.segments[0].firstTransform.name == "Bip001 Neck" and look.segments[0].lastTransform.name == "Bip001 Head")
  e.isUseHeadLook = false
  assert(not look.enabled)
  e:Release()
  assert(e.headLookCompelte == nil)
  local plain = dressed(entity())
  assert(plain.headLookCompelte == nil, "without the switch no head look is added")
  plain:Release()
end)

case("timed moves, jumps, turns and scales", function()
  local e = shown(entity())
  local done = 0
  e:Motion_TweenPosition(3, 0, 0, 1, false, 1, 0.5, function() done = done + 1 end, 2)
  assert(e.isMotioning and e.tweener ~= nil)
  Test.frames(16)
  assert(select(1, e:GetPosition()) < 1.5 and e.sceneObject.transform.localScale.x > 1.5, "the scale does not wait for the delay")
  Test.frames(40)
  assert(done == 1 and select(1, e:GetPosition()) == 3 and e.tweener == nil and e.transform.localScale.x == 2)
  e:Update(0)
  assert(not e.isMotioning)

  e:SetPosition(0, 10, 0)
  e:Motion_TweenPosition(3, 10, 0, 1, true, 1, 0, function() done = done + 1 end, 1)
  Test.frames(3)
  assert(e.tweener == nil and select(1, e:GetPosition()) == 0 and done == 1, "off the floor the motion ends where it is")

  e:Motion_TweenJump(0, 0, 5, 2, 1, 0.5, false, function() done = done + 1 end)
  Test.frames(20)
  assert(done == 2 and select(3, e:GetPosition()) == 5)

  e:Tween_FaceToTargetPoint(10, 0, 5, 0, true)
  assert(near(select(2, e:GetEulerAngles()), 90, 0.5))
  e:Tween_FaceToTargetPoint(0, 0, 5, 0, true)
  assert(near(select(2, e:GetEulerAngles()), 90, 0.5), "towards its own place: no turn")
  e:Tween_FaceToTargetPoint(0, 0, -5, 0.5, true)
  Test.frames(20)
  assert(near(select(2, e:GetEulerAngles()), 180, 0.5))

  local scaled = false
  e:Tween_SetScale(1, 1, 1, 0.2, 1, function() scaled = true end)
  Test.frames(10)
  assert(scaled and e.transform.localScale == Vector3.one)

  e:Motion_RotateAround(Vector3(0, 0, 0), Vector3(0, 1, 0), 90)
  assert(e.isRotateAround and e:GetRotateTrans() ~= nil)
  e:Update(1)
  local x, _, z = e:GetPosition()
  assert(near(x, 5, 1e-2) and near(z, 0, 1e-2), "a quarter turn round the origin: " .. x .. "," .. z)
  e:SetIsRotateAround(false)
  e:Update(1)
  x, _, z = e:GetPosition()
  assert(near(x, 5, 1e-2), "the entity stays while the pivot goes on")
  e:SetIsRotateAround(true)
  e:Update(0)
  x, _, z = e:GetPosition()
  assert(near(x, 0, 1e-2) and near(z, -5, 1e-2), "and jumps to the pivot again")
  local pivot = e:GetRotateTrans()
  e:Release()
  Test.frames(1)
  assert(not e.isRotateAround and e.rotateTrans == nil and pivot:IsNull(), "the pivot goes with the release")
end)

case("a jump that ends forgets the running move, which then runs out of reach", function()
  local e = shown(entity())
  e:SetPosition(0, 0, 0)
  local moved = 0
  e:Motion_TweenPosition(4, 0, 0, 1, false, 1, 0, function() moved = moved + 1 end, 1)
  e:Motion_TweenJump(0, 0, 0, 1, 1, 0.2, false)
  Test.frames(10)
  assert(e.tweener == nil, "the jump's end drops the move's handle")
  e:StopAllMotion()
  Test.frames(30)
  assert(moved == 1 and near(select(1, e:GetPosition()), 4, 1e-3), "the move goes on to its end")

  e:SetEulerAngles(0, 30, 0)
  e:Tween_SetAngle(0, 0, 0, 2)
  assert(e.rotactionSpeed == 2, "a time becomes the turning speed")
  e:Update(0.5)
  assert(near(select(2, e:GetEulerAngles()), 30, 1e-3), "a zero angle marks no pending turn")
  e:Release()
end)

case("a curve motion writes through the entity and a new motion stops it", function()
  local function line(from, to) return { keys = { { 0, from, to - from, to - from }, { 1, to, to - from, to - from } } } end
  Host.SportLibrary.sl = Test.content { ["SportLibrary.asset"] = { SportLibrary = { list = {
    { curveId = 3, sportCurve = { curveFoward = line(0, 1), curveRight = line(0, 0), curveUp = line(0, 4) } },
  } } } }:Load("SportLibrary")
  local e = shown(entity())
  e:SetPosition(1, 0, 0)
  e:Motion_CurvePosition(11, 0, 0, 1, 3, false, false, 0, 1)
  assert(e.isMotioning and e.curveMotion.enabled and e.curveMotion.targetPos == Vector3(11, 0, 0))
  Test.frames(15)
  local x, y = e:GetPosition()
  assert(near(x, 6, 0.5) and near(y, 2, 0.5), "half way along the curve: " .. x .. "," .. y)
  e:Motion_TweenPosition(0, 0, 0, 0.1, false, 1, 0, nil, 1)
  assert(not e.curveMotion.isMotioning, "a timed move stops the curve")
  local motion = e.curveMotion
  e:Release()
  assert(not motion.enabled, "the component stays, switched off")
end)

case("the entity's capsule takes script sizes, the circle hero's as a trigger", function()
  local npc = shown(entity())
  npc:WaitCreate()
  npc:Skin_SetAvatarSkinCapsuleCollider(2, 3)
  assert(npc.skinCapsuleCollider.radius ~= 2, "only the circle hero takes the first form")
  npc:Skin_SetAvatarSkinCapsuleCollider2(0.7, 2.5, 0, 1.25, 0)
  local c = npc.skinCapsuleCollider
  assert(near(c.radius, 0.7) and c.height == 2.5 and c.center == Vector3(0, 1.25, 0) and not c.isTrigger)
  local hero = shown(entity(GMEntity.circleHeroType))
  hero:WaitCreate()
  hero:Skin_SetAvatarSkinCapsuleCollider(0.5, 2)
  c = hero.skinCapsuleCollider
  assert(c.isTrigger and c.radius == 0.5 and c.height == 2 and c.center == Vector3.zero)
  assert(not pcall(hero.Anim_SetUpdateMode, hero, 7, -1), "an unknown update mode is an error")
  npc:Release()
  hero:Release()
end)

case("the head look aims at the local entity", function()
  local Manager = Host.BigWorld.GMEntityManager
  local me = entity(1)
  Manager.localEntity = me
  local e = shown(entity())
  e:WaitCreate()
  e.isUseHeadLook = true
  e:Skin_SetAvatarPart(XAvatar.bodyType, "hero_tpose.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return e.headLookCompelte ~= nil end, 10)
  assert(e.headLookCompelte.lookTarget == me.transform, "the local entity's root without a talk bone")
  Manager.localEntity = nil
  e:Release()
end)

case("debug drawing shows the entity, its hot radii and its volume", function()
  local e = shown(entity())
  local before = E.DebugLines.lineCount
  e:OnDrawGizmos()
  local plain = E.DebugLines.lineCount - before
  e:HotRadius_SetRadius(1, 3)
  e:OnDrawGizmos()
  assert(plain > 0 and E.DebugLines.lineCount - before > 2 * plain, "a hot radius adds its sphere")
  e:Release()
end)

case("a failing skin callback is logged and creation stands", function()
  GMEntity.onCreateEvent = function() error("dressing failed") end
  local e = shown(entity())
  e:WaitCreate()
  assert(e.skinInitialized and Test.logged("GMEntity.onCreateEvent") == 1)
  GMEntity.onCreateEvent = nil
  GMEntity.onPartChangeEvent = nil
end)
