-- Entities on the move, driven as the game's scripts drive them: the joystick hero over a floor with
-- a wall and a ramp, whose movement messages a loopback server relays to a second entity; the
-- server-driven modes; and the release of a pooled entity.
local stage = require "stage"
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity, Define = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.GMEntityDefine
local Mode = Entity.MoveMode
local V = E.Vector3
local case = stage.case

stage.install {}
stage.camera(V(0, 20, -20), V(45, 0, 0))
Manager.Initialize()

local function box(name, layer, size, position, angles)
  local object = E.SceneObject(name)
  object.layer = layer
  object:AddComponent(E.BoxCollider).size = size
  object.transform.position = position
  if angles then object.transform.eulerAngles = angles end
  return object
end

-- A floor whose top is at height 5, a wall across z = 8 from x = -10 to 16, and a ramp rising towards +x
-- beyond x = 18. The wall reaches well past where the hero stops sliding, even when the second entity,
-- put where the hero's messages say it is heading, shoves it a little further along.
box("Floor", Define.floorLayer, V(200, 1, 200), V(0, 4.5, 0))
box("Wall", Define.wallLayer, V(26, 10, 1), V(3, 10, 8.5))
box("Ramp", Define.floorLayer, V(20, 1, 30), V(28, 6, 0), V(0, 0, 15))
Test.frames(2)

local function near(a, b, within) return math.abs(a - b) <= (within or 1e-3) end
local function position(e) return V(e:GetPosition()) end

local function entity(type, x, z)
  local e = Manager.CreateEntity(type or 3)
  e:SetPosition(x or 0, 5, z or 0)
  e.moveSpeed = 5
  return e
end

local function framesUntil(condition, limit)
  for frame = 1, limit or 600 do
    if condition() then return frame end
    Test.frames()
  end
  error("not within " .. tostring(limit or 600) .. " frames")
end

-- The loopback server relays what "IMap" hears back to the client as pushes.
local requests, server = {}, nil
server = Test.gameServer(function(request)
  if request.operation == "keepActive" then
    return server:Send(request.client, Test.GameServer.Frame(Test.GameServer.Response(request.sendId, 0, "")))
  end
  table.insert(requests, request)
  local push = Test.GameServer.RelayMovement(request)
  if push then server:Send(request.client, Test.GameServer.Frame(Test.GameServer.Push(push))) end
end)
local network = Host.Network.NetworkManager.Instance
do
  local outcome
  network.onConnectEvent = function(_, data) outcome = data.error end
  network:ConnectLogin("127.0.0.1", server.port)
  Test.wait(function() return outcome and server.lastClient > 0 end)
  assert(outcome == "", outcome)
end

local stream = Host.Network.LuaSerialization
local mirror
network.onMessage = function()
  local kind = stream.ReadSize()
  if kind == 2 and mirror then
    assert(stream.ReadSize() == 3)
    local tag, _, _ = stream.ReadDouble(), stream.ReadDouble(), stream.ReadDouble()
    local ax, ay, az = stream.ReadDouble(), stream.ReadDouble(), stream.ReadDouble()
    local x, y, z = stream.ReadDouble(), stream.ReadDouble(), stream.ReadDouble()
    mirror:Move_SyncSrvPointTagPlayer(ax, ay, az, x, y, z, tag == Entity.MOVE_SERVER_TAG_END_HV)
  elseif kind == 3 and mirror then
    mirror:SetEulerAngles(0, stream.ReadInt(), 0)
  end
end

local function sent(operation)
  local list = {}
  for _, request in ipairs(requests) do
    if request.interface == "IMap" and request.operation == operation then table.insert(list, request.arguments) end
  end
  return list
end

local function tagged(tag, useAxisY, angles, at)
  return string.pack("<Bddddddddd", 3, tag, 0, useAxisY and 1 or 0, angles.x, angles.z, angles.y, at.x, at.z, at.y)
end

