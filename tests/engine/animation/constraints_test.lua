local E = Host.Engine
local Vector3, Quaternion = E.Vector3, E.Quaternion

local content = Test.content {
  ["slide.anim"] = { wrapMode = "Loop", tracks = {
    { path = "Hand", property = "localPosition", keys = { { 0, 0, 0, 0 }, { 1, 3, 0, 0 }, { 2, 0, 0, 0 } } },
  } },
  ["hand.controller"] = { states = { { name = "slide", clip = "slide.anim" } } },
}

local made = {}
local function object(name, parent)
  local made_ = E.SceneObject(name)
  made[#made + 1] = made_
  if parent then made_.transform:SetParent(parent.transform, false) end
  return made_
end
local function case(name, body)
  local ok, problem = xpcall(body, debug.traceback)
  for _, each in ipairs(made) do E.Object.DestroyImmediate(each) end
  made = {}
  if not ok then error(name .. ": " .. problem, 0) end
end

local function constrain(target, ...)
  local constraint = target:AddComponent(E.ParentConstraint)
  for _, source in ipairs { ... } do
    local entry = E.ConstraintSource()
    entry.sourceTransform, entry.weight = source[1] and source[1].transform, source[2] or 1
    constraint:AddSource(entry)
  end
  constraint.constraintActive = true
  return constraint
end

case("a constrained object follows its source after the animation moved it, in the same frame", function()
  local root = object("root")
  local hand = object("Hand", root)
  root:AddComponent(E.Animator).runtimeAnimatorController = content:Load("hand.controller")
  local sword = object("sword")
  sword.transform.localScale = Vector3(2, 2, 2)
  local constraint = constrain(sword, { hand })
  constraint:SetTranslationOffset(0, Vector3(0, 1, 0))
  constraint:SetRotationOffset(0, Vector3(0, 0, 90))
  for _ = 1, 10 do
    Test.frames(1)
    Test.near(sword.transform.position, hand.transform.position + Vector3(0, 1, 0))
  end
  assert(hand.transform.position.x > 0.5)
  assert(Quaternion.Angle(sword.transform.rotation, Quaternion.Euler(0, 0, 90)) < 0.01)
  assert(sword.transform.localScale == Vector3(2, 2, 2), "the scale is left alone")
  constraint.constraintActive = false
  local left = sword.transform.position
  Test.frames(3)
  assert(sword.transform.position == left, "an inactive constraint lets go")
end)

case("a constraint pinned to a bone of a constrained model follows it in the same frame", function()
  -- Sibling models, the weapon made first: a rider's weapon on the hand, the rider on the seat.
  local avatar = object("avatar")
  local weapon, body, mount = object("weapon", avatar), object("body", avatar), object("mount", avatar)
  local hand, seat = object("hand", body), object("seat", mount)
  hand.transform.localPosition = Vector3(1, 0, 0)
  constrain(weapon, { hand })
  constrain(body, { seat })
  for height = 1, 3 do
    seat.transform.localPosition = Vector3(0, height, 0)
    Test.frames(1)
    Test.near(weapon.transform.position, Vector3(1, height, 0))
  end
  -- Two that pin each other still solve, in some order, every frame.
  local a, b = object("a"), object("b")
  constrain(a, { b })
  constrain(b, { a })
  Test.frames(2)
end)

case("sources blend by weight, and an empty source counts for nothing", function()
  local a, b = object("a"), object("b")
  a.transform.position, b.transform.position = Vector3(0, 0, 0), Vector3(4, 0, 0)
  local target = object("target")
  local constraint = constrain(target, { a, 3 }, { b, 1 }, { nil, 5 })
  Test.frames(1)
  Test.near(target.transform.position, Vector3(1, 0, 0))
  constraint:SetSource(0, E.ConstraintSource())
  constraint:SetSource(1, E.ConstraintSource())
  constraint.translationAtRest = Vector3(0, 7, 0)
  Test.frames(1)
  Test.near(target.transform.position, Vector3(0, 7, 0))
end)

case("a parent is solved before its child, whichever came first", function()
  local mover, parent = object("mover"), object("parent")
  local child = object("child", parent)
  local marker = object("marker", parent)
  marker.transform.localPosition = Vector3(0, 2, 0)
  constrain(child, { marker })
  constrain(parent, { mover })
  mover.transform.position = Vector3(5, 0, 0)
  Test.frames(1)
  Test.near(child.transform.position, Vector3(5, 2, 0))
end)

case("a spring bone swings behind a move, settles, and keeps out of a collider", function()
  local root = object("root")
  local hair = object("hair", root)
  local tip = object("tip", hair)
  tip.transform.localPosition = Vector3(0, -1, 0)
  local bone = hair:AddComponent(E.SpringBone)
  bone.springForce = Vector3(0, 0, 0)
  local manager = root:AddComponent(E.SpringManager)
  Test.frames(2)
  root.transform.position = Vector3(1, 0, 0)
  Test.frames(1)
  assert(tip.transform.position.x < 0.95, "the tip lags behind " .. tostring(tip.transform.position))
  -- Paused, it swings no further.
  E.Time.timeScale = 0
  local held = tip.transform.position
  Test.frames(3)
  E.Time.timeScale = 1
  Test.near(tip.transform.position, held, 1e-4)
  Test.frames(120)
  Test.near(tip.transform.position, Vector3(1, -1, 0), 0.02)

  manager.enabled = false
  root.transform.position = Vector3(3, 0, 0)
  Test.frames(2)
  Test.near(tip.transform.position, Vector3(3, -1, 0), 0.02)
  manager.enabled = true

  local collider = object("collider")
  collider.transform.position = Vector3(3, -1, 0)
  collider:AddComponent(E.SpringCollider).radius = 0.5
  bone.colliders = { collider:GetComponent(E.SpringCollider) }
  Test.frames(10)
  assert((tip.transform.position - collider.transform.position).magnitude >= 0.5, "pushed out of the collider")
end)

case("particles restart and simulate to an absolute time at once", function()
  local system = object("sparks"):AddComponent(E.ParticleSystem)
  system.rateOverTime, system.startLifetime, system.randomSeed = 50, E.FloatRange(1, 2), 3
  system:Simulate(100000.5, true, true)
  local count = system.particleCount
  assert(count > 40 and count <= 100, count)
  Test.near(system.time, 100000.5, 0.01)
  system:Simulate(3, true, false)
  system:Simulate(100000.5, true, true)
  assert(system.particleCount == count)
  assert(system.isPaused)
  system:Play()
  Test.frames(1)
  assert(system.isPlaying)
end)
