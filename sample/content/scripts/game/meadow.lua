-- The scene, a figure who walks round the stone, and the camera that follows.
local Engine = Host.Engine
local Manager, Entity = Host.BigWorld.GMEntityManager, Host.BigWorld.GMEntity
local Input, Vector3 = Engine.Input, Engine.Vector3
local PATH_RADIUS, RADIANS_PER_SECOND, DEGREES_PER_PIXEL = 3.9, 0.3, 0.3
local meadow = {}

local function castShadows(scene, hero)
  local shadows = Host.XProjShadow.scene
  shadows.centerTransform = hero
  shadows:SetLight(scene:FindObject(Engine.Light, "Sun"))
  for id, owner in ipairs { hero, scene:FindObject(Engine.Transform, "Stone") } do
    local renderers = owner:GetComponentsInChildren(Engine.MeshRenderer)
    for i = 0, renderers.Count - 1 do shadows:AddCast(id, renderers[i], 2, owner, 1) end
  end
end

local function walk(hero, time)
  local angle = time * RADIANS_PER_SECOND + 1
  local bounce = 0.07 + 0.07 * math.abs(math.sin(time * 6))
  hero:SetPosition(PATH_RADIUS * math.sin(angle), bounce, PATH_RADIUS * math.cos(angle))
  hero:SetEulerAngles(0, math.deg(angle) + 90, 0)
end

-- The wanderer is an entity of the world, dressed once it is first seen.
local function createHero(scene)
  Manager.Initialize()
  Manager.pauseCreate = false
  local hero = Manager.CreateEntity(Entity.palyerType)
  Manager.localEntity, Manager.heroEntity = hero, hero
  Entity.onCreateEvent = function(id)
    if id == hero.entityId then hero:Skin_SetAvatarPart(0, "wanderer.tpl", nil, nil, nil, 0, nil, true) end
  end
  Entity.onPartChangeEvent = function(id, partType, attached)
    if id == hero.entityId and partType == 0 and attached then castShadows(scene, hero.transform) end
  end
  return hero
end

-- Only a drag that begins beside the panel turns the camera.
local lastPointer
local function steer(camera)
  if Input.GetMouseButtonDown(0) then
    lastPointer = not Engine.EventSystem.current:IsPointerOverSceneObject() and Input.mousePosition
  elseif lastPointer and Input.GetMouseButton(0) then
    local moved = (Input.mousePosition - lastPointer) * DEGREES_PER_PIXEL
    camera:SimpleControll(moved.x, -moved.y, 0)
    lastPointer = Input.mousePosition
  end
end

function meadow.enter(onEntered)
  function Host.XScene.onComplete(scene)
    -- The camera comes first: the world watches its view to tell which entities are seen.
    local camera = Host.MMOCamera.CreateCamera()
    local hero = createHero(scene)
    local start = Engine.Time.time
    walk(hero, 0)
    camera.Target = hero.transform
    camera.mcamera.cullingMask = ~(1 << Engine.Layers.NameToLayer("UI"))
    camera:SetControllValuesImmediately(17, 25, 9)
    Host.AudioManager.AddGroup("Music", "Music", Host.XAudioRepCycleGroup):PlayAudio { "round.wav" }
    local timer = Host.TimerManager.AddFrame(function()
      walk(hero, Engine.Time.time - start)
      steer(camera)
    end, 1, -1)
    function Host.XScene.onDisable() Host.TimerManager.DelTimer(timer) end
    onEntered(scene)
  end
  Host.XScene.LoadScene("meadow.scene")
end

return meadow
