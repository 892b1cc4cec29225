-- The hook and the swallow on two entities dressed in the sample's rigged figure: the hook throws a
-- hand bone out and flies its caster or draws the other figure back; the swallow hides the caster
-- inside the other, swells it and lets the caster go again. SAMPLE_PICTURES names a folder for
-- screenshots.
local E, BigWorld = Host.Engine, Host.BigWorld
local Vector3 = E.Vector3
local Manager, Entity, XAvatar = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.XAvatar
local pictures = os.getenv("SAMPLE_PICTURES")
local Type = 7
local GuoQu, GuoLai = Host.Skill_GouZi.GouZiType.GuoQu, Host.Skill_GouZi.GouZiType.GuoLai

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/skills-%s.png"):format(pictures, name)) end end
local function near(a, b, tolerance) return (a - b).magnitude <= (tolerance or 1e-3) end
local function position(entity) local x, y, z = entity:GetPosition() return Vector3(x, y, z) end
local function scale(entity) local x, y, z = entity:GetScale() return Vector3(x, y, z) end
local function seconds(s) Test.seconds(s) end

local camera = require("scene.stage").portrait(Vector3(0, 1.3, 7))

-- The approach and the return of the swallow: straight, at an even pace.
local function line(from, to) return { keys = { { 0, from, to - from, to - from }, { 1, to, to - from, to - from } } } end
local function straight(id) return { curveId = id, sportCurve = { curveFoward = line(0, 1), curveRight = line(0, 0), curveUp = line(0, 0) } } end
Host.SportLibrary.sl = Test.content { ["SportLibrary.asset"] = { SportLibrary = { list = { straight(7), straight(8) } } } }
  :Load("SportLibrary")

Manager.Initialize()
Manager.pauseCreate = false
local dressed = {}
Entity.onCreateEvent = function(id)
  Manager.GetEntity(id):Skin_SetAvatarPart(XAvatar.bodyType, "figure_tpose.tpl", "figure_body.glb",
    "figure_face.glb", "figure_hair.glb", 255, nil, true)
end
Entity.onPartChangeEvent = function(id, type) if type == XAvatar.bodyType then dressed[id] = true end end

local caster, enemy = Manager.CreateEntity(Type), Manager.CreateEntity(Type)
caster:SetPosition(-1, 0, 0)
enemy:SetPosition(1, 0, 0)
Test.wait(function() return dressed[caster.entityId] and dressed[enemy.entityId] end, 30)
Test.frames(2)

local body = caster:Utility_GetPartByType(XAvatar.bodyType, true).transform
local hand = caster:Utility_GetBoneByPart(XAvatar.bodyType, "Hips/Spine/Chest/UpperArm_R/LowerArm_R/Hand_R", true)
  or caster:Utility_GetBoneByPart(XAvatar.bodyType, "Hips", true)
assert(hand, "the figure has a bone to throw")
local hook = body.sceneObject:AddComponent(Host.Skill_GouZi)
hook.Gouzi = hand

case("without a hook bone a throw is dropped and never calls back", function()
  local bare = enemy:Utility_GetPartByType(XAvatar.bodyType, true).transform
  local called = false
  enemy:skill_specialGouZi(0, 0, 0, 1, 0, 0, 0.2, 0.2, 0, 0, caster, GuoQu, function() called = true end)
  seconds(0.6)
  assert(not called and bare:GetComponent(Host.Skill_GouZi).Gouzi == nil)
  assert(near(position(caster), Vector3(-1, 0, 0)))
end)

case("a throw of neither kind snaps the hook to its end and moves no one", function()
  local start, called = hand.position, false
  caster:skill_specialGouZi(0, 0, 0, 0, 0, 1, 0.2, 0.2, 0, 0, enemy, 3, function() called = true end)
  assert(body:GetComponent(Host.Skill_GouZi) == hook, "the component on the body part is used")
  seconds(0.4)
  assert(near(hook.tmpVector3, start + Vector3(0, 0, 1)) and near(hand.position, hook.tmpVector3, 1e-2))
  assert(not called and near(position(enemy), Vector3(1, 0, 0)))
end)

