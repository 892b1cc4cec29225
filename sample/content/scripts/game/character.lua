-- The character screen: the hero dressed on an interface stage, whose animation queue plays a short
-- routine when it opens and again on "Attack".
local templates = require "game.templates"
local Engine, XGUIAvatar = Host.Engine, Host.XGUI.XGUIAvatar
local ROUTINE, BODY = "hero|attack|idle", 1  -- the clips hero_attack and hero_idle; the body's tag
local character = {}

local function hero()
  local info = XGUIAvatar.AvatarPartInfo()
  info.partType, info.sklAssetName = XGUIAvatar.bodyType, "figure_tpose.tpl"
  info.meshAssetName, info.faceAssetName, info.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
  info.animatorController = "figure_hero_oc.overrideController"
  return info
end

function character.open()
  local view = templates.create("character.tpl")
  -- Stages are pooled: one got here goes back when the screen closes.
  local stage = XGUIAvatar.Get()
  stage.rawImage = view:Find("Sheet/Portrait"):GetComponent(Engine.RawImage)
  stage.onPartLoadDone = function() stage:Anim_PlayQueue(ROUTINE, BODY, false) end
  local function dress()
    stage:SetAvatarInfo(hero(), "")
    stage.cameraActive = true
  end
  stage.onSceneLoadFinish = dress
  stage.sceneAssetName = "stage_portrait.tpl"
  -- A pooled stage may have its scene at once.
  if stage.isSceneLoadComplete then dress() end
  local function click(name, action) view:Find("Sheet/" .. name):GetComponent(Engine.Button).onClick:Add(action) end
  click("Attack", function() stage:Anim_PlayQueue(ROUTINE, BODY, false) end)
  click("Close", function()
    XGUIAvatar.Release(stage)
    Engine.Object.Destroy(view.sceneObject)
  end)
  character.stage = stage
  return view
end

return character
