-- Walkers in the packed meadow go round the stone and the pond, on the mesh that the packer baked.
local E = Host.Engine
local NavMesh, Vector3 = E.NavMesh, E.Vector3
local STONE, POND, POND_RADIUS = Vector3(0, 0, 0), Vector3(9, 0, 6), 4.5

Test.finished(Host.AssetManagement.AssetUtility.LoadScene("meadow.scene"))
assert(NavMesh.loadedCount == 1, "the meadow has no navigation mesh")

-- How near the way between the corners comes to a point, seen from above.
local function nearest(path, point)
  local flat = function(v) return Vector3(v.x, 0, v.z) end
  local best, corners = math.huge, path.corners
  for i = 1, corners.Count - 1 do
    local a, b = flat(corners[i - 1]), flat(corners[i])
    local along = b - a
    local t = math.max(0, math.min(1, E.Vector3.Dot(flat(point) - a, along) / along.sqrMagnitude))
    best = math.min(best, (a + along * t - flat(point)).magnitude)
  end
  return best
end

local cheapWater = E.NavMeshQueryFilter()
cheapWater:SetAreaCost(NavMesh.GetAreaFromName("Water"), 1)
local path = E.NavMeshPath()
for _, case in ipairs {
  { name = "past the stone", from = Vector3(-6, 0, 0.3), to = Vector3(6, 0, -0.3), round = STONE, keep = 0.8 },
  { name = "across the pond", from = Vector3(9, 0, -1), to = Vector3(9, 0, 13), round = POND, keep = POND_RADIUS - 0.2 },
  { name = "along the pond", from = Vector3(2, 0, 6), to = Vector3(16, 0, 6), round = POND, keep = POND_RADIUS - 0.2 },
  { name = "through cheap water", from = Vector3(9, 0, -1), to = Vector3(9, 0, 13), filter = cheapWater, round = POND, within = 0.5 },
} do
  assert(NavMesh.CalculatePath(case.from, case.to, case.filter or NavMesh.AllAreas, path), case.name)
  assert(path.status == E.NavMeshPathStatus.PathComplete, case.name)
  Test.near(path.corners[path.corners.Count - 1], case.to, 0.2)
  local gap = nearest(path, case.round)
  if case.keep then assert(gap > case.keep, ("%s: %.2f from it"):format(case.name, gap)) end
  if case.within then assert(gap < case.within, ("%s: %.2f from it"):format(case.name, gap)) end
end

-- The stone has no ground in it; the pond is water, and the shore walkable.
assert(not NavMesh.SamplePosition(Vector3(0, 0, 0), 0.3, NavMesh.AllAreas), "the stone is walkable")
local water, walkable = 1 << NavMesh.GetAreaFromName("Water"), 1 << NavMesh.GetAreaFromName("Walkable")
assert(select(2, NavMesh.SamplePosition(POND, 1, NavMesh.AllAreas)).mask == water)
assert(select(2, NavMesh.SamplePosition(Vector3(-6, 0, 0), 1, NavMesh.AllAreas)).mask == walkable)
