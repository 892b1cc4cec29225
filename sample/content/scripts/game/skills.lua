-- The skill button: a press plays a world effect on the hero, a crown of sparks that rides the head
-- bone for a while. The button rests until the effect has finished.
local Effects = Host.BigWorld.PEffectManager
local Engine = Host.Engine
-- A bone is named by its path below the body's root: only a direct child is found by name alone.
local EFFECT, BONE, RISE, SECONDS = "halo.tpl", "Hips/Spine/Spine1/Spine2/Neck/Head", 0.55, 1.5
local skills = { playing = nil, played = 0 }

local function rest(button, resting)
  button:GetComponent(Engine.Button).interactable = not resting
  button:Find("Label"):GetComponent(Engine.Text).text = resting and "Shining..." or "Shine"
end

-- `button` is the panel's skill button, `entity` the one the effect plays on.
function skills.bind(button, entity)
  -- The manager tells of every effect's end; this one only cares for its own.
  Effects.onEffectFinish = function(id)
    if id ~= skills.playing then return end
    skills.playing, skills.played = nil, skills.played + 1
    rest(button, false)
  end
  button:GetComponent(Engine.Button).onClick:Add(function()
    if skills.playing then return end
    local effect = Effects.PlayEffect(EFFECT, entity.entityId)
    -- A second press takes the first press's instance out of the cache, which keeps its bone and
    -- constraint, so the placement is set on every play.
    effect:SetBoneName(BONE)
    effect:Location_SetPosition(0, RISE, 0)  -- above the crown, clear of the hair
    effect:Location_SetConstraint(true, false, false)  -- follow the bone's position while the hero walks
    effect:DelayDestroy(SECONDS)
    skills.playing = effect.effectId
    rest(button, true)
  end)
  rest(button, false)
end

return skills
