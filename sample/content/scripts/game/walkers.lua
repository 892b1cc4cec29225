-- The server's own characters. The server pushes where each walks next, twice a second; the first
-- push of an id makes its entity, and each one after that walks it there at its pace.
local session, dress, heads, journal = require "game.session", require "game.dress", require "game.heads", require "game.journal"
local Manager = Host.BigWorld.GMEntityManager
local stream, Vector3 = Host.Network.LuaSerialization, Host.Engine.Vector3
local WALKER_PUSH, SPEED = 5, 2.4  -- the push of a walker's next point; its pace in metres a second
local REACH_PIXELS = 60            -- how near a walker's middle a tap must fall to strike it
local walkers = { type = 3, byId = {}, active = false }

local function create(name, x, y, z)
  local entity = Manager.CreateEntity(walkers.type)
  -- The server's points have the height last; the world's have it second.
  entity:SetPosition(x, z, y)
  entity.moveSpeed, entity.hostCtrlAnim = SPEED, true
  dress.when(entity, "figure_oc_heavy.overrideController")
  heads.add(entity, name)
  return { entity = entity, name = name, health = 1 }
end

-- A push is read whole even when it is dropped: the network warns of one its reader left half read.
local function onStep()
  local id, name = stream.ReadInt(), stream.ReadString()
  local x, y, z = stream.ReadDouble(), stream.ReadDouble(), stream.ReadDouble()
  if not walkers.active then return end  -- the server walks them before the meadow is up, and after
  local walker = walkers.byId[id]
  if walker then
    walker.entity:Move_SyncSrvPoint(x, y, z)
  else
    walkers.byId[id] = create(name, x, y, z)
  end
end

-- The walker drawn nearest a screen point, if one is near enough for a finger.
function walkers.at(camera, screenPoint)
  local nearest, best = nil, REACH_PIXELS
  for _, walker in pairs(walkers.byId) do
    local seen = camera:WorldToScreenPoint(walker.entity.transform.position + Vector3(0, 1, 0))
    local gap = (Vector3(seen.x, seen.y, 0) - Vector3(screenPoint.x, screenPoint.y, 0)).magnitude
    if seen.z > 0 and gap < best then nearest, best = walker, gap end
  end
  return nearest
end

-- A tapped walker takes a blow; one that has lost all is whole again, for this is a peaceful meadow.
function walkers.strike(walker)
  local damage = math.random(8, 24)
  walker.health = walker.health - damage / 100
  if walker.health <= 0 then walker.health = 1 end
  heads.hit(walker.entity, damage, walker.health)
  journal.add("Deeds", ("You struck %s for %d."):format(walker.name, damage))
end

session.onPush[WALKER_PUSH] = onStep

function walkers.start() walkers.active = true end

-- Leaving the meadow: the scene takes the skins, and the entities and their displays go back to the manager.
function walkers.stop()
  walkers.active = false
  for id, walker in pairs(walkers.byId) do
    heads.remove(walker.entity)
    dress.forget(walker.entity.entityId)
    Manager.DeleteEntity(walker.entity.entityId)
    walkers.byId[id] = nil
  end
end

return walkers
