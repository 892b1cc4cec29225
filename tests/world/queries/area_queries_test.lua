-- Skill areas: which active entities a rectangle, a circle and a fan cover, and what each query
-- records for the drawing of its area.
local BigWorld = Host.BigWorld
local Manager, Area = BigWorld.GMEntityManager, BigWorld.BigWorldAreaUtility

Manager.Initialize()
Manager.pauseCreate = false

local probe = Manager.CreateEntity(2)
local other = Manager.CreateEntity(2)
other:SetPosition(0, 100, 0) -- far out of every band

local function ids()
  local list = {}
  for i = 0, Area.entityIds.Count - 1 do list[#list + 1] = Area.entityIds[i] end
  return list
end

-- Places the probe at (x, y, z) with radius r and answers whether `query` counts it.
local function counts(x, y, z, r, query)
  probe:SetPosition(x, y, z)
  probe.volumeRadius = r
  local n = query()
  local found = false
  for _, id in ipairs(ids()) do found = found or id == probe.entityId end
  assert(n == #ids(), "the count is the number of ids")
  return found
end

local function rect() return Area.GetAreaRectEntitys(0, 0, 0, 0, 4, 10, 0) end
for _, case in ipairs {
  -- radius 0: x from -2 to 2, z from 0 to 10, upper bounds open
  { 0, 0, 10, 0, false }, { 0, 0, 0, 0, true }, { -2, 0, 5, 0, true }, { 2, 0, 5, 0, false },
  { 0, 0, -0.01, 0, false },
  -- radius 1: grown by 1 on every side
  { 0, 0, -1, 1, true }, { 0, 0, 10.99, 1, true }, { 0, 0, 11, 1, false }, { -3, 0, 5, 1, true },
  { 2.99, 0, 5, 1, true }, { 3, 0, 5, 1, false },
  -- the height test is strict
  { 0, 4.99, 5, 0, true }, { 0, 5, 5, 0, false }, { 0, -5, 5, 0, false },
} do
  local x, y, z, r, inside = table.unpack(case)
  assert(counts(x, y, z, r, rect) == inside, ("rectangle at (%g, %g, %g) r %g"):format(x, y, z, r))
end

-- A turned rectangle: heading 90 looks along +x, and its right hand is -z.
assert(counts(5, 0, 1.9, 0, function() return Area.GetAreaRectEntitys(0, 0, 0, 60, 4, 10, 30) end))
assert(not counts(5, 0, -2, 0, function() return Area.GetAreaRectEntitys(0, 0, 0, 60, 4, 10, 30) end))
assert(not counts(0, 0, 5, 0, function() return Area.GetAreaRectEntitys(0, 0, 0, 60, 4, 10, 30) end))
assert(Area.areaType == Area.AreaType.Rect)
Test.near(Area.targetAngle, 90)
Test.near(Area.rectWidth, 4) Test.near(Area.rectHeight, 10) Test.near(Area.rectOffsetAngle, 30)

-- Circle of radius 3, 5 ahead: a radius-1 entity 4 from the centre counts.
local function circle() return Area.GetAreaCircleEntitys(0, 0, 0, 0, 3, 5, 0) end
assert(counts(0, 0, 9, 1, circle))
assert(counts(0, 0, 8, 0, circle) and not counts(0, 0, 8.01, 0, circle))
-- Offset angle 90 carries the centre to (5, 0, 0).
assert(counts(5, 0, 0, 0, function() return Area.GetAreaCircleEntitys(0, 0, 0, 0, 1, 5, 90) end))
assert(Area.areaType == Area.AreaType.Circle)
Test.near(Area.targetPoint.x, 5) Test.near(Area.targetPoint.z, 0) Test.near(Area.targetAngle, 90)

-- Fan of 90 degrees and radius 10 facing +z: the edge of 45 degrees is inside, 46 is not, unless
-- the entity's radius reaches the caster.
local function fan() return Area.GetAreaFanEntitys(0, 0, 0, 0, 10, 90, 0) end
local function at(degrees, distance)
  local a = math.rad(degrees)
  return math.sin(a) * distance, math.cos(a) * distance
end
local x, z = at(45, 5)
assert(counts(x, 0, z, 0, fan), "45 degrees right")
x, z = at(-45, 5)
assert(counts(x, 0, z, 0, fan), "45 degrees left")
x, z = at(46, 5)
assert(not counts(x, 0, z, 0, fan), "46 degrees right")
x, z = at(120, 0.5)
assert(counts(x, 0, z, 1, fan), "a radius that reaches the caster")
assert(not counts(0, 0, 10.5, 0, fan) and counts(0, 0, 10.5, 0.5, fan), "the radius reach")
-- A fan turned by 90: the record keeps the bare facing angle.
assert(counts(5, 0, 0, 0, function() return Area.GetAreaFanEntitys(0, 0, 0, 0, 10, 30, 90) end))
assert(Area.areaType == Area.AreaType.Fan)
Test.near(Area.targetAngle, 0) Test.near(Area.fanOffsetAngle, 90) Test.near(Area.fanAngle, 30)

-- The distance band counts from the entity's surface; a radius that reaches the caster always counts.
Area.minDistance = 3
assert(not counts(0, 0, 2.5, 0, rect) and counts(0, 0, 3.5, 0, rect))
assert(counts(0, 0, 0.5, 1, rect), "radius reaching the caster ignores the band")
Area.minDistance, Area.maxDistance = 0, 4
assert(counts(0, 0, 4, 0, rect) and not counts(0, 0, 4.5, 0, rect))
assert(counts(0, 0, 5, 1, rect), "the surface is 4 away")
Area.maxDistance = -1

-- Each query replaces the list, and sets only its own shape's record.
probe:SetPosition(0, 0, 5)
probe.volumeRadius = 0
assert(Area.GetAreaRectEntitys(0, 0, 0, 0, 4, 10, 0) == 1)
assert(Area.GetAreaRectEntitys(0, 0, 0, 180, 4, 10, 0) == 0 and Area.entityIds.Count == 0)
Area.GetAreaCircleEntitys(0, 0, 0, 0, 7, 1, 2)
Area.GetAreaFanEntitys(0, 0, 0, 0, 8, 60, 5)
Area.GetAreaRectEntitys(0, 0, 0, 0, 1, 1, 0)
Test.near(Area.circleRadius, 7) Test.near(Area.circleOffsetDis, 1) Test.near(Area.fanRadius, 8)
Test.near(Area.fanAngle, 60) Test.near(Area.fanOffsetAngle, 5)

-- The caster counts itself, and ids come in the map's order.
other:SetPosition(0, 0, 2)
probe:SetPosition(0, 0, 0)
assert(Area.GetAreaCircleEntitys(0, 0, 0, 0, 5, 0, 0) == 2)
local list = ids()
assert(list[1] == probe.entityId and list[2] == other.entityId, "map order")
Manager.DeleteEntity(other.entityId)
assert(Area.GetAreaCircleEntitys(0, 0, 0, 0, 5, 0, 0) == 1)

-- Ids follow the order in which the entities became active, also when a place freed by a deleted
-- entity is taken by a new one.
local function around(x)
  local entity = Manager.CreateEntity(2)
  entity:SetPosition(x, 0, 0)
  return entity
end
local first, second, third = around(20), around(21), around(22)
Manager.DeleteEntity(second.entityId)
local fourth = around(23)
assert(Area.GetAreaCircleEntitys(21.5, 0, 0, 0, 3, 0, 0) == 3)
list = ids()
assert(list[1] == first.entityId and list[2] == third.entityId and list[3] == fourth.entityId,
  "the order of becoming active")

-- An entity whose object was destroyed, or that left for the cache, is no longer found; one that
-- came back from the cache is, with its radius as the scripts set it then.
third.sceneObject:Destroy()
Test.frames(2)
assert(Area.GetAreaCircleEntitys(21.5, 0, 0, 0, 3, 0, 0) == 2)
list = ids()
assert(list[1] == first.entityId and list[2] == fourth.entityId, "a destroyed object is skipped")
local cachedId = first.entityId
assert(Manager.CacheEntity(cachedId))
assert(Area.GetAreaCircleEntitys(21.5, 0, 0, 0, 3, 0, 0) == 1 and ids()[1] == fourth.entityId)
local revived = Manager.CreateCacheEntity(2, cachedId)
revived:SetPosition(17, 0, 0)
assert(Area.GetAreaCircleEntitys(21.5, 0, 0, 0, 3, 0, 0) == 1, "out of reach without a radius")
revived.volumeRadius = 2
assert(Area.GetAreaCircleEntitys(21.5, 0, 0, 0, 3, 0, 0) == 2)
list = ids()
assert(list[1] == fourth.entityId and list[2] == cachedId, "the revived entity comes last")
