local E = Host.Engine
local NavMesh, Vector3 = E.NavMesh, E.Vector3
local walkable, water = 1 << NavMesh.GetAreaFromName("Walkable"), 1 << NavMesh.GetAreaFromName("Water")

-- The packer bakes each scene's mesh into its bundle, and the mesh comes and goes with the scene.
local folder = Test.pack("engine/navigation/yard")
E.Bundle.OpenFile(folder .. "/yard/yard.scene.asset")
E.Bundle.OpenFile(folder .. "/hill/hill.scene.asset")
assert(NavMesh.loadedCount == 0)
local yard = E.SceneLoader.LoadAsync("yard")
Test.frames()
assert(yard.scene and NavMesh.loadedCount == 1)

local function farthestAcross(path)
  local farthest = 0
  for _, corner in pairs(path.corners) do farthest = math.max(farthest, math.abs(corner.z)) end
  return farthest
end

local cheapWater = E.NavMeshQueryFilter()
cheapWater:SetAreaCost(NavMesh.GetAreaFromName("Water"), 1)
local Complete, Partial, Invalid = E.NavMeshPathStatus.PathComplete, E.NavMeshPathStatus.PathPartial,
  E.NavMeshPathStatus.PathInvalid
local path = E.NavMeshPath()
for _, case in ipairs {
  { name = "round the wall", from = Vector3(-5, 0, 0), to = Vector3(5, 0, 0), found = true, status = Complete, across = 6.2 },
  { name = "round the costly water", from = Vector3(6, 0, 0), to = Vector3(16, 0, 0), found = true, status = Complete, across = 5.9 },
  { name = "through cheap water", from = Vector3(6, 0, 0), to = Vector3(16, 0, 0), filter = cheapWater, found = true, status = Complete, corners = 2 },
  { name = "no water at all", from = Vector3(6, 0, 0), to = Vector3(16, 0, 0), mask = walkable, found = true, status = Complete, across = 5.9 },
  { name = "to the island", from = Vector3(-5, 0, 0), to = Vector3(30, 0, 0), found = true, status = Partial },
  { name = "an end 2.5 off the mesh", from = Vector3(-5, 0, 0), to = Vector3(-5, 0, 12.1), found = false, status = Invalid },
  { name = "an end 1.5 off the mesh", from = Vector3(-5, 0, 0), to = Vector3(-5, 0, 11.1), found = false, status = Invalid },
  { name = "a start off the mesh", from = Vector3(23.5, 0, 0), to = Vector3(5, 0, 0), found = false, status = Invalid },
  { name = "unmarked geometry is no obstacle", from = Vector3(-15, 0, -5), to = Vector3(-5, 0, -5), found = true, status = Complete, corners = 2 },
} do
  local found = NavMesh.CalculatePath(case.from, case.to, case.filter or case.mask or NavMesh.AllAreas, path)
  assert(found == case.found and path.status == case.status, case.name)
  if case.corners then assert(path.corners.Count == case.corners, case.name) end
  if case.across then assert(farthestAcross(path) > case.across, case.name) end
  if found then
    Test.near(path.corners[0], case.from, 0.2)
    if case.status == Complete then Test.near(path.corners[path.corners.Count - 1], case.to, 0.2) end
  end
end

-- An end a little off the mesh is brought onto it by sampling.
local found, hit = NavMesh.SamplePosition(Vector3(-5, 0, 11.1), 2, NavMesh.AllAreas)
assert(found and hit.mask == walkable)
Test.near(hit.position, Vector3(-5, 0, 9.6), 0.25)
assert(not NavMesh.SamplePosition(Vector3(-5, 0, 12.1), 2, NavMesh.AllAreas))
assert(select(2, NavMesh.SamplePosition(Vector3(11, 0, 0), 1, NavMesh.AllAreas)).mask == water)
local dry, shore = NavMesh.SamplePosition(Vector3(11, 0, 0), 3, walkable)
assert(dry and shore.mask == walkable)
Test.near(shore.distance, 2, 0.25)

-- Capsules and spheres stand in the way as they lie.
for _, case in ipairs {
  { name = "in the post", point = Vector3(-10, 0, 5), found = false },
  { name = "beside the post", point = Vector3(-12, 0, 5), found = true },
  { name = "in the lying log", point = Vector3(-12, 0, -8), found = false },
  { name = "past the log's end", point = Vector3(-13.5, 0, -8), found = true },
  { name = "in the boulder", point = Vector3(-15, 0, 5), found = false },
  { name = "beside the boulder", point = Vector3(-17, 0, 5), found = true },
} do
  assert(NavMesh.SamplePosition(case.point, 0.2, NavMesh.AllAreas) == case.found, case.name)
end

-- A ray along the mesh stops at the wall, less the walker's radius; the closest edge is the wall too.
local blocked, stop = NavMesh.Raycast(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh.AllAreas)
assert(blocked)
Test.near(stop.position, Vector3(-0.9, 0, 0), 0.25)
Test.near(stop.normal, Vector3(-1, 0, 0), 0.05)
local open, past = NavMesh.Raycast(Vector3(-5, 0, 0), Vector3(-5, 0, 5), NavMesh.AllAreas)
assert(not open and past.position == Vector3(-5, 0, 5))
local edged, edge = NavMesh.FindClosestEdge(Vector3(-5, 0, 0), NavMesh.AllAreas)
assert(edged)
Test.near(edge.distance, 4.1, 0.25)

-- An additive scene brings its own mesh, which leaves with it.
local hill = E.SceneLoader.LoadAsync("hill", E.LoadSceneMode.Additive)
Test.frames()
assert(NavMesh.loadedCount == 2)
assert(NavMesh.SamplePosition(Vector3(0, 5.5, 100), 1, NavMesh.AllAreas))
assert(NavMesh.CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh.AllAreas, path))
E.SceneLoader.UnloadAsync(hill.scene)
Test.frames()
assert(NavMesh.loadedCount == 1 and not NavMesh.SamplePosition(Vector3(0, 5.5, 100), 1, NavMesh.AllAreas))
E.SceneLoader.UnloadAsync(yard.scene)
Test.frames()
assert(NavMesh.loadedCount == 0 and not NavMesh.CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), -1, path))
