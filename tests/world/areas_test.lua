-- Zones, navigation areas, hot radius and the interest grid, told in the order in which they happen.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Zones, Entity = BigWorld.GMEntityManager, BigWorld.GMEntityZoneComponet, BigWorld.GMEntity
local V = E.Vector3

-- A field at height 0, with a strip of water (navigation area 3) from x 9 to 13.
local folder = Test.pack("engine/navigation/yard")
E.Bundle.OpenFile(folder .. "/yard/yard.scene.asset")
E.SceneLoader.LoadAsync("yard")
Test.frames()

Manager.Initialize()
Manager.pauseCreate = false
local hero, walker = Manager.CreateEntity(1), Manager.CreateEntity(2)
Manager.heroEntity = hero

-- Steps to the end of a frame whose number is a multiple of 5, when the hot radius reports.
local function align() repeat Test.frames() until E.Time.frameCount % 5 == 0 end

local log = {}
local function note(line) log[#log + 1] = line end
local function expect(name, lines)
  local got = table.concat(log, "; ")
  assert(got == table.concat(lines, "; "), name .. ": " .. got)
  log = {}
end

Entity.onZoneAreaEvent = function(id, enter, name, type)
  note(("entity %d %s %s %d"):format(id, enter and "enters" or "leaves", name, type))
end
Zones.tickFrameCount = 1
walker:Zone_SetAreaActived(true)

do -- Geometry: a box turned against its angle, edges and height bounds inside.
  for _, case in ipairs {
    { angle = 0,  point = V(5, 2, 3),   inside = true },
    { angle = 0,  point = V(5.1, 0, 0), inside = false },
    { angle = 0,  point = V(0, 2.1, 0), inside = false },
    { angle = 90, point = V(-2.9, 0, 4.9), inside = true },
    { angle = 90, point = V(4.9, 0, 2.9), inside = false },
  } do
    local id = Zones.AddArea("probe", 0, 0, 0, 0, 10, 4, 6, case.angle, nil)
    local zone = Zones.allZone[Zones.allZone.Count - 1]
    if case.angle == 90 then Test.near(zone.x2, -3) Test.near(zone.z2, 5) end
    walker:SetPosition(case.point.x, case.point.y, case.point.z)
    Test.frames()
    assert(Zones.IsNameContains(walker.entityId, "probe") == case.inside, "probe at angle " .. case.angle)
    Zones.RemoveArea(id, "")
  end
  log = {}
end

do -- Onto the water and into a turned zone over it: the area change first, then the zone.
  walker:SetPosition(-5, 0, 5)
  Test.frames(2)
  log = {}
  Zones.AddArea("boss", 1, 11, 0, 0, 12, 4, 4, 90, function(enter) note("zone boss " .. tostring(enter)) end)
  walker:SetPosition(11, 0, 4)
  Test.frames()
  expect("onto the water", {
    "entity 2 leaves none 0", "entity 2 enters none 3", "zone boss true", "entity 2 enters boss 1",
  })
  assert(Zones.IsTypeContains(walker.entityId, 1) and not Zones.IsTypeContains(99, 1))
  walker:SetPosition(11, 0, -4.5)
  Test.frames()
  expect("along the turned zone", {})
  walker:SetPosition(-5, 0, 5)
  Test.frames()
  expect("back off", { "entity 2 leaves none 3", "entity 2 enters none 0", "zone boss false", "entity 2 leaves boss 1" })
end

do -- From one zone straight into another: the leave before the enter. Clear reports the leaves.
  Zones.AddArea("west", 0, -5, 0, 5, 2, 4, 2, 0, function(enter) note("zone west " .. tostring(enter)) end)
  Zones.AddArea("east", 0, 5, 0, 5, 2, 4, 2, 0, function(enter) note("zone east " .. tostring(enter)) end)
  Test.frames()
  expect("into the west", { "zone west true", "entity 2 enters west 0" })
  walker:SetPosition(5, 0, 5)
  Test.frames()
  expect("west to east", { "zone west false", "entity 2 leaves west 0", "zone east true", "entity 2 enters east 0" })
  Zones.Clear()
  expect("clear", { "zone east false", "entity 2 leaves east 0" })
  Test.frames()
  expect("nothing after clear", {})
end

do -- A zone callback that removes the zones being walked ends nothing badly.
  Zones.AddArea("a", 0, 5, 0, 5, 2, 4, 2, 0, function(enter) note("a " .. tostring(enter)) Zones.Clear() end)
  Zones.AddArea("b", 0, 5, 0, 5, 2, 4, 2, 0, function(enter) note("b " .. tostring(enter)) end)
  Test.frames()
  expect("removed while walked", { "a true", "a false", "entity 2 leaves a 0" })
  assert(Zones.allZone.Count == 0)
end

do -- The tick interval: 0 or less never ticks.
  Zones.AddArea("slow", 0, 5, 0, 5, 2, 4, 2, 0, nil)
  Zones.tickFrameCount = 0
  Test.frames(6)
  expect("no interval", {})
  Zones.tickFrameCount = 1
  Test.frames()
  expect("ticking again", { "entity 2 enters slow 0" })
  Zones.Clear()
  log = {}
end

local hot = Manager.entityHotRadiusComponet
hot.onHotChange = function()
  local group = hot.groupMap[0]
  local enters, leaves = {}, {}
  for id in pairs(group.enterIds) do enters[#enters + 1] = id end
  for id in pairs(group.leaveIds) do leaves[#leaves + 1] = id end
  note(("hot in {%s} out {%s}"):format(table.concat(enters, ","), table.concat(leaves, ",")))
end

do -- Hot radius: the circle line counts as inside; the report comes on a fifth frame, once.
  walker:HotRadius_SetRadius(0, 5)
  hero:SetPosition(-5, 0, 0)
  walker:SetPosition(0, 0, 0)
  Test.frames(5)
  expect("on the line", { "hot in {2} out {}" })
  walker:SetPosition(0.01, 0, 0)
  Test.frames(5)
  expect("just beyond", { "hot in {} out {2}" })
  align()
  walker:SetPosition(0, 0, 0)
  Test.frames(1)
  walker:SetPosition(6, 0, 0)
  Test.frames(5)
  expect("in and out again between reports", { "hot in {} out {2}" })
  walker:SetPosition(0, 0, 0)
  Test.frames(5)
  align()
  walker:SetPosition(6, 0, 0)
  Test.frames(1)
  walker:SetPosition(-1, 0, 0)
  Test.frames(1)
  local group = hot.groupMap[0]
  assert(group.enterIds:ContainsKey(2) and not group.leaveIds:ContainsKey(2), "out and in again")
  Test.frames(5)
  log = {}
  Manager.pauseCreate = true
  walker:SetPosition(-5, 0, 8)
  Test.frames(10)
  expect("held while paused", {})
  Manager.pauseCreate = false
  Test.frames(5)
  expect("reported after the pause", { "hot in {} out {2}" })
end

do -- A hero set between frames is what the radii measure from at once.
  hero:SetPosition(-20, 0, 0)
  walker:SetPosition(0, 0, 0)
  local other = Manager.CreateEntity(3)
  other:SetPosition(1, 0, 0)
  Test.frames(5)
  expect("the hero stands far off", {})
  Manager.heroEntity = other
  Test.frames(5)
  expect("another hero", { "hot in {2} out {}" })
  Manager.heroEntity = hero
  Test.frames(5)
  expect("the first hero again", { "hot in {} out {2}" })
  Manager.DeleteEntity(other.entityId)
end

do -- A hero without a scene object is nowhere to measure from: nothing is tested, and that is no error.
  local function unset() return select(2, Test.logs():gsub("is not set", "")) end
  local before = unset()
  Manager.heroEntity = Entity()
  walker:SetPosition(-20, 0, 0)
  Test.frames(5)
  expect("a bare hero", {})
  assert(unset() == before, "a bare hero is no error: " .. Test.logs())
  Manager.heroEntity = hero
  walker:SetPosition(30, 0, 0)
  Test.frames(5)
  log = {}
end

local grid = Manager.entityNGridComponet
grid.onChangeEvent = function(id, entered) note(("cell element %d %s"):format(id, entered and "near" or "far")) end

do -- The grid of 2000 by 25: 80 rows; the block of 3 × 3 round the hero's cell.
  assert(grid.rowCount == 80 and grid:AddElement(2000, 10) == -1)
  hero:SetPosition(10 * 25 + 1, 0, 10 * 25 + 1)
  Test.frames()
  local east = grid:AddElement(12 * 25 + 1, 10 * 25 + 1)
  local west = grid:AddElement(9 * 25 + 1, 11 * 25 + 1)
  local middle = grid:AddElement(11 * 25 + 1, 10 * 25 + 1)
  Test.frames()
  expect("added in the block, unreported", {})
  hero:SetPosition(11 * 25 + 1, 0, 10 * 25 + 1)
  Test.frames()
  expect("one cell east", { ("cell element %d near"):format(east), ("cell element %d far"):format(west) })
  assert(middle > 0)
  hero:SetPosition(-1, 0, 5)
  Test.frames()
  expect("off the grid", { ("cell element %d far"):format(middle), ("cell element %d far"):format(east) })
  for _, x in ipairs { 0 / 0, math.huge, -math.huge } do assert(grid:AddElement(x, 5) == -1) end

  -- A report that rebuilds the grid does not cut the move's other reports short.
  hero:SetPosition(1, 0, 1)
  Test.frames()
  local a, b = grid:AddElement(51, 1), grid:AddElement(51, 26)
  grid.onChangeEvent = function(id, entered)
    note(("cell element %d %s"):format(id, entered and "near" or "far"))
    grid:Alloc(2000)
  end
  hero:SetPosition(26, 0, 1)
  Test.frames()
  expect("rebuilt while reporting", { ("cell element %d near"):format(a), ("cell element %d near"):format(b) })
  grid.onChangeEvent = function(id, entered) note(("cell element %d %s"):format(id, entered and "near" or "far")) end

  local other = E.SceneObject("grid"):AddComponent(BigWorld.GMEntityNGridComponent)
  other.cellSize = 40
  other:Alloc(500)
  assert(other.rowCount == 13 and other:AddElement(519, 519) > 0 and other:AddElement(520, 1) == -1)
  other.cellSize = 0
  other:Alloc(500)
  assert(other.rowCount == 0 and other:AddElement(1, 1) == -1)
  other.cellSize = 1
  local ok, err = pcall(other.Alloc, other, 2147483647)
  assert(not ok and tostring(err):find("more than the", 1, true) and other.rowCount == 0, tostring(err))
  E.Object.Destroy(other.sceneObject)
end

do -- The whole story of one walk: water, a turned zone, the hero's hot radius and its grid cells.
  grid:Clear()
  hero:SetPosition(1, 0, 1)
  walker:SetPosition(-5, 0, 5)
  Test.frames(10)
  log = {}
  Zones.AddArea("boss", 1, 11, 0, 0, 12, 4, 4, 90, function(enter) note("zone boss " .. tostring(enter)) end)
  local far = grid:AddElement(26, 1)
  align()
  walker:SetPosition(11, 0, 2)
  hero:SetPosition(11, 0, -2)
  Test.frames(5)
  expect("the walk", {
    "entity 2 leaves none 0", "entity 2 enters none 3", "zone boss true", "entity 2 enters boss 1",
    ("cell element %d far"):format(far), "hot in {2} out {}",
  })
  Zones.Clear()
  log = {}
end

do -- A released entity leaves the hot radius, wherever it stood, and its zone record goes with it.
  walker:SetPosition(11, 0, 0)
  Test.frames(5)
  log = {}
  local id = walker.entityId
  assert(Manager.DeleteEntity(id))
  Test.frames(5)
  expect("released", { ("hot in {} out {%d}"):format(id) })
  Test.frames(5)
  assert(hot.groupMap[0].enterIds.Count == 0 and not hot.groupMap[0].enterIds:ContainsKey(id))
end

do -- Setting no hero clears the grid and keeps it off until pause is lifted.
  Manager.heroEntity = nil
  assert(not grid.enabled)
  Manager.heroEntity = hero
  assert(not grid.enabled)
  Manager.pauseCreate = false
  assert(grid.enabled)
end

do -- Entities of ids far apart enter and leave a radius each on its own, and come back.
  local crowd = {}
  for i = 1, 140 do
    crowd[i] = Manager.CreateEntity(3)
    crowd[i]:SetPosition(50, 0, 50)
  end
  local near, far = crowd[70], crowd[140]
  hero:SetPosition(0, 0, 0)
  for _, entity in ipairs { near, far } do
    entity:HotRadius_SetRadius(0, 2)
    entity:SetPosition(1, 0, 0)
  end
  Test.frames(5)
  local group = hot.groupMap[0]
  assert(group.enterIds:ContainsKey(near.entityId) and group.enterIds:ContainsKey(far.entityId), "both in")
  align()
  far:SetPosition(3, 0, 0)
  Test.frames(1)
  assert(group.enterIds:ContainsKey(near.entityId) and not group.enterIds:ContainsKey(far.entityId), "far out")
  assert(group.leaveIds:ContainsKey(far.entityId) and not group.leaveIds:ContainsKey(near.entityId), "far left")
  far:SetPosition(1, 0, 0)
  Test.frames(1)
  assert(group.enterIds:ContainsKey(far.entityId) and not group.leaveIds:ContainsKey(far.entityId), "far back")
  for _, entity in ipairs(crowd) do assert(Manager.DeleteEntity(entity.entityId)) end
  Test.frames(5)
  assert(group.enterIds.Count == 0, "all released")
end

do -- What the component changes outside the step, the next step sees: an entity that a check takes
   -- out while the hero stands within its radius is back in at once, and one cached comes back outside.
  local near = Manager.CreateEntity(3)
  near:HotRadius_SetRadius(0, 2)
  hero:SetPosition(0, 0, 0)
  near:SetPosition(1, 0, 0)
  Test.frames(1)
  local group, id = hot.groupMap[0], near.entityId
  assert(group.enterIds:ContainsKey(id), "in")
  hot:CheckEntity(near, 0, 0.5, V(0, 0, 0), V(1, 0, 0))
  assert(not group.enterIds:ContainsKey(id), "taken out by a check with a smaller radius")
  Test.frames(1)
  assert(group.enterIds:ContainsKey(id), "in again at the next step")
  assert(Manager.CacheEntity(id))
  assert(not group.enterIds:ContainsKey(id), "a cached entity leaves")
  local back = Manager.CreateCacheEntity(3, id)
  back:HotRadius_SetRadius(0, 2)
  back:SetPosition(1, 0, 0)
  Test.frames(1)
  assert(group.enterIds:ContainsKey(id), "a revived entity enters again")
  assert(Manager.DeleteEntity(id))
  Test.frames(5)
  log = {}
end

do -- A radius has its group, empty, from the first step of an entity that has it, though none is inside.
  local lone = Manager.CreateEntity(3)
  lone:HotRadius_SetRadius(1, 1)
  hero:SetPosition(0, 0, 0)
  lone:SetPosition(10, 0, 0)
  Test.frames(1)
  assert(hot.groupMap:ContainsKey(1) and hot.groupMap[1].enterIds.Count == 0, "an empty group")
  assert(Manager.DeleteEntity(lone.entityId))
  Test.frames(5)
  log = {}
end

do -- Once scripts allow more radii than three, the others are tested like the first, and leave too.
  Entity.hotRadiusMaxCount = 5
  -- One that never had a radius: a pooled one keeps the length of its list.
  local pooled, wide = {}, Manager.CreateEntity(3)
  while wide.hotRadius do
    pooled[#pooled + 1] = wide
    wide = Manager.CreateEntity(3)
  end
  wide:HotRadius_SetRadius(0, 1)
  wide:HotRadius_SetRadius(4, 3)
  hero:SetPosition(0, 0, 0)
  wide:SetPosition(2, 0, 0)
  Test.frames(1)
  local first, fifth = hot.groupMap[0], hot.groupMap[4]
  assert(fifth.enterIds:ContainsKey(wide.entityId) and not first.enterIds:ContainsKey(wide.entityId), "fifth in")
  wide:SetPosition(4, 0, 0)
  Test.frames(1)
  assert(not fifth.enterIds:ContainsKey(wide.entityId) and fifth.leaveIds:ContainsKey(wide.entityId), "fifth out")
  wide:HotRadius_SetRadius(4, 5)
  Test.frames(1)
  assert(fifth.enterIds:ContainsKey(wide.entityId), "a radius set again is read at once")
  Entity.hotRadiusMaxCount = 3
  pooled[#pooled + 1] = wide
  for _, entity in ipairs(pooled) do assert(Manager.DeleteEntity(entity.entityId)) end
  Test.frames(5)
  log = {}
end
