-- The server's own characters. The server pushes where each walks next, twice a second; the first
-- push of an id makes its entity, and each one after that walks it there at its pace.
local session, dress = require "game.session", require "game.dress"
local Manager = Host.BigWorld.GMEntityManager
local stream = Host.Network.LuaSerialization
local WALKER_PUSH, WALKER_TYPE, SPEED = 5, 3, 2.4
local walkers = { byId = {} }

local function create(name, x, y, z)
  local entity = Manager.CreateEntity(WALKER_TYPE)
  -- The server's points have the height last; the world's have it second.
  entity:SetPosition(x, z, y)
  entity.moveSpeed, entity.hostCtrlAnim = SPEED, true
  dress.when(entity, "figure_oc_heavy.overrideController")
  return { entity = entity, name = name }
end

local function onStep()
  local id, name = stream.ReadInt(), stream.ReadString()
  local x, y, z = stream.ReadDouble(), stream.ReadDouble(), stream.ReadDouble()
  local walker = walkers.byId[id]
  if walker then
    walker.entity:Move_SyncSrvPoint(x, y, z)
  else
    walkers.byId[id] = create(name, x, y, z)
  end
end

function walkers.start() session.onPush[WALKER_PUSH] = onStep end

-- Leaving the meadow: the scene takes the skins, and the entities go back to the manager.
function walkers.stop()
  session.onPush[WALKER_PUSH] = nil
  for id, walker in pairs(walkers.byId) do
    dress.forget(walker.entity.entityId)
    Manager.DeleteEntity(walker.entity.entityId)
    walkers.byId[id] = nil
  end
end

return walkers
