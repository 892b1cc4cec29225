local E = Host.Engine
local Vector3, VirtualInput = E.Vector3, E.VirtualInput

local function box(name, position, size, layer)
  local object = E.SceneObject(name)
  object.transform.position = position
  if layer then object.layer = layer end
  local collider = object:AddComponent(E.BoxCollider)
  collider.size = size
  return collider
end

-- A slab of 8 that rises from the floor at z = 3 at the given angle, whichever way a turn about x tilts.
local function ramp(name, x, degrees)
  local slab = box(name, Vector3.zero, Vector3(4, 0.2, 8))
  slab.transform.eulerAngles = Vector3(degrees, 0, 0)
  if slab.transform.forward.y < 0 then slab.transform.eulerAngles = Vector3(-degrees, 0, 0) end
  local along, up = slab.transform.forward, slab.transform.up
  slab.transform.position = Vector3(x, 0, 3) + along * 4 - up * 0.1
  return slab
end

box("floor", Vector3(0, -0.5, 0), Vector3(100, 1, 100))
local wall = box("wall", Vector3(5, 1.5, 0), Vector3(1, 3, 20))
ramp("gentle", -10, 30)
ramp("steep", -20, 60)

local walker = E.SceneObject("walker"):AddComponent(E.CharacterController)
local hits = {}
walker.onControllerColliderHit:Add(function(hit) hits[hit.collider.name] = hit end)

-- It goes where the axes point, a fifth of a unit a frame, and falls as its caller makes it.
local function walk(frames)
  for _ = 1, frames do
    local h, v = VirtualInput.GetAxis("Horizontal"), VirtualInput.GetAxis("Vertical")
    walker:Move(Vector3(h, 0, v) * 0.2 + Vector3.down * 0.2)
    Test.frames()
  end
  return walker.transform.position
end

local function drive(name, start, h, v, frames)
  walker.transform.position = start -- a position written directly is where the next move starts
  VirtualInput.SetAxis("Horizontal", h)
  VirtualInput.SetAxis("Vertical", v)
  hits = {}
  local at = walk(frames)
  return at
end

assert(VirtualInput.GetAxis("VectorZ") == 0, "a missing axis reads 0")

local slid = drive("along the wall", Vector3(0, 1.08, -8), 1, 1, 40)
assert(slid.x > 3.8 and slid.x < 4.0 and slid.z > -2, "slides along the wall: " .. tostring(slid))
assert(walker.isGrounded, "stands on the floor")
assert(hits.wall and hits.wall.collider == wall, "the hit names the wall")
Test.near(hits.wall.normal, Vector3(-1, 0, 0), 0.05)
assert(math.abs(hits.wall.point.x - 4.5) < 0.01, "the hit lies on the wall")

local climbed = drive("up the gentle ramp", Vector3(-10, 1.08, 0), 0, 1, 30)
assert(climbed.y > 2.5 and climbed.z > 5, "climbs a ramp below the slope limit: " .. tostring(climbed))

local stopped = drive("at the steep ramp", Vector3(-20, 1.08, 0), 0, 1, 30)
assert(stopped.y < 1.3 and stopped.z < 3, "stops at a ramp above the slope limit: " .. tostring(stopped))
assert(hits.steep, "the hit names the steep ramp")

-- Put on the floor, into it or into the wall, it comes out and stands.
for _, case in ipairs {
  { name = "on the floor", start = Vector3(-30, 1, 0), x = -30 },
  { name = "sunk into the floor", start = Vector3(-30, 0.7, 0), x = -30 },
  { name = "in the wall", start = Vector3(4.6, 1.08, 0), x = 3.92 },
} do
  local at = drive(case.name, case.start, 0, 0, 10)
  assert(at.y > 0.99 and at.y < 1.1 and math.abs(at.x - case.x) < 0.05 and walker.isGrounded,
    case.name .. ": " .. tostring(at))
end

-- Another controller that stands in it shoves it out, but never into the wall or the floor beside it:
-- inside them, the casts that follow would not see them and it would walk on through.
do
  local other = E.SceneObject("other"):AddComponent(E.CharacterController)
  for _, offset in ipairs { Vector3(-0.2, 1.25, 0), Vector3(-0.3, 0, 0), Vector3(0, 1.5, 0.1), Vector3(-0.1, -1.2, 0) } do
    walker.transform.position = Vector3(3.92, 1.08, 0)
    for _ = 1, 4 do
      other.transform.position = walker.transform.position + offset
      walker:Move(Vector3(0.1, -0.1, 0.1))
      local at = walker.transform.position
      assert(at.x < 4.01 and at.y > 0.99, "pushed from " .. tostring(offset) .. " to " .. tostring(at))
    end
  end
  E.Object.DestroyImmediate(other.sceneObject)
end

-- A trigger on the way reports the walker once coming and once going.
local gate = box("gate", Vector3(0, 1.1, 5), Vector3(2, 2, 2))
gate.isTrigger = true
local entered, stayed, left = 0, 0, 0
gate.onTriggerEnter:Add(function(other) if other == walker then entered = entered + 1 end end)
gate.onTriggerStay:Add(function(other) if other == walker then stayed = stayed + 1 end end)
gate.onTriggerExit:Add(function(other) if other == walker then left = left + 1 end end)
local told = 0
walker.onTriggerEnter:Add(function(other) if other == gate then told = told + 1 end end)
local through = drive("through the gate", Vector3(0, 1.08, 1), 0, 1, 40)
assert(through.z > 8, "walks through a trigger: " .. tostring(through))
assert(entered == 1 and left == 1 and stayed > 3 and told == 1, ("enter %d, stay %d, exit %d"):format(entered, stayed, left))
assert(not hits.gate, "a trigger is no obstacle")

-- The layer collision matrix keeps layers apart, for triggers and for the controller.
E.Physics.IgnoreLayerCollision(0, 9)
assert(E.Physics.GetIgnoreLayerCollision(9, 0) and not E.Physics.GetIgnoreLayerCollision(0, 0))
assert(E.Physics.GetLayerCollisionMask(0) == ~(1 << 9))
gate.sceneObject.layer = 9
box("ghost", Vector3(0, 1.5, 14), Vector3(4, 3, 1), 9)
entered = 0
local past = drive("through what its layer ignores", Vector3(0, 1.08, 1), 0, 1, 80)
assert(entered == 0 and past.z > 16, "passes what the matrix keeps apart: " .. tostring(past))

-- A trigger that is destroyed while something is inside it is left at once.
E.Physics.IgnoreLayerCollision(0, 9, false)
walker.transform.position = Vector3(0, 1.1, 5)
left = 0
local walkerLeft = 0
walker.onTriggerExit:Add(function(other) if other == nil then walkerLeft = walkerLeft + 1 end end)
Test.frames()
assert(entered == 1)
E.Object.DestroyImmediate(gate.sceneObject)
Test.frames()
assert(walkerLeft == 1, "the walker is told the trigger is gone")

Test.fails(function() walker:Move(Vector3(0 / 0, 0, 0)) end, "not finite")
walker.enabled = false
assert(walker:Move(Vector3.forward) == E.CollisionFlags.None and walker.transform.position == Vector3(0, 1.1, 5),
  "a disabled controller stays where it is")