case("a joystick hero slides along a wall, climbs a ramp, and its messages drive a second entity", function()
  local hero = entity(Entity.circleHeroType, 0, 0)
  Manager.localCircleEntity = hero
  mirror = entity(3, -6, -6)
  hero.joystickEnabled, hero.moveSendInterval, hero.movecallLevel = true, 0.2, 1
  local events = {}
  Entity.onMoveEvent = function(id, type) if id == hero.entityId then table.insert(events, type) end end
  local start, startTime = position(hero), E.Time.time

  -- Up and to the right: the wall stops the forward part and the hero slides along it.
  E.VirtualInput.SetAxis("Horizontal", 0.7)
  E.VirtualInput.SetAxis("Vertical", 0.7)
  Test.frames(90)
  local slid = position(hero)
  assert(hero.moveing and hero.m_Move_MoveMode == Mode.HV and events[1] == 1)
  assert(slid.z < 8 and slid.z > 6, "held off by the wall at " .. slid.z)
  assert(slid.x > 8, "slid along it to " .. slid.x)

  -- Right along the floor and up the ramp, put onto its surface.
  hero.heightLimit = 1000
  E.VirtualInput.SetAxis("Vertical", 0)
  E.VirtualInput.SetAxis("Horizontal", 1)
  framesUntil(function() return position(hero).x > 32 end)
  assert(position(hero).y > 7, "up the ramp: " .. position(hero).y)

  -- Letting go ends the movement once, with END_HV and the facing.
  E.VirtualInput.SetAxis("Horizontal", 0)
  Test.frames(2)
  local moved = E.Time.time - startTime
  assert(not hero.moveing and hero.m_Move_MoveMode == Mode.NONE and events[#events] == 0)
  -- The facing goes last; what came before it has arrived with it.
  Test.wait(function() return #sent("saveDirection") == 1 end)
  local moves = sent("move")
  assert(moves[1] == tagged(-9999, false, V(0, 0, 0), start), "the first message is BEGIN_HV from the start")
  local periodic = math.floor(moved / 0.2)
  assert(#moves >= periodic - 1 and #moves <= periodic + 2, "one every 0.2 s of movement: " .. #moves .. " in " .. moved)
  for i = 1, #moves - 1 do assert(moves[i]:sub(2, 9) == string.pack("<d", -9999), "BEGIN_HV until the stop") end
  local stopped = position(hero)
  local ax, az, ay = string.unpack("<ddd", moves[#moves], 26)
  local angles = V(ax, ay, az)
  assert(moves[#moves] == tagged(-9998, false, angles, stopped), "END_HV at the stop")
  local directions = sent("saveDirection")
  assert(#directions == 1 and #directions[1] == 4)
  assert(string.unpack("<i4", directions[1]) == math.floor(select(2, hero:GetEulerAngles())))

  -- The relayed stop walks the second entity to the same spot.
  framesUntil(function() return not mirror.moveing and mirror.m_Move_MoveMode == Mode.NONE and #sent("move") > 0 end)
  framesUntil(function()
    local at = position(mirror)
    return near(at.x, stopped.x, 0.06) and near(at.z, stopped.z, 0.06)
  end)
  assert(near(position(mirror).y, stopped.y, 0.05), "on the ramp too")
  hero.joystickEnabled = false
  Manager.localCircleEntity = nil
  Entity.onMoveEvent = nil
end)

case("each message is laid out byte for byte, and only where it may be sent", function()
  local hero = entity(Entity.circleHeroType, 3, 4)
  Manager.localCircleEntity = hero
  local function last(operation) local list = sent(operation) return list[#list], #list end
  local _, moves = last("move")
  hero.useAxisYMove = true
  hero:Move_SendCurDirAndPos2Server(false)
  Test.wait(function() return select(2, last("move")) == moves + 1 end)
  assert(last("move"):sub(1, 25) == string.pack("<Bddd", 3, -9999, 0, 1), "the marker of BEGIN_HV with heights")
  hero.useAxisYMove = false
  hero:Move_SendPos2Server({})
  Test.wait(function() return select(2, last("move")) == moves + 2 end)
  assert(last("move") == "\0", "an empty list")
  local many = {}
  for i = 1, 255 do many[i] = V(i, 0, 0) end
  hero:Move_SendPos2Server(many)
  Test.wait(function() return select(2, last("move")) == moves + 3 end)
  assert(last("move"):sub(1, 5) == "\xFF\xFF\0\0\0" and #last("move") == 5 + 255 * 24)
  -- A list whose points lie in the table's hash part still goes out in its order.
  hero:Move_SendPos2Server({ [2] = V(2, 0, 0), [1] = V(1, 0, 0) })
  Test.wait(function() return select(2, last("move")) == moves + 4 end)
  assert(last("move"):sub(2, 9) == string.pack("<d", 1), "the first point first")
  for _, case in ipairs { { 359.7, 359 }, { 0.4, 0 } } do
    hero:SetEulerAngles(0, case[1], 0)
    local _, count = last("saveDirection")
    hero:Move_SendDirction2Server()
    Test.wait(function() return select(2, last("saveDirection")) == count + 1 end)
    assert(string.unpack("<i4", (last("saveDirection"))) == case[2], case[1])
  end
  -- Another entity writes nothing and only logs; type 13 sends no list but does send entity moves.
  local other = entity(13, 1, 1)
  other:Move_SendPos2Server(1, 2, 3)
  other:Move_SendPos2Server({ V(1, 2, 3) })
  other:SetEntityId2Server(1, 2, 3, 4)
  other:Move_SendPos2ServerOtherEntity({ V(1, 2, 3) })
  Test.wait(function() return #sent("entityMove") > 0 end)
  assert(select(2, last("move")) == moves + 4, "nothing more in move")
  assert((last("entityMove")) == string.pack("<Bi4i2i4Bddd", 1, 2, 3, 4, 1, 1, 3, 2))
  assert(Test.logged("Move_SendPos2Server ") >= 1)
  Manager.localCircleEntity = nil
  -- The path points between corners, and a step of no length is an error.
  local points = BigWorld.BigWorldUtility.GetPathPoints({ V(0, 0, 0), V(10, 0, 0) }, 4)
  assert(points.Count == 4 and points[1] == V(4, 0, 0) and points[3] == V(10, 0, 0))
  assert(BigWorld.BigWorldUtility.GetPathPoints(nil, 1) == nil)
  Test.fails(function() BigWorld.BigWorldUtility.GetPathPoints({ V(0, 0, 0) }, 0) end, "a step above 0")
end)

case("server points are caught up with faster the longer the queue", function()
  for _, points in ipairs { 1, 3, 6 } do
    local e = entity(3, 0, -20)
    local t0 = E.Time.time
    -- All at one spot: the first walk sets the pace, the rest are dropped a frame each.
    for _ = 1, points do e:Move_SyncSrvPoint(10, -20, 5) end
    Test.frames()
    assert(e.moveing and e.m_Move_MoveMode == Mode.SYNC_POINT)
    framesUntil(function() return not e.moveing end)
    local took = E.Time.time - t0 - (points - 1) * E.Time.deltaTime
    local expected = ({ 2, 2 / 1.8, 2 / 9 })[({ [1] = 1, [3] = 2, [6] = 3 })[points]]
    assert(math.abs(took - expected) < 0.1, points .. " points took " .. took)
    assert(near(position(e).x, 10, 1e-2) and near(position(e).y, 5), "there, on the floor")
    Manager.DeleteEntity(e.entityId)
  end
  -- 15 or more away: one jump.
  local far = entity(3, 0, -30)
  far:Move_SyncSrvPoint(20, -30, 5)
  Test.frames(2)
  assert(near(position(far).x, 20) and near(position(far).z, -30))
end)

case("a server point that is not finite is dropped with a warning and the next points move the entity", function()
  local nan, inf = 0 / 0, math.huge
  for _, bad in ipairs {
    function(e) e:Move_SyncSrvPoint(nan, -50, 5) end,
    function(e) e:Move_SyncSrvPoint(4, inf, 5) end,
    function(e) e:Move_SyncSrvPointTagPlayer(nan, 0, 90, 6, -50, 5, false) end,
    function(e) e:Move_SyncSrvNextPoint(4, -50, -inf, 6, -50, 5) end,
  } do
    local e = entity(3, 0, -50)
    local before = Test.logged("dropped a point that is not finite for entity " .. e.entityId)
    bad(e)
    assert(Test.logged("dropped a point that is not finite for entity " .. e.entityId) == before + 1)
    for step = 1, 20 do e:Move_SyncSrvPoint(step * 0.25, -50, 5) end
    Test.frames()
    assert(e.moveing, "walking")
    framesUntil(function() return not e.moveing end)
    local at = position(e)
    assert(near(at.x, 5, 1e-2) and near(at.z, -50, 1e-2) and at.x == at.x, "at " .. tostring(at))
    Manager.DeleteEntity(e.entityId)
  end
end)

case("the extrapolated player jumps a gap, stops after the time-out and its direction is no place", function()
  local e = entity(3, 0, -40)
  e.joystickMoveSyncMinDistance = 5
  -- Heading +x from 6 units ahead: a jump onto the extrapolated point.
  e:Move_SyncSrvPointTagPlayer(0, 0, 90, 6, -40, 5, false)
  Test.frames()
  assert(position(e).x > 6 - 1e-3, "jumped to " .. position(e).x)
  -- Off the floor the time-out ends it all the same.
  local off = entity(3, 150, 150)
  off:Move_SyncSrvPointTagPlayer(0, 0, 90, 150, 150, 5, false)
  framesUntil(function() return off.m_Move_MoveMode == Mode.NONE end, 120)
  -- A point queued after the message pair is walked to alone.
  e:Move_SyncSrvPointTagPlayer(0, 0, 90, 6, -40, 5, false)
  e:Move_SyncSrvPoint(2, -40, 5)
  Test.frames()
  framesUntil(function() return not e.moveing end)
  assert(near(position(e).x, 2, 1e-2) and near(position(e).z, -40, 1e-2), "at " .. tostring(position(e)))
end)

case("the next path point is walked to at the pace of the segment behind it, and stops there", function()
  local e = entity(3, 0, -70)
  -- To (4, 5, -70) at the pace of a segment of 8: half the speed, so 1.6 s.
  local t0 = E.Time.time
  e:Move_SyncSrvNextPoint(4, -70, 5, 12, -70, 5)
  Test.frames()
  framesUntil(function() return not e.moveing end)
  local took = E.Time.time - t0
  assert(math.abs(took - 1.6) < 0.15, "took " .. took)
  assert(math.abs(position(e).x - 4) < 1e-2, "stops at the first point: " .. position(e).x)
  -- A follower with a delay does not move before its time is up.
  local leader = entity(3, 10, -80)
  local pet = entity(3, 0, -80)
  pet.is_followCircleHero = true
  pet:MoveFollow_SetTarget(leader.entityId, 2, 1.5, 5, 40)
  local t1 = E.Time.time
  framesUntil(function() return position(pet).x ~= 0 end)
  assert(E.Time.time - t1 >= 1.5 - 1e-3, "waited " .. (E.Time.time - t1))
  pet:Move_SetMoveMode(Mode.NONE)
end)

case("a pooled entity keeps its pause, its dash and its last stick reading for the scripts to set", function()
  local e = entity(3, 0, -50)
  e:Move_faceDirMove(V(1, 0, 0), 0.5)
  assert(e.pauseMove and e.moveing)
  Test.frames(3)
  assert(position(e).x > 0, "the dash moves")
  local paused, dash = e.m_pauseTime, e.curFaceDirMoveTime
  assert(dash ~= 0)
  Manager.DeleteEntity(e.entityId)
  local again = Manager.CreateEntity(3)
  assert(again == e, "the pool gives the same entity back")
  assert(again.m_Move_MoveMode == Mode.NONE and not again.moveing)
  assert(again.pauseMove and again.m_pauseTime == paused and again.curFaceDirMoveTime == dash)
  again:Move_Pause(true)
  again.m_pauseTime, again.curFaceDirMoveTime = 0, 0
  assert(not again.pauseMove)
  Manager.DeleteEntity(again.entityId)

  -- A stick held when its entity went back to the pool: the reused one, with the stick let go, is
  -- told of the release once, as any stick that is let go.
  local hero = entity(3, 0, -50)
  hero.joystickEnabled = true
  E.VirtualInput.SetAxis("Horizontal", 1)
  Test.frames(2)
  assert(hero.m_Move_MoveMode == Mode.HV)
  Manager.DeleteEntity(hero.entityId)
  E.VirtualInput.SetAxis("Horizontal", 0)
  local reused = Manager.CreateEntity(3)
  assert(reused == hero and not reused.joystickEnabled and reused.onJoystickEvent == nil)
  local asked = {}
  reused.joystickEnabled = true
  reused.onJoystickEvent = function(h, v) table.insert(asked, h .. "," .. v) return true end
  Test.frames(3)
  assert(#asked == 1 and asked[1] == "0.0,0.0", table.concat(asked, " "))
  reused.joystickEnabled, reused.onJoystickEvent = false, nil
  Manager.DeleteEntity(reused.entityId)
end)

case("letting go of the stick, or Move_HV(0, 0), leaves a path move running", function()
  local asked
  for _, row in ipairs {
    { name = "Move_HV(0, 0)", after = function(e) e:Move_HV(0, 0) end },
    {
      name = "the stick let go as the path starts",
      before = function(e)
        e.joystickEnabled = true
        e.onJoystickEvent = function(h, v) table.insert(asked, h .. "," .. v) return true end
        E.VirtualInput.SetAxis("Horizontal", 1)
        Test.frames()
        assert(e.m_Move_MoveMode == Mode.HV)
      end,
      after = function() E.VirtualInput.SetAxis("Horizontal", 0) end,
    },
  } do
    asked = {}
    local e = entity(3, 0, -70)
    if row.before then row.before(e) end
    e:Move_PathPoint(10, 5, -70, false)
    row.after(e)
    Test.frames()
    local before = position(e).x
    Test.frames(3)
    assert(e.m_Move_MoveMode == Mode.PATH and e.moveing, row.name .. ": still on the path")
    assert(position(e).x > before, row.name .. ": still walking, " .. before .. " to " .. position(e).x)
    if row.before then assert(asked[#asked] == "0.0,0.0", row.name .. ": " .. table.concat(asked, " ")) end
    e.joystickEnabled, e.onJoystickEvent = false, nil
    Manager.DeleteEntity(e.entityId)
  end
end)

case("flat routes report the next waypoint, and flat followers idle round and push apart", function()
  local e = entity(3, 0, 0)
  e:SetPosition(0, 0, 0)
  local reported = {}
  e:Move_AddFind2DLua({ { x = 1, y = 0 }, { x = 2, y = 0 }, { x = 3, y = 0, z = 0 } },
    function(count) table.insert(reported, count) end)
  framesUntil(function() return not e.moveing and #reported == 3 end, 120)
  assert(reported[1] == 1 and reported[2] == 2 and reported[3] == 2, table.concat(reported, ","))
  assert(e.m_Move_MoveMode == Mode.NONE)
  for _ = 1, 50 do
    local value = e:GetRadom(-1, 1)
    assert(value >= -1 and value < 1 and math.abs(value * 5 - math.floor(value * 5 + 0.5)) < 1e-4, value)
  end
  -- An idle follower beyond the ring is put back just inside it, with its direction turned round.
  local leader = entity(3, 0, 0)
  leader:SetPosition(0, 0, 0)
  local idle = entity(3, 0, 0)
  idle:SetPosition(5, 0, 0)
  idle:Move_followIdle2D(0, 0, leader, 0, 2)
  local dir = idle.Dir
  Test.frames()
  local x, y = idle:GetPosition()
  assert(math.abs(math.sqrt(x * x + y * y) - 1.9) < 0.2, "back in the ring at " .. x .. ", " .. y)
  assert(idle.Dir.x * dir.x + idle.Dir.y * dir.y <= 0, "turned round")
  idle:Move_SetMoveMode(Mode.NONE)
  for _, one in ipairs { e, leader, idle } do Manager.DeleteEntity(one.entityId) end
  e.m_callLua2DMove = nil
end)

case("routes: an empty table is an error, arcs of no length arrive at once", function()
  local e = entity(3, 0, -60)
  Test.fails(function() e:Move_AddFind3DLua({}, nil) end, "at least one point")
  Test.fails(function() e:Move_AddFind2DLua({}, nil) end, "at least one point")
  Test.fails(function() e:Move_AddFind2DLua({ name = "a route without points" }, nil) end, "at least one point")
  -- A route counts from 1: other keys and whatever lies past a gap are not points.
  local route = { name = "north", [2] = { x = 7, y = 8 }, [1] = { x = 5, y = 6 }, [4] = { x = 9, y = 9 } }
  e:Move_AddFind2DLua(route, nil)
  local listed = e.move_2D_PosList
  assert(#listed == 2 and listed[0] == V(5, 6, 0) and listed[1] == V(7, 8, 0), "read " .. #listed)
  -- A bad point is an error before anything changes.
  Test.fails(function() e:Move_AddFind2DLua({ { x = 1, y = 1 }, { x = "far" } }, nil) end, "expected number")
  assert(#e.move_2D_PosList == 2 and e.m_Move_MoveMode == Mode.FIND_2D, "the route stays")
  e:Move_SetMoveMode(Mode.NONE)
  local arrived = 0
  e.isOpenCircle = true
  e:Move_AddFind3DLua({ { x = 0, y = 5, z = -60 }, { x = 0, y = 5, z = -50 } }, function() arrived = arrived + 1 end)
  e.isOpenCircle = true
  Test.frames(3)
  local x, y, z = e:GetPosition()
  assert(x == x and y == y and z == z, "no NaN")
  assert(arrived >= 1)
  -- A right-angle corner turned on an arc: its radius is the distance at which it began.
  e:SetPosition(0, 5, -90)
  e:Move_AddFind3DLua({ { x = 10, y = 5, z = -90 }, { x = 10, y = 5, z = -80 } }, nil)
  e.isOpenCircle, e.lenCircle = true, 5
  framesUntil(function() return e.m_isCircleing end, 120)
  assert(e.m_circleRadius > 4 and e.m_circleRadius <= 5 and e.lenCircle == e.m_circleRadius)
  assert(math.abs(e.m_Angle - 90) < 0.5, "a quarter turn: " .. e.m_Angle)
  framesUntil(function() return not e.moveing end, 300)
  local ex, _, ez = e:GetPosition()
  assert(math.abs(ex - 10) < 1e-2 and math.abs(ez + 80) < 1e-2, "at the end: " .. ex .. ", " .. ez)
  e.m_actionLua = nil
end)


network.onMessage, network.onConnectEvent = nil, nil
network:Reset()
server = nil
collectgarbage()
