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

-- An entity without a script radius counts with its skin's: its character controller's, else its
-- capsule's, read as they are at the query, through every way they come and go. The circle around
-- (40, 0, 5) of radius 3 reaches an entity at (40, 0, 9) only with a radius of 1 or more.
local E, GMEntity = Host.Engine, Host.BigWorld.GMEntity
local function reached(entity)
  local found = false
  Area.GetAreaCircleEntitys(40, 0, 0, 0, 3, 5, 0)
  for _, id in ipairs(ids()) do found = found or id == entity.entityId end
  return found
end
local function dress(entity)
  entity:SetVisible(3, true)
  entity:WaitCreate()
end
local function revive(entity, type)
  local id = entity.entityId
  assert(Manager.CacheEntity(id))
  local back = Manager.CreateCacheEntity(type, id)
  back:SetPosition(40, 0, 9)
  return back
end
local steps = {
  controller = function(e) e.moveCharacterController.radius = 1.5 return e end,
  capsule = function(e) dress(e) e.skinCapsuleCollider.radius = 1.5 return e end,
  shrink = function(e) e.collider.radius = 0.5 return e end,
  destroy = function(e) E.Object.Destroy(e.collider) Test.frames(1) return e end,
  -- Back from the cache: the controller is gone, the capsule stays.
  cached = function(e) return revive(e, 3) end,
  -- Back as a player: the capsule is let go and a controller taken.
  player = function(e) e = revive(e, GMEntity.palyerType) dress(e) e.collider.radius = 1.5 return e end,
  script = function(e) e.volumeRadius = 2 return e end,
  scriptSmall = function(e) e.volumeRadius = 0.5 return e end,
  unscript = function(e) e.volumeRadius = 0 return e end,
}
for _, case in ipairs {
  { "bare", {}, 0 },
  { "controller", { "controller" }, 1.5 },
  { "capsule", { "capsule" }, 1.5 },
  { "controller shrunk", { "controller", "shrink" }, 0.5 },
  { "capsule shrunk", { "capsule", "shrink" }, 0.5 },
  { "controller destroyed", { "controller", "destroy" }, 0 },
  { "capsule destroyed", { "capsule", "destroy" }, 0 },
  { "controller let go in the cache", { "controller", "cached" }, 0 },
  { "capsule kept in the cache", { "capsule", "cached" }, 1.5 },
  { "capsule let go for a player's controller", { "capsule", "cached", "player" }, 1.5 },
  { "player's controller let go in the cache", { "capsule", "cached", "player", "cached" }, 0 },
  { "script radius without a skin", { "script" }, 2 },
  { "script radius over the skin's", { "capsule", "scriptSmall" }, 0.5 },
  { "script radius unset", { "capsule", "script", "unscript" }, 1.5 },
  { "controller after a script radius", { "script", "unscript", "controller" }, 1.5 },
} do
  local name, path, radius = table.unpack(case)
  local entity = Manager.CreateEntity(3)
  entity:SetPosition(40, 0, 9)
  assert(not reached(entity), name .. ": a bare entity is out of reach")
  for _, step in ipairs(path) do entity = steps[step](entity) end
  Test.near(entity.volumeRadius, radius)
  assert(reached(entity) == (radius >= 1), name)
  -- Out of the way, not back to the pool, where it would keep its capsule for the next case.
  entity:SetPosition(0, 1000, 0)
end
