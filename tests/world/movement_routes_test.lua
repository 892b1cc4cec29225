-- Routes on the navigation mesh of the yard, whose wall stands across x = 0 from z = -5 to 5, and a
-- pet that follows the walker and tells the server where it goes.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity = BigWorld.GMEntityManager, BigWorld.GMEntity
local Mode = Entity.MoveMode
local V = E.Vector3

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end

local folder = Test.pack("engine/navigation/yard")
E.Bundle.OpenFile(folder .. "/yard/yard.scene.asset")
local yard = E.SceneLoader.LoadAsync("yard")
Test.frames()
assert(yard.scene and E.NavMesh.loadedCount == 1)
Manager.Initialize()

local requests, server = {}, nil
server = Test.gameServer(function(request)
  if request.operation == "keepActive" then
    return server:Send(request.client, Test.GameServer.Frame(Test.GameServer.Response(request.sendId, 0, "")))
  end
  table.insert(requests, request)
end)
local network = Host.Network.NetworkManager.Instance
do
  local outcome
  network.onConnectEvent = function(_, data) outcome = data.error end
  network:ConnectLogin("127.0.0.1", server.port)
  Test.wait(function() return outcome and server.lastClient > 0 end)
  assert(outcome == "", outcome)
end

local function position(e) return V(e:GetPosition()) end
local function framesUntil(condition, limit)
  for _ = 1, limit or 900 do
    if condition() then return end
    Test.frames()
  end
  error("not within " .. tostring(limit or 900) .. " frames")
end

case("a search goes round the wall, and a pet follows with its trail sent to the server", function()
  local walker = Manager.CreateEntity(3)
  walker:SetPosition(-5, 0, 0)
  walker.moveSpeed, walker.useAxisYMove = 4, true
  local pet = Manager.CreateEntity(4)
  pet:SetPosition(-5, 0, -3)
  pet.moveSpeed = 4
  pet:SetEntityId2Server(2, 7, 3, 99)
  pet.moveSendPathInterval, pet.is_followCircleHero = 0.25, true
  pet:MoveFollow_SetTarget(walker.entityId, 2, 0, 5, 40)

  walker:Move_NavMeshFind(5, 0, 0)
  assert(not walker.isfindFail and walker.m_Move_MoveMode == Mode.PATH)
  local widest = 0
  Test.frames()
  framesUntil(function()
    widest = math.max(widest, math.abs(position(walker).z))
    return not walker.moveing
  end)
  local at = position(walker)
  assert(math.abs(at.x - 5) < 0.1 and math.abs(at.z) < 0.1, "at the target: " .. tostring(at))
  assert(widest > 5, "round the wall's end: " .. widest)
  assert(walker.m_Move_MoveMode == Mode.NONE)

  -- The pet keeps to its place behind the walker and reports it as POS_NEXT in "entityMove".
  Test.frames(60)
  local behind = V(5, 0, 0) + V(walker:GetVector(1)) * -3
  local p = position(pet)
  assert(math.abs(p.x - behind.x) < 0.3 and math.abs(p.z - behind.z) < 0.3, "behind the walker: " .. tostring(p))
  -- The server reads on its own thread: the latest move it has may be one sent before the pet
  -- settled, so wait for the one that names the settled place.
  local last
  local function goal()
    for _, request in ipairs(requests) do
      if request.operation == "entityMove" then last = request.arguments end
    end
    if not last then return nil end  -- none has reached the server yet
    assert(#last == 1 + 4 + 2 + 4 + 1 + 72, "an entity move")
    return string.unpack("<ddd", last, 1 + 11 + 1 + 24)
  end
  Test.wait(function()
    local gx, gz = goal()
    return gx and math.abs(gx - behind.x) < 0.3 and math.abs(gz - behind.z) < 0.3
  end)
  local kind, typeEx, typeEx2, id, count, tag = string.unpack("<Bi4i2i4Bd", last)
  assert(kind == 2 and typeEx == 7 and typeEx2 == 3 and id == 99 and count == 3 and tag == -9979)
  pet:Move_SetMoveMode(Mode.NONE)
end)

case("an end 2.5 off the mesh fails with the warning and keeps the mode", function()
  local e = Manager.CreateEntity(3)
  e:SetPosition(-5, 0, 0)
  e:Move_PathPoint(-5, 0, 1, false)
  e:Move_NavMeshFind(-5, 0, 12.1)
  assert(e.isfindFail and e.m_Move_MoveMode == Mode.PATH)
  assert(Test.logged("CalculatePath failed startHit:True   targetHit:False") == 1)
  -- 1.5 off, the sampled ends make a path.
  e:Move_NavMeshFind(-5, 0, 11.1)
  assert(not e.isfindFail)
  e:Move_Stop()
end)

network.onConnectEvent = nil
network:Reset()
server = nil
collectgarbage()
