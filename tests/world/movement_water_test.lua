-- Swimming, diving and flying over a pond: a floor whose top is at height 5 and a water surface at
-- height 8 over the half x > 0.
local stage = require "stage"
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity, Define = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.GMEntityDefine
local State = Entity.StateType
local V = E.Vector3
local case = stage.case

stage.install { ["maps/pond.scene"] = { objects = { { name = "XScene" } } } }
stage.camera(V(0, 20, -20), V(45, 0, 0))
Host.XScene.LoadScene("pond.scene")
Test.wait(function() return Host.XScene.activeXScene end)
Manager.Initialize()

local function box(name, layer, size, position)
  local object = E.SceneObject(name)
  object.layer = layer
  object:AddComponent(E.BoxCollider).size = size
  object.transform.position = position
  return object
end
box("Floor", Define.floorLayer, V(200, 1, 200), V(0, 4.5, 0))
box("Water", Define.waterSurface, V(100, 0.1, 200), V(50, 7.95, 0))
Test.frames(2)

local changes = {}
Entity.onEnvStateChangeEvent = function(id, state, last) table.insert(changes, { id, state, last }) end

case("the height over the water picks the class, and near changes in the water wait", function()
  local e = Manager.CreateEntity(3)
  e.isCheckWater, e.isCheckFly = true, true
  local function at(x, y, frames)
    e:SetPosition(x, y, 0)
    Test.frames(frames or 1)
    e:Check3DEnvState()
    return e.curEnvstate
  end
  assert(at(10, 8.2) == State.SWIM)
  assert(changes[#changes][2] == State.SWIM and changes[#changes][3] == State.NORMAL)
  local reported = #changes
  -- Diving 0.1 s after the change: the class is taken, the change is not reported.
  assert(at(10, 7.9, 3) == State.DIVING and #changes == reported)
  assert(at(10, 8.2, 15) == State.SWIM and #changes == reported + 1, "reported after 0.3 s")
  -- A metre up: still swimming; three or more: flying, which stays until it comes down.
  assert(at(10, 9) == State.SWIM)
  assert(at(10, 11.5) == State.FLY)
  assert(at(10, 9) == State.FLY)
  e.flyGoDown = true
  assert(at(10, 9) == State.SWIM and not e.flyGoDown)
  -- Over dry land the floor decides; with nothing below, flying.
  assert(at(-10, 5.5) == State.NORMAL)
  assert(at(-10, 9) == State.FLY)
  assert(at(-150, 9) == State.FLY)
  e:Estate_Release()
  changes = {}
  e:UpdateStateType()
  assert(changes[1][2] == State.NORMAL and changes[1][3] == State.NIL)
end)

case("the 3D step holds a flyer above the floor and tells of the minimum height once", function()
  local e = Manager.CreateEntity(3)
  e.moveSpeed, e.useAxisYMove = 4, true
  e.isCheckFly = true
  e:SetPosition(-10, 9, 0)
  Test.frames()
  e:Check3DEnvState()
  e:SetPosition(-10, 7, 0)
  Test.frames()
  e:Check3DEnvState()
  assert(e.curEnvstate == State.FLY, "two above the floor, still flying")
  local events = {}
  Entity.onMinFlyHeightEvent = function(id, down) table.insert(events, down) end
  -- A rolled camera turns the stick's right into right and down.
  local rolled = E.SceneObject("rolled"):AddComponent(E.Camera)
  rolled.transform.eulerAngles = V(0, 0, -30)
  rolled.enabled = false
  e.joystickCamera = rolled
  e:Move_HV(1, 0)
  -- The script runs the 3D step itself, in place of the free step over the ground.
  e:Move_SetMoveMode(Entity.MoveMode.NONE)
  for _ = 1, 10 do
    e:Move_UpdateVHZ(E.Time.deltaTime)
    Test.frames()
  end
  assert(#events == 1 and events[1] == false, "once, not pressed down: " .. #events)
  assert(math.abs(select(2, e:GetPosition()) - 7) < 1e-3, "the height is held")
  assert(select(1, e:GetPosition()) > -9, "but it goes on sideways")
  Entity.onMinFlyHeightEvent = nil
  -- Without the axis flag it turns but does not move.
  e.useAxisYMove = false
  local before = V(e:GetPosition())
  e:Move_UpdateVHZ(E.Time.deltaTime)
  assert(V(e:GetPosition()) == before)
  e:Move_Stop()
end)

Entity.onEnvStateChangeEvent = nil
collectgarbage()

case("the manager's end lets go of the environment callbacks with the scripts that set them", function()
  local called = false
  local function mark() called = true end
  Entity.onEnvStateChangeEvent, Entity.onMinFlyHeightEvent, Entity.onCanDivingEvent = mark, mark, mark
  Entity.onMoveEvent = mark
  E.Object.Destroy(E.SceneObject.Find("GMEntityManager"))
  Test.frames(2)
  assert(Entity.onEnvStateChangeEvent == nil and Entity.onMinFlyHeightEvent == nil)
  assert(Entity.onCanDivingEvent == nil and Entity.onMoveEvent == nil)
  assert(not called)
end)
