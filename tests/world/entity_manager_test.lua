-- The entity registry: ids, the places an entity moves between, the skin queue and the budget.
local stage = require "stage"
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity, Define = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.GMEntityDefine
local V = E.Vector3

local case = stage.case

stage.install {}
local camera = stage.camera(V(0, 1, -10))

case("before Initialize nothing can be created, and the pause switch does nothing", function()
  Manager.pauseCreate = true
  assert(Manager.pauseCreate == false)
  Test.fails(function() Manager.CreateEntity(1) end, "the manager is not initialized")
  assert(Manager.GetEntity(1) == nil and not Manager.IsWaitCreate(1))
end)

Manager.Initialize()
Manager.Initialize()

case("one manager with its four nodes and its services", function()
  local root = E.SceneObject.Find("GMEntityManager")
  assert(root and root.transform.childCount == 4)
  for _, name in ipairs { "GMEntity_Actives", "GMEntity_Cache", "GMEntity_Pool", "GMEntity_Pool_HUD" } do
    assert(root.transform:Find(name), name)
  end
  assert(Manager.entityCullingGroup and Manager.entityVisibleComponet and Manager.entityHotRadiusComponet)
  assert(Manager.entityZoneComponet and Manager.entityNGridComponet)
  assert(Manager.pauseCreate == true, "skins wait until the scripts start them")
end)