case("the hook draws the other figure back to point 1 and returns with it, calling back once", function()
  Test.frames(2)
  local start = hand.position
  local calls = 0
  caster:skill_specialGouZi(-0.2, 0, 0, 1, 0, 0, 0.3, 0.6, 0, 0, enemy, GuoLai, function() calls = calls + 1 end)
  seconds(0.25)
  shot("hook-out")
  assert(near(position(enemy), Vector3(1, 0, 0), 1e-3), "the enemy waits for the hook")
  assert((hand.position - start).magnitude > 0.3, "the hook is on its way out")
  seconds(0.35)
  local between = position(enemy)
  assert(between.x < 0.95 and between.x > -0.2, "the enemy is on its way: " .. tostring(between))
  shot("hook-back")
  seconds(0.5)
  assert(calls == 1 and near(position(enemy), Vector3(-0.2, 0, 0), 1e-2), tostring(position(enemy)))
  seconds(0.5)
  assert(calls == 1)
end)

case("the hook flies its caster to point 2", function()
  local calls = 0
  caster:skill_specialGouZi(-1, 0, 0, 0.4, 0, 0, 0.2, 0.4, 0, 0, caster, GuoQu, function() calls = calls + 1 end)
  seconds(1)
  assert(calls == 1 and near(position(caster), Vector3(0.4, 0, 0), 1e-2), tostring(position(caster)))
  caster:SetPosition(-1, 0, 0)
  enemy:SetPosition(1, 0, 0)
end)

case("the swallow hides the caster in the swollen target and restores both", function()
  Test.frames(2)
  caster:skill_specialTunShi(caster, enemy, 5, 1, 1, 0.5, 0.5, 1.5, false)
  local swallow = body:GetComponent(Host.Skill_TunShi)
  assert(swallow.m_isLock and swallow.curCount == 1 and swallow.maxCount == 5)
  caster:skill_specialUpdate()
  caster:skill_specialUpdate()
  assert(swallow.curCount == 3, "one swallow only")
  seconds(0.6)
  assert(not caster:IsVisible(Entity.EntityVisibleTag.Other), "the caster is inside")
  assert(near(position(caster), position(enemy), 0.05), tostring(position(caster)))
  seconds(0.6)
  assert(near(scale(enemy), Vector3(1.5, 1.5, 1.5), 1e-3), tostring(scale(enemy)))
  shot("swallowed")
  caster:skill_specialOnceEnd()
  assert(near(scale(enemy), Vector3(1, 1, 1)) and caster:IsVisible(Entity.EntityVisibleTag.Other))
  assert(not swallow.m_isOpen and swallow.myEntity == nil and swallow.curCount == 0)
  swallow.enemyEntity = enemy
  assert(swallow.enemyEntity == enemy and swallow.myEntity == nil, "scripts may name the target")
  swallow:Resert()
  seconds(0.5)
  assert(near(position(caster), Vector3(-1, 0, 0), 1e-2) and near(scale(caster), Vector3(1, 1, 1), 1e-3))
  shot("restored")
end)

case("an early end stops the swell, so the target keeps its normal scale", function()
  caster:skill_specialTunShi(caster, enemy, 1, 1, 1, 0.3, 0.5, 2, false)
  seconds(0.45)
  caster:skill_specialOnceEnd()
  seconds(0.8)
  assert(near(scale(enemy), Vector3(1, 1, 1)), tostring(scale(enemy)))
  local swallow = body:GetComponent(Host.Skill_TunShi)
  local ran = false
  swallow.m_action = function() ran = true end
  swallow:Skill_End()
  assert(not ran, "no end without a swallow")
end)

case("a jump swallow never swells the target, and a release takes the skills away", function()
  caster:skill_specialTunShi(caster, enemy, 1, 1, 1, 0.3, 0.5, 2, true)
  assert(not caster:IsVisible(Entity.EntityVisibleTag.Other) and near(position(caster), position(enemy)))
  seconds(1)
  assert(near(scale(enemy), Vector3(1, 1, 1)))
  caster:skill_specialOnceEnd()
  seconds(0.5)
  assert(caster:IsVisible(Entity.EntityVisibleTag.Other))
  -- The swallow that the release will end holds the enemy; its late callbacks find it gone.
  caster:skill_specialTunShi(caster, enemy, 1, 1, 1, 0.3, 0.5, 2, false)
  local id = caster.entityId
  Manager.DeleteEntity(enemy.entityId)
  Manager.DeleteEntity(id)
  seconds(1)
  assert(body:GetComponent(Host.Skill_TunShi) == nil and body:GetComponent(Host.Skill_GouZi) == nil)
end)
