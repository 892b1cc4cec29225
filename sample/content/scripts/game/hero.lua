-- The player's figure: an entity of the world, dressed from parts on the rigged skeleton, walked by
-- the joystick or sent along the navigation mesh to a tapped point.
local heads, dress = require "game.heads", require "game.dress"
local Engine, BigWorld = Host.Engine, Host.BigWorld
local Manager, Entity = BigWorld.GMEntityManager, BigWorld.GMEntity
local Physics, Layers = Engine.Physics, Engine.Layers
local START, SPEED = Engine.Vector3(-4, 0.5, -4), 3.5
local hero = {}

function hero.create(name)
  -- The hero type is the one whose movement goes to the server.
  local entity = Manager.CreateEntity(Entity.circleHeroType)
  Manager.localEntity, Manager.heroEntity, Manager.localCircleEntity = entity, entity, entity
  entity:SetPosition(START.x, START.y, START.z)
  -- The entity plays its own run and stand while it moves; the joystick's axes steer it.
  entity.moveSpeed, entity.hostCtrlAnim, entity.joystickEnabled = SPEED, true, true
  heads.add(entity, name)
  return entity
end

-- Leaving the meadow: the entity goes back to the manager, as the walkers' do.
function hero.remove(entity)
  heads.remove(entity)
  dress.forget(entity.entityId)
  Manager.DeleteEntity(entity.entityId)
end

-- Sends the hero to the ground under a screen point, round the stone and the pond on the baked mesh.
function hero.walkTo(entity, camera, screenPoint)
  local floor = 1 << Layers.NameToLayer("Floor")
  local hit = Physics.Raycast(camera:ScreenPointToRay(screenPoint), 200, floor)
  if hit then entity:Move_NavMeshFind(hit.point.x, hit.point.y, hit.point.z) end
end

return hero
