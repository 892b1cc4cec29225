-- Head displays: a name and a bar over each figure, and the numbers that rise from a hit.
local templates = require "game.templates"
local Engine, BigWorld = Host.Engine, Host.BigWorld
local Manager, Define, HUD = BigWorld.GMEntityManager, BigWorld.GMEntityDefine, BigWorld.EntityHUDObject
local HEAD, DAMAGE = 0, 0  -- the display type of a head, and the number group of damage
local SHOWN_AT_ONCE = 4    -- for each entity type: the nearest are shown, the rest wait their turn
-- `shown` holds, by display id, the entity and its name; `height` is where a display stands above
-- an entity's feet, clear of the head and of the crown of sparks the skill button puts over it.
local heads = { shown = {}, height = 2.6 }

-- The displays are placed on the screen through the interface camera, the one tagged "GUICamera",
-- so their canvas is drawn by that same camera.
local function interfaceCamera()
  local gui = Engine.SceneObject.FindWithTag("GUICamera")
  return gui and gui:GetComponent(Engine.Camera)
end

-- The displays load their templates by name and fill in their nodes when each is done.
function heads.install(entityTypes)
  local canvas = templates.create("heads.tpl")
  canvas:GetComponent(Engine.Canvas).worldCamera = interfaceCamera()
  Manager.headHudContainer, HUD.use2DLayer = canvas, true
  for _, type in ipairs(entityTypes) do Define.SetEntityHUDTypeVisibleNum(type, SHOWN_AT_ONCE) end
  Manager.HUDFloat_Initialize(canvas, "head_numbers.tpl")
  Manager.onHUDCompleteEvent = function(guid)
    local shown = heads.shown[guid]
    local hud = shown and Manager.HUD_GetHeadHUDObject(HEAD, shown.entity.entityId)
    if hud then hud.viewTransform:Find("label"):GetComponent(Host.XGUI.XRichText).text = shown.name end
  end
end

function heads.add(entity, name)
  -- The figure has no bone for it, so the display stands over the entity's root, raised by this offset.
  local hud = Manager.HUD_CreateHeadHUDObject(HEAD, entity.entityId, "head.tpl", -1, nil)
  hud:SetTargetNullOffset(0, heads.height, 0)
  heads.shown[hud.guid] = { entity = entity, name = name }
  return hud
end

-- An entity that leaves the world takes its display along, which gives its template back.
function heads.remove(entity)
  local hud = Manager.HUD_GetHeadHUDObject(HEAD, entity.entityId)
  if not hud then return end
  heads.shown[hud.guid] = nil
  Manager.HUD_RemoveHeadHUDObject(HEAD, entity.entityId)
end

-- A hit: the number rises from the figure and its bar drops, the lost part trailing after.
function heads.hit(entity, damage, share)
  Manager.HUDFloat_Create(DAMAGE, tostring(damage), entity.entityId, 1, 1, 0, 0, "", nil)
  Manager.HUD_GetHeadHUDObject(HEAD, entity.entityId):SethpBarValue(share, true)
end

return heads
