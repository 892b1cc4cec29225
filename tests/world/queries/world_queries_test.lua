-- The world queries beyond the floor height: water, walls, heights over the ground, navigation paths
-- on a yard, taps on entities and angle points.
local E, BigWorld = Host.Engine, Host.BigWorld
local U, D = BigWorld.BigWorldUtility, BigWorld.GMEntityDefine
local V = E.Vector3

-- A field at height 0, with a strip of water (navigation area 3) from x 9 to 13.
local folder = Test.pack("engine/navigation/yard")
E.Bundle.OpenFile(folder .. "/yard/yard.scene.asset")
E.SceneLoader.LoadAsync("yard")
Test.frames()

local function slab(name, layer, position, size)
  local node = E.SceneObject(name)
  node.layer = layer
  node.transform.position = position
  node:AddComponent(E.BoxCollider).size = size
  return node
end
slab("floor", D.floorLayer, V(100, 0, 0), V(20, 1, 20))   -- top at 0.5
slab("water", D.waterSurface, V(100, 8, 0), V(20, 0.2, 20)) -- top at 8.1
slab("wall", D.wallLayer, V(100, 3, 5), V(20, 6, 1))       -- from z 4.5
Test.frames()

do -- Heights: water from above, the offset start, and over the ground either way.
  local ok, h = U.GetWaterSurfaceHeight(100, 3, 0)
  assert(ok) Test.near(h, 8.1)
  ok, h = U.GetWaterSurfaceHeight(300, 3, 0)
  assert(not ok and h == 3)
  ok, h = U.GetFloorHeightWithOffset(100, 3, 0, 2)
  assert(ok) Test.near(h, 0.5)
  ok, h = U.GetFloorHeightWithOffset(100, 3, 0, -10) -- starts below the floor
  assert(not ok and h == 3)
  ok, h = U.CalculateOffsetOverGround(100, 3, 0, 1)
  assert(ok) Test.near(h, 7.9)
  ok, h = U.CalculateOffsetOverGround(100, 3, 0, -1)
  assert(ok) Test.near(h, 0.5)
  ok, h = U.CalculateOffsetOverGround(300, 3, 0, -1)
  assert(not ok and h == 3)
end

do -- A query at or below height 0 starts high and still reaches below itself, whatever floor lies there.
  slab("ground", D.floorLayer, V(200, -0.5, 0), V(4, 1, 4))  -- top at 0
  slab("terrace", D.floorLayer, V(210, 49.5, 0), V(4, 1, 4)) -- top at 50
  slab("pit", D.floorLayer, V(220, -500.5, 0), V(4, 1, 4))   -- top at -500
  Test.frames()
  for _, case in ipairs {
    { name = "ground under a point on it", x = 200, y = 0, floor = 0 },
    { name = "ground over a point below it", x = 200, y = -3, floor = 0 },
    { name = "a terrace above a sunk point", x = 210, y = -3, floor = 50 },
    { name = "a pit far below", x = 220, y = -3, floor = -500 },
    { name = "nothing at all", x = 300, y = -3 },
  } do
    local hit = case.floor ~= nil
    local queries = {
      { U.GetFloorHeight(case.x, case.y, 0) },
      { U.GetFloorHeightEx(case.x, case.y, 0) },
      { U.GetFloorHeightWithOffset(case.x, case.y, 0, 100) },
      { U.GetCustomHeightEx(case.x, case.y, 0, 1 << D.floorLayer) },
    }
    for i, answer in ipairs(queries) do
      assert(answer[1] == hit, case.name .. ": query " .. i)
      Test.near(answer[2], case.floor or case.y)
    end
    -- The normal and the box's point follow the result as values, as the height does.
    for _, answer in ipairs { queries[2], queries[4] } do
      Test.near(answer[3], hit and V(0, 1, 0) or V(0, 0, 0))
    end
    local boxHit, point = U.GetFloorValidPosition(case.x, case.y, 0, 0.1)
    assert(boxHit == hit, case.name .. ": the box")
    -- A hit point lies somewhere under the box; without a hit it is the point queried.
    local spread = hit and 0.1 + 1e-4 or 0
    Test.near(point.y, case.floor or case.y)
    assert(math.abs(point.x - case.x) <= spread and math.abs(point.z) <= spread, case.name .. ": the box's point")
  end
  -- The second form's length is counted from the point itself too: 10 more reach the ground, not the pit.
  local ok, h = U.GetFloorHeight(220, -3, 0, 10)
  assert(not ok and h == -3, "a pit beyond the length")
  ok, h = U.GetFloorHeight(200, -3, 0, 10)
  assert(ok) Test.near(h, 0)
