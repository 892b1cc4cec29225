-- Dressing an entity of the world once its skin is first made: the skeleton with body, face and hair
-- skins, and the controller that plays its clips. Every figure of the meadow is dressed here.
local BigWorld = Host.BigWorld
local Entity, XAvatar = BigWorld.GMEntity, BigWorld.XAvatar
local dress = { controllers = {}, onDressed = {} }

-- `controller` names the override controller that gives this entity its clips; `onDressed` runs once
-- the body is on, when its bones can be found.
function dress.when(entity, controller, onDressed)
  dress.controllers[entity.entityId], dress.onDressed[entity.entityId] = controller, onDressed
end

-- The world creates skins a few a frame, for the entities in view; each is dressed as it comes.
local function onCreate(id)
  local controller = dress.controllers[id]
  if not controller then return end
  local entity = BigWorld.GMEntityManager.GetEntity(id)
  entity:Skin_SetAvatarPart(XAvatar.bodyType, "figure_tpose.tpl", "figure_body.glb", "figure_face.glb",
    "figure_hair.glb", 255, nil, true)
  entity:Anim_SetAnimationController(controller, XAvatar.bodyType)
end

local function onPartChange(id, partType, attached)
  local done = dress.onDressed[id]
  if partType == XAvatar.bodyType and attached and done then done(BigWorld.GMEntityManager.GetEntity(id)) end
end

-- The manager forgets these when it is made again, so they are set once it is up.
function dress.install() Entity.onCreateEvent, Entity.onPartChangeEvent = onCreate, onPartChange end

-- An entity that is deleted is dressed no more.
function dress.forget(id) dress.controllers[id], dress.onDressed[id] = nil, nil end

return dress