local created = {}
Entity.onCreateEvent = function(id) created[#created + 1] = id end
-- Far behind the camera, so that nothing is seen until it is placed.
local function hidden(type)
  local entity = Manager.CreateEntity(type)
  entity:SetPosition(0, 0, -100)
  return entity
end

case("ids count from 1 and are never reused; a pooled entity comes back with a new id", function()
  local first = hidden(1)
  assert(first.entityId == 1 and Manager.currFrameCreateCount == 1)
  assert(Manager.DeleteEntity(1) and not Manager.DeleteEntity(1))
  assert(first.entityId == -1 and Manager.GetEntity(1) == nil)
  local second = hidden(1)
  assert(second.entityId == 2 and second == first)
  Test.frames()
  assert(Manager.currFrameCreateCount == 0)
  Manager.DeleteEntity(2)
end)

case("cache, revive and the type lists", function()
  local entity = hidden(4)
  local id = entity.entityId
  assert(Manager.CacheEntity(id))
  assert(Manager.GetEntity(id) == nil)
  assert(not Manager.CacheEntity(id))
  assert(Test.logged(("GMEntityManager.CacheEntity exist entity %d"):format(id)) == 1)
  assert(not Manager.DeleteEntity(id), "a cached entity is not deleted")
  local revived = Manager.CreateCacheEntity(6, id)
  assert(revived == entity and revived.entityId == id and revived.entityType == 6)
  assert(Manager.GetEntity(id) == entity and Manager.IsWaitCreate(id))
  assert(Manager.eTypeEntityMap[4].Count == 1 and not Manager.eTypeEntityMap:ContainsKey(6))
  -- Deleted under its new type, it leaves the list that holds it.
  assert(Manager.DeleteEntity(id))
  assert(Manager.eTypeEntityMap[4].Count == 0)

  local miss = Manager.CreateCacheEntity(3, 777)
  assert(miss.entityId ~= 777 and miss.entityId == id + 1)
  assert(Test.logged(("GMEntityManager.CreateCacheEntity cache not hit etype = 3 id = 777 ")) == 1)
  Manager.DeleteEntity(miss.entityId)
end)

case("past 512 entities the culling group grows: the last one made is culled, and deleting logs nothing", function()
  local many = {}
  for i = 1, 1500 do many[i] = hidden(2) end
  local last = many[#many]
  last:SetPosition(0, 1, 0)
  Test.frames(3)
  assert(last.cullingVisible and not many[1].cullingVisible, "the 1500th is seen before the camera")
  -- Every other one deleted: the rest stay registered, in the order of creation.
  local ids, ours = {}, {}
  for i = 1, #many, 2 do
    ids[#ids + 1] = many[i].entityId
    ours[many[i].entityId] = true
  end
  for i = 2, #many, 2 do Manager.DeleteEntity(many[i].entityId) end
  local order = {}
  for i = 0, Manager.entityMap.Count - 1 do
    local id = Manager.entityMap:GetKey(i)
    if ours[id] then order[#order + 1] = id end
  end
  assert(#order == #ids)
  for i, id in ipairs(ids) do assert(order[i] == id, "position " .. i) end
  for i = 1, #many, 2 do Manager.DeleteEntity(many[i].entityId) end
  assert(Test.logged("Sapce() failed") == 0 and Test.logged("idx range invalid") == 0)
  for _, id in ipairs(ids) do assert(Manager.GetEntity(id) == nil) end
end)

case("the registry is walked in the order of creation", function()
  local ids = {}
  for i = 1, 5 do ids[i] = hidden(9).entityId end
  Manager.DeleteEntity(ids[2])
  local seen = {}
  for id, entity in pairs(Manager.entityMap) do
    assert(entity.entityId == id)
    seen[#seen + 1] = id
  end
  assert(table.concat(seen, ",") == table.concat({ ids[1], ids[3], ids[4], ids[5] }, ","))
  assert(Manager.entityMap:GetKey(0) == ids[1] and Manager.entityMap.Count == 4)
  for _, id in ipairs(seen) do Manager.DeleteEntity(id) end
end)

case("an entity created by the update callback counts in that frame", function()
  local made
  Test.frames()
  Manager.onUpdateEvent = function()
    Manager.onUpdateEvent = nil
    made = hidden(1)
    assert(Manager.currFrameCreateCount == 1)
  end
  Test.frames()
  assert(made and Manager.currFrameCreateCount == 0)
  Manager.DeleteEntity(made.entityId)
  Manager.onUpdateEvent = function() error("broken") end
  Test.frames(2)
  assert(Test.logged("broken") >= 2)
  Manager.onUpdateEvent = nil
end)

case("with pause no skin is made; then one a frame, in the order they became visible", function()
  local row = {}
  for i = 1, 3 do row[i] = hidden(2) end
  for i = 3, 1, -1 do
    row[i]:SetPosition(i - 2, 0, 0)
    Test.frames(2)
  end
  Test.frames(3)
  assert(#created == 0 and Manager.IsWaitCreate(row[1].entityId))
  Manager.pauseCreate = false
  Test.frames()
  assert(#created == 1 and created[1] == row[3].entityId)
  Test.frames(2)
  assert(table.concat(created, ",") == table.concat({ row[3].entityId, row[2].entityId, row[1].entityId }, ","))
  assert(row[1].skinInitialized and not Manager.IsWaitCreate(row[1].entityId))
  for _, entity in ipairs(row) do Manager.DeleteEntity(entity.entityId) end
  created = {}
end)

case("one hidden again before its turn, deleted or cached while waiting, gets no skin", function()
  local first, back, gone, kept = hidden(2), hidden(2), hidden(2), hidden(2)
  for _, entity in ipairs { first, back, gone, kept } do entity:SetPosition(0, 0, 0) end
  Test.frames(2)
  assert(#created == 1 and created[1] == first.entityId)
  assert(Manager.IsWaitCreate(back.entityId) and Manager.IsWaitCreate(gone.entityId))
  local Other = 8
  back:SetVisible(Other, false)
  local goneId, keptId = gone.entityId, kept.entityId
  Manager.DeleteEntity(goneId)
  Manager.CacheEntity(keptId)
  Test.frames(3)
  assert(#created == 1 and not Manager.IsWaitCreate(back.entityId))
  for _, entity in ipairs { first, back } do Manager.DeleteEntity(entity.entityId) end
  Manager.CreateCacheEntity(2, keptId)
  Manager.DeleteEntity(keptId)
  created = {}
end)

case("the creation callback may delete the next in the queue", function()
  local a, b, c = hidden(2), hidden(2), hidden(2)
  local ids = { a.entityId, b.entityId, c.entityId }
  Entity.onCreateEvent = function(id)
    created[#created + 1] = id
    Manager.DeleteEntity(id)
  end
  for _, entity in ipairs { a, b, c } do entity:SetPosition(0, 0, 0) end
  Test.frames(5)
  assert(table.concat(created, ",") == table.concat(ids, ","), table.concat(created, ","))
  Entity.onCreateEvent = function(id) created[#created + 1] = id end
  created = {}
end)

case("the budget: two of type 5 are shown, the third only once one leaves and a pass runs", function()
  Define.SetEntityTypeVisibleNum(5, 2)
  local budget = Manager.entityVisibleComponet
  local row = {}
  for i = 1, 3 do
    row[i] = hidden(5)
    row[i]:SetPosition(i * 2 - 4, 0, i)
    Test.frames(2)
  end
  local MaxCount = 1
  assert(row[1].visibleTag & MaxCount == 0 and row[2].visibleTag & MaxCount == 0)
  assert(row[3].visibleTag & MaxCount == MaxCount)
  row[1]:SetPosition(0, 0, -100)
  Test.frames(2)
  assert(row[3].visibleTag & MaxCount == MaxCount, "shown only at the next pass")
  budget:UpdateVisible(true)
  assert(row[3].visibleTag & MaxCount == 0)

  -- Priority first, then distance; -1 is never hidden.
  Define.SetEntityTypeVisibleNum(5, 1)
  row[2].visiblePriority, row[3].visiblePriority = 0, 3
  budget:UpdateVisible(true)
  assert(row[3].visibleTag & MaxCount == 0 and row[2].visibleTag & MaxCount == MaxCount)
  row[2].visiblePriority = -1
  budget:UpdateVisible(true)
  assert(row[2].visibleTag & MaxCount == 0 and row[3].visibleTag & MaxCount == 0)
  Define.ResetEntityTypeVisible()
  for _, entity in ipairs(row) do Manager.DeleteEntity(entity.entityId) end
end)

case("no hero: the grid is off and empty until the pause is lifted", function()
  local hero = hidden(1)
  Manager.heroEntity = hero
  assert(Manager.entityNGridComponet.referenceTarget == hero.transform)
  Manager.heroEntity = nil
  assert(not Manager.entityNGridComponet.enabled and Manager.entityNGridComponet.referenceTarget == nil)
  Manager.heroEntity = hero
  assert(not Manager.entityNGridComponet.enabled)
  Manager.pauseCreate = false
  assert(Manager.entityNGridComponet.enabled)
  Manager.heroEntity = nil
  Manager.DeleteEntity(hero.entityId)
end)
case("the late step runs for the entities whose scripts ask for it, and only for them", function()
  local pushed, other = Manager.CreateEntity(7), Manager.CreateEntity(7)
  for _, entity in ipairs { pushed, other } do
    entity:MoveFollowTarget2D(nil, 0)
    entity:SetIsCollision_2DMove(true)
    entity.MoveCollisionRadius_2DMove = 2
  end
  -- The late step of one in another's reach pushes it out, a way of its own choosing in its plane.
  local function moved() return V.Distance(V(pushed:GetPosition()), V.zero) > 1e-3 end
  pushed:SetPosition(0, 0, 0)
  other:SetPosition(0.5, 0, 0)
  Test.frames(2)
  assert(not pushed.isLateUpdateEnabled and not moved(), "no late step asked for")
  pushed.isLateUpdateEnabled = true
  Test.frames(1)
  assert(pushed.isLateUpdateEnabled and moved(), "pushed from the other")
  pushed:SetIsLateUpdateEnabled(false)
  pushed:SetPosition(0, 0, 0)
  Test.frames(1)
  assert(not pushed.isLateUpdateEnabled and not moved(), "off again")
  -- One that leaves while it asks takes only its own ask along.
  local gone = Manager.CreateEntity(7)
  gone.isLateUpdateEnabled = true
  assert(Manager.DeleteEntity(gone.entityId))
  pushed.isLateUpdateEnabled = true
  Test.frames(1)
  assert(moved(), "pushed again after another that asked left")
  for _, entity in ipairs { pushed, other } do assert(Manager.DeleteEntity(entity.entityId)) end
end)
assert(camera)
