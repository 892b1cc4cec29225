-- Thirty entities in a fan before the camera with a visible budget of ten, dressed when they first
-- show: one skin a frame, and only the ten nearest on the screen. Turned away and back, cached and
-- revived, and deleted, a second round ends with the same objects and asset references as the first.
-- SAMPLE_PICTURES names a folder for screenshots.
local stage = require "stage"
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity, Define = BigWorld.GMEntityManager, BigWorld.GMEntity, BigWorld.GMEntityDefine
local V = E.Vector3
local pictures = os.getenv("SAMPLE_PICTURES")
local Type, Count, Budget, MaxCount, Culling = 7, 30, 10, 1, 2

stage.install {
  ["fx/white.mat"] = { shader = "Unlit" },
  ["fx/crate.tpl"] = { children = { { name = "box", scale = { 0.3, 0.3, 0.3 }, MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "white.mat" } } } } },
}
local camera = stage.camera(V(0, 0, 0))
Manager.Initialize()
Manager.pauseCreate = false
Define.SetEntityTypeVisibleNum(Type, Budget)

local dressedAt = {}
Entity.onCreateEvent = function(id)
  dressedAt[#dressedAt + 1] = E.Time.frameCount
  Manager.GetEntity(id):Skin_SetAvatarPart(0, "crate.tpl", nil, nil, nil, 0, nil, true)
end

-- Nearer for a lower index, and each at a screen column of its own.
local function placeOf(i)
  local angle, distance = math.rad(-30 + i * 60 / (Count - 1)), 5 + i * 0.5
  return V(distance * math.sin(angle), 0, distance * math.cos(angle))
end
local function lit(entity)
  local screen = camera:WorldToScreenPoint(entity.transform.position)
  return Test.pixel(math.floor(screen.x), math.floor(screen.y)).r > 0.5
end
local function settle()
  for _ = 1, 3 do
    Manager.entityVisibleComponet:UpdateVisible(true)
    Test.frames(Budget + 5)
  end
end
local function expectNearestShown(entities, name)
  settle()
  for i, entity in ipairs(entities) do
    local shown = i <= Budget
    assert((entity.visibleTag == 0) == shown, ("%s: entity %d tag %d"):format(name, i, entity.visibleTag))
    assert(lit(entity) == shown, ("%s: entity %d on the screen"):format(name, i))
  end
end

local function round(shotName)
  local entities = {}
  dressedAt = {}
  for i = 1, Count do
    local entity = Manager.CreateEntity(Type)
    local at = placeOf(i - 1)
    entity:SetPosition(at.x, at.y, at.z)
    entities[i] = entity
  end
  Test.frames(Budget + 5)
  assert(#dressedAt >= Budget, "dressed " .. #dressedAt)
  for i = 2, #dressedAt do assert(dressedAt[i] > dressedAt[i - 1], "two skins in one frame") end
  expectNearestShown(entities, "first sight")
  if shotName and pictures then Test.screenshot(("%s/%s.png"):format(pictures, shotName)) end

  camera.transform.eulerAngles = V(0, 180, 0)
  Test.frames(3)
  for i, entity in ipairs(entities) do
    assert(entity.visibleTag & Culling == Culling and not lit(entity), "turned away: " .. i)
  end
  camera.transform.eulerAngles = V.zero
  expectNearestShown(entities, "turned back")

  local ids = {}
  for i, entity in ipairs(entities) do ids[i] = entity.entityId assert(Manager.CacheEntity(ids[i])) end
  Test.frames(2)
  for _, entity in ipairs(entities) do assert(not lit(entity), "cached and still shown") end
  for i, id in ipairs(ids) do
    assert(Manager.CreateCacheEntity(Type, id) == entities[i])
    local at = placeOf(i - 1)
    entities[i]:SetPosition(at.x, at.y, at.z)
  end
  expectNearestShown(entities, "revived")

  for _, id in ipairs(ids) do assert(Manager.DeleteEntity(id)) end
  Test.frames(3)
  for _, entity in ipairs(entities) do assert(not lit(entity), "deleted and still shown") end
  assert(Manager.entityMap.Count == 0 and Manager.eTypeEntityMap[Type].Count == 0)
end

-- The first rounds fill the pools of entities and of part models; later rounds take from them.
round("budget")
round()
collectgarbage()
Test.frames(5)
local objects, references = Test.objects(), Test.references("crate.tpl")
round()
collectgarbage()
Test.frames(5)
assert(Test.objects() == objects, ("objects %d, then %d"):format(objects, Test.objects()))
assert(Test.references("crate.tpl") == references)
