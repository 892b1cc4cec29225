-- Entities of the manager dressed in the sample's rigged figure out of its packed bundles, as a
-- script dresses them in onCreateEvent: a skeleton, three skins, an override controller and a sword
-- in the hand. They run and stand under their tags, play a queue, move, jump and turn, find their
-- bones, and are parked, emptied and reloaded while hidden. SAMPLE_PICTURES names a folder for
-- screenshots.
local E, BigWorld = Host.Engine, Host.BigWorld
local Vector3 = E.Vector3
local Manager, Entity, XAvatar = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.XAvatar
local Assets = Host.AssetManagement.AssetUtility
local pictures = os.getenv("SAMPLE_PICTURES")
local RWeapon, Type = 4, 7
local move = Entity.s_move_hash

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/entity-%s.png"):format(pictures, name)) end end
local function near(a, b, tolerance) return math.abs(a - b) <= (tolerance or 1e-3) end
local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end

local camera = require("scene.stage").portrait(Vector3(0, 1.3, 6))
local function seen(point) return camera:WorldToScreenPoint(point) end

-- The path of the hand below the skeleton's root, as parts name their parent bone.
local template = Test.finished(Assets.LoadAsset("figure_tpose.tpl", E.SceneObject)):Instantiate()
local hand = find(template.transform, "Weapon_R")
local handPath, above = hand.name, hand.transform.parent
while above ~= template.transform do handPath, above = above.name .. "/" .. handPath, above.parent end
E.Object.DestroyImmediate(template)

Manager.Initialize()
Manager.pauseCreate = false
local attached = {}
Entity.onCreateEvent = function(id)
  local entity = Manager.GetEntity(id)
  entity:Skin_SetAvatarPart(XAvatar.bodyType, "figure_tpose.tpl", "figure_body.glb", "figure_face.glb",
    "figure_hair.glb", 255, nil, true)
  entity:Anim_SetAnimationController("figure_oc.overrideController", XAvatar.bodyType)
  entity:Skin_SetAvatarPart(RWeapon, "figure_sword.glb", nil, nil, nil, XAvatar.bodyType, handPath, true)
end
Entity.onPartChangeEvent = function(id, type, attach)
  attached[id] = attached[id] or {}
  attached[id][type] = attach
end
local function ready(entity)
  Test.wait(function()
    local parts = attached[entity.entityId]
    return parts and parts[XAvatar.bodyType] and parts[RWeapon]
  end, 30)
  Test.frames(2)
end

local left, right = Manager.CreateEntity(Type), Manager.CreateEntity(Type)
left:SetPosition(-0.8, 0, 0)
right:SetPosition(0.8, 0, 0)

case("both entities are dressed, one skin a frame, and drawn", function()
  ready(left)
  ready(right)
  for _, entity in ipairs { left, right } do
    assert(entity.visibleTag == 0 and entity.skinInitialized, "shown and skinned: " .. entity.visibleTag)
    local body = entity:Utility_GetPartByType(-1, true)
    assert(body.bodySkinnedMeshRenderer.bones.Count == 60 and entity.mainAvatarAnimators.Count == 1)
    local sword = entity:Utility_GetPartByType(RWeapon, true)
    local grip = entity:Utility_GetBoneByPartEx(-1, "Hips/Hand_R_missing", handPath, true)
    assert(grip ~= nil and (sword.transform.position - grip.position).magnitude < 1e-3, "the sword is in the hand")
    local middle = seen((entity:Utility_GetBoneByPart(-1, "Hips", true).position + entity:Utility_GetBoneByPart(-1, "Hips/Spine", true).position) * 0.5)
    local pixel = Test.pixel(middle.x, middle.y)
    assert(pixel.b > pixel.r, "the body skin is on the screen " .. tostring(pixel))
  end
  shot("dressed")
end)

case("run and stand move the legs and take their speeds", function()
  local body = left:Utility_GetPartByType(-1, true)
  local knee = function() return left:Utility_GetBoneByPart(-1, "Hips/UpperLeg_L/LowerLeg_L", true).position end
  left.runAnimationSpeed, left.animationSpeed = 1.5, 1
  left:Anim_PlayRun(1)
  assert(left:Anim_GetInteger(move, 1) == 1 and body.animator.speed == 1.5)
  local first = knee()
  local moved = 0
  for _ = 1, 6 do
    Test.frames(4)
    moved = math.max(moved, (knee() - first).magnitude)
  end
  assert(moved > 0.05, "the knee moves as it walks: " .. moved)
  assert(right:Anim_GetInteger(move, 1) == 0, "the other figure still stands")
  shot("walk")
  left:Anim_PlayStand(1)
  assert(left:Anim_GetInteger(move, 1) == 0 and body.animator.speed == 1)
end)

case("timed moves carry the dressed figure and turns face a point", function()
  local done = false
  right:Motion_TweenPosition(1.6, 0, 0, 0.5, false, 1, 0, function() done = true end, 1)
  Test.frames(20)
  local x = right:GetPosition()
  assert(done and near(x, 1.6), "moved: " .. x)
  right:Tween_FaceToTargetPoint(-5, 0, 0, 0, true)
  assert(near(select(2, right:GetEulerAngles()), 270, 0.5))
  right:Motion_TweenJump(0.8, 0, 0, 1, 1, 0.5, false)
  Test.frames(8)
  local _, y = right:GetPosition()
  assert(y > 0.3, "in the air half way: " .. y)
  Test.frames(15)
  _, y = right:GetPosition()
  assert(near(y, 0, 1e-2))
end)

case("a hidden figure is parked, emptied after its time, and reloaded when shown", function()
  local body = right:Utility_GetPartByType(-1, true)
  right.skinLeaveClearTime = 0.5
  right:SetVisible(Entity.EntityVisibleTag.Other, false)
  Test.frames(1)
  assert(near(right.skinNode.position.y, -99999) and not right.mainAvatar.enabled)
  Test.frames(20)
  assert(body.transform == nil, "the hidden figure was emptied")
  right:SetVisible(Entity.EntityVisibleTag.Other, true)
  Test.wait(function() return body.transform ~= nil and body:IsLoadComplete() end, 30)
  Test.frames(2)
  local middle = seen(right:Utility_GetBoneByPart(-1, "Hips/Spine", true).position)
  assert(Test.pixel(middle.x, middle.y).b > 0.3, "drawn again")
  shot("reloaded")
end)

case("deleting and creating again redresses a pooled entity", function()
  local id = right.entityId
  assert(Manager.DeleteEntity(id))
  Test.frames(2)
  assert(right.entityId == -1 and not right.skinInitialized)
  local again = Manager.CreateEntity(Type)
  again:SetPosition(0.8, 0, 0)
  ready(again)
  assert(again.skinInitialized and again:Utility_IsPartExist(-1, true))
  shot("again")
end)

Entity.onCreateEvent = nil
Entity.onPartChangeEvent = nil