end

do -- A wall or floor between two points.
  local hit, x, y, z = U.GetRaycastObstruct(100, 2, 0, 100, 2, 10)
  assert(hit) Test.near(z, 4.5) Test.near(y, 2)
  hit, x, y, z = U.GetRaycastObstruct(100, 2, 0, 100, 2, 4)
  assert(not hit and x == 100 and y == 2 and z == 4)
end

do -- The navigation mesh of the yard: paths, their length, areas and rays.
  local path = E.NavMeshPath()
  assert(U.CalculatePath(2, 0, 2, 6, 0, 2, -1, path, U.navMeshInvalidRaidus))
  assert(path.status == E.NavMeshPathStatus.PathComplete)
  assert(U.CalculatePathDistance(path) >= 4 - 0.01)
  assert(U.CalculatePathDistance(nil) == 0)
  assert(U.CalculatePathValid(2, 0, 2, 6, 0, 2, -1))
  assert(not U.CalculatePathValid(2, 0, 2, 6, 0, 2, 0), "no area allowed")
  assert(U.GetNavMeshLayerMask(11, 0, 2, -1) == 1 << 3, "the water strip")
  assert(U.GetNavMeshLayerMask(500, 0, 500, -1) == -1)
  local blocked, x, _, z = U.GetNavMeshRaycast(2, 0, 2, 2, 0, 2.5, 0)
  assert(not blocked and x == 2 and z == 2.5)
end

do -- A tap on scenery of the entity layer counts as a hit but gives no id.
  local gui = E.SceneObject("gui"):AddComponent(E.Camera)
  gui.sceneObject.tag = "GUICamera"
  gui.cullingMask = 0
  local main = E.SceneObject("main"):AddComponent(E.Camera)
  main.sceneObject.tag = "MainCamera"
  main.cullingMask = 0
  main.transform.position = V(0, 0, -310)
  slab("prop", D.entityLayer, V(0, 0, -300), V(2, 2, 2))
  Test.frames()
  BigWorld.GMEntityManager.Initialize()
  local w, h = E.Screen.width, E.Screen.height
  assert(U.GetClickEntityIds(w / 2, h / 2, 0) == 1 and U.clickEntityIds.Count == 0)
  assert(U.GetClickEntityIds(0, 0, 0) == 0)
end

do -- Angle points: an offset in the frame that looks along the direction.
  Test.near(U.GetAnglePoint(0, 0, 1, 90, 2), V(2, 0, 0))
  Test.near(U.GetAnglePoint(1, 0, 0, 0, 3), V(3, 0, 0))
  Test.near(U.GetAnglePoint(1, 0, 0, 90, 1), V(0, 0, -1))
  U.DebugDrawLine(0, 0, 0, 1, 1, 1, 0xFFFF0000, 0)
end

do -- Path points: a far corner or a tiny step is refused before any point is made; inside the limit it cuts.
  for _, case in ipairs {
    { corners = { V(0, 0, 0), V(1e5, 0, 0) }, step = 0.001, error = "more than the 1000000" },
    { corners = { V(0, 0, 0), V(1e30, 0, 0) }, step = 1, error = "more than the 1000000" },
    { corners = { V(-3e38, 0, 0), V(3e38, 0, 0) }, step = 1e-3, error = "more than the 1000000" },
    { corners = { V(0, 0, 0), V(math.huge, 0, 0) }, step = 1, error = "corner 1 is not finite" },
    { corners = { V(0 / 0, 0, 0) }, step = 1, error = "corner 0 is not finite" },
    { corners = { V(0, 0, 0), V(1, 0, 0) }, step = math.huge, error = "a step above 0" },
  } do
    Test.fails(function() U.GetPathPoints(case.corners, case.step) end, case.error)
  end
  local points = U.GetPathPoints({ V(0, 0, 0), V(1e5, 0, 0), V(1e5, 0, 1) }, 0.2)
  assert(points.Count == 500006, points.Count)
  assert(points[500000] == V(1e5, 0, 0) and points[500005] == V(1e5, 0, 1))
end
