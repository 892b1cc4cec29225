-- The scene, its world of entities, and the camera that follows the hero.
local hero, walkers, dress, heads = require "game.hero", require "game.walkers", require "game.dress", require "game.heads"
local Engine = Host.Engine
local Input = Engine.Input
local DEGREES_PER_PIXEL, TAP_PIXELS = 0.3, 12
local meadow = {}

-- The hero's skin exists only once it is dressed, so its shadow starts then.
local function castShadows(scene, figure)
  local shadows = Host.XProjShadow.scene
  shadows.centerTransform = figure
  shadows:SetLight(scene:FindObject(Engine.Light, "Sun"))
  for id, owner in ipairs { figure, scene:FindObject(Engine.Transform, "Stone") } do
    local renderers = owner:GetComponentsInChildren(Engine.Renderer)
    for i = 0, renderers.Count - 1 do shadows:AddCast(id, renderers[i], 2, owner, 1) end
  end
end

-- A drag that begins beside the interface turns the camera; one that hardly moves is a tap, and
-- sends the hero there.
local pressedAt, lastPointer
local function steer(camera, figure)
  if Input.GetMouseButtonDown(0) then
    local free = not Engine.EventSystem.current:IsPointerOverSceneObject()
    pressedAt, lastPointer = free and Input.mousePosition, free and Input.mousePosition
  elseif lastPointer and Input.GetMouseButton(0) then
    local moved = (Input.mousePosition - lastPointer) * DEGREES_PER_PIXEL
    camera:SimpleControll(moved.x, -moved.y, 0)
    lastPointer = Input.mousePosition
  end
  -- A tap may press and let go within one frame.
  if pressedAt and Input.GetMouseButtonUp(0) then
    if (Input.mousePosition - pressedAt).magnitude < TAP_PIXELS then
      local walker = walkers.at(camera.mcamera, Input.mousePosition)
      if walker then walkers.strike(walker) else hero.walkTo(figure, camera.mcamera, Input.mousePosition) end
    end
    pressedAt, lastPointer = nil, nil
  end
end

-- `onEntered` runs with the scene once it is up, `onLeft` once another scene takes its place.
function meadow.enter(onEntered, onLeft)
  function Host.XScene.onComplete(scene)
    -- The camera comes first: the world watches its view to tell which entities are seen.
    local camera = Host.MMOCamera.CreateCamera()
    Host.BigWorld.GMEntityManager.Initialize()
    Host.BigWorld.GMEntityManager.pauseCreate = false
    Host.BigWorld.PEffectManager.Initialize()  -- without it, world effects neither advance nor end
    dress.install()
    heads.install { Host.BigWorld.GMEntity.circleHeroType, walkers.type }
    local figure = hero.create("Wanderer")
    dress.when(figure, "figure_oc.overrideController", function() castShadows(scene, figure.transform) end)
    walkers.start()
    camera.Target = figure.transform
    camera.mcamera.cullingMask = ~(1 << Engine.Layers.NameToLayer("UI"))
    camera:SetControllValuesImmediately(17, 25, 9)
    -- The music's group outlives the scene: it is made on the first entry and found again on the next.
    local Audio = Host.AudioManager
    local music = Audio.GetGroup("Music") or Audio.AddGroup("Music", "Music", Host.XAudioRepCycleGroup)
    music:PlayAudio { "round.wav" }
    local timer = Host.TimerManager.AddFrame(function() steer(camera, figure) end, 1, -1)
    function Host.XScene.onDisable()
      Host.TimerManager.DelTimer(timer)
      walkers.stop()
      hero.remove(figure)
      if onLeft then onLeft() end
    end
    onEntered(scene)
  end
  Host.XScene.LoadScene("meadow.scene")
end

return meadow
