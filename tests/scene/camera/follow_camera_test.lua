local E, props = Host.Engine, require "props"
local V = E.Vector3
Test.resize(960, 540)

local function rig(configure)
  local camera, hero = Host.MMOCamera.CreateCamera(), E.SceneObject("hero").transform
  camera.mcamera.enabled = false
  camera.Target = hero
  if configure then configure(camera, hero) end
  return camera, hero
end

for _, case in ipairs { -- the wanted pitch, yaw and distance after each kind of input
  { function(c) c:SetControllValues(30, 100, 50) end, V(73, 30, 10) },
  { function(c) c:SetControllValuesImmediately(30, 100, 50) end, V(30, 100, 10) },
  { function(c) c:SetControllValues(-390, 0, 5) end, V(0, -30, 5) },
  { function(c) c:SetControllValues(0, 70, 5) c:SimpleControll(V(15, 10, -100)) end, V(73, 15, 1) },
  { function(c) c:SetControllValues(0, 0, 5) c.ControlType = 4 c:SimpleControll(9, 9, 2) end, V(0, 0, 7) },
} do
  local camera = rig(case[1])
  Test.near(camera.RotateAngles, case[2])
  props.destroy(camera)
end

do -- It follows, turns under a drag, and zooms under the wheel and a pinch.
  local camera, hero = rig(function(c) c:SetControllValues(0, 30, 4) end)
  local eye = camera.mcamera.transform
  hero.position = V(10, 0, 5)
  Test.seconds(4)
  Test.near(eye.position, V(10, 1.45 + 2, 5 - 3.464), 0.01)

  Test.press(100, 100)
  for x = 130, 190, 30 do
    Test.move(x, 100)
    camera:SimpleControll(E.Input.GetTouch(0).deltaPosition.x, 0, 0)
  end
  Test.release()
  Test.seconds(3)
  Test.near(eye.position, V(10 - 3.464, 3.45, 5), 0.01)

  Host.XUtility.ToLuaGetOrAddComp(camera.sceneObject, "MultipleFingerScaleTouch").onPinch = function(step)
    camera:SimpleControllZ(-step)
  end
  Test.wheel(0, 0, -1)
  Test.near(camera.RotateAngles.z, 5)
  Test.frames(5)
  props.fingers("Began", 100)
  props.fingers("Moved", 300)
  props.fingers("Ended", 300)
  Test.seconds(4)
  Test.near(camera.currentDist, 3, 0.01)

  camera:SetFollowSmooth(3, 0, false)
  Test.frames()
  hero.position = V(20, 0, 5)
  Test.frames()
  Test.near(camera.transform.position.x, 11)
  hero.position = V(71, 0, 5)
  Test.frames()
  Test.near(camera.transform.position.x, 71)

  camera:SetFollowSmooth(0, 0, false)
  Test.frames()
  camera:SetTweenFollow(1, E.AnimationCurve.Linear(0, 0, 1, 1))
  hero.position = V(81, 0, 5)
  camera:SetPivot(0, 3, 0, true, 0.2)
  camera:ControllFieldOfView(30, 20, true)
  Test.frames(15)
  Test.near(eye.parent.position, V(76, 3, 5))
  Test.near(camera.mcamera.fieldOfView, 50)
  camera:StartCurveMove(1, 1)
  Test.seconds(1)
  Test.near(camera.transform.position.x, 76)
  props.destroy(camera)
end

-- Tail-follow takes the short way round, and only while the target runs.
for _, case in ipairs { { 0, 120, 10 }, { 10, 250, 0 }, { 300, 60, -50 }, { 200, 90, 190 } } do
  local from, heading, afterFiveFrames = table.unpack(case)
  local camera, hero = rig(function(c, target)
    c.TailFollow, c.DelayTime, c.TailFollowRotateSpeed = true, 0, 60
    c:SetControllValuesImmediately(0, from, 5)
    target.eulerAngles = V(0, heading, 0)
  end)
  local function run(frames)
    for _ = 1, frames do
      hero:Translate(V(0, 0, 0.2))
      Test.frames()
    end
  end
  Test.frames(10)
  Test.near(camera.RotateAngles.y, from)
  run(5)
  Test.near(camera.RotateAngles.y, afterFiveFrames)
  run(150)
  Test.near(camera.transform.forward, hero.forward, 0.01)
  props.destroy(camera)
end

do -- A swing tells the water where the camera looks; a lock holds its angles against input, then ends.
  local water = E.SceneObject("water")
  local surface, block = water:AddComponent(E.MeshRenderer), E.MaterialPropertyBlock()
  water:AddComponent(Host.WaterSpecular)
  local camera, hero = rig(function(c, target)
    c.TailFollow, c.DelayTime, c.TailFollowRotateSpeed = true, 0, 60
    c:SetControllValuesImmediately(30, 0, 5)
    target.eulerAngles = V(0, 120, 0)
  end)
  camera.mcamera.enabled = true
  Test.frames()
  hero:Translate(V(0, 0, 0.2))
  Test.frames()
  camera.mcamera.enabled = false
  surface:GetPropertyBlock(block)
  Test.near(block:GetVector("_speculardor").y, -0.5)

  camera.isLockCamera = 0.5
  camera:SimpleControll(40, 10, 0)
  Test.frames()
  Test.near(camera.RotateAngles, V(30, 2, 5))
  Test.seconds(0.6)
  camera:SimpleControll(40, 10, 0)
  Test.frames()
  Test.near(camera.RotateAngles, V(40, 42, 5))
  assert(camera.isLockCamera == 0)
  props.destroy(camera)
  props.destroy(surface)
end

do -- A steady turn takes 1 / TurnSmoothing seconds.
  local camera = rig(function(c) c.IsUniformVelocity = true c:SetControllValues(90, 0, 5) end)
  Test.frames(3)
  Test.near(camera.transform.eulerAngles.y, 45, 0.01)
  Test.frames(3)
  assert(not camera.IsUniformVelocity)
  props.destroy(camera)
end

do -- The attack target turns it and widens the view; a low pitch pulls it in, from a latched distance.
  local camera = rig(function(c)
    c:SetControllValues(0, 70, 6)
    c.AttackTarget = E.SceneObject("enemy").transform
    c.AttackTarget.position = V(-9, 0, 0)
    c.AutoLookAttackTarget, c.AutoOptimizeAttackTargetView = true, true
  end)
  Test.seconds(5)
  Test.near(camera.transform.forward, V(-1, 0, 0), 0.01)
  Test.near(camera.currentDist, 7.6, 0.01)
  Test.near(camera.mcamera:WorldToViewportPoint(V(-9, 1, 0)).y, 1, 0.15)

  camera.AttackTarget, camera.EnabledAngleZoom = nil, true
  camera:SetControllValues(0, 12.5, 8)
  Test.frames(5)
  camera:SetControllValues(0, 12.5, 2)
  Test.seconds(5)
  Test.near(camera.currentDist, 4, 0.01)
  props.destroy(camera)
end

do -- Obstacles are recorded once and move nothing, also when the sphere starts inside one.
  local wall, player = props.box("wall", V(0, 1.45, -2.5)), props.box("player", V(0, 1.45, -4))
  player.tag = "Player"
  local camera = rig(function(c) c:SetControllValues(0, 0, 8) end)
  Test.seconds(4)
  assert(camera.m_activeObjects.Count == 1 and camera.m_activeObjects[1] == wall)
  Test.near(camera.currentDist, 8, 0.01)
  props.destroy(camera)
end

do -- The player is hidden while the camera is inside it.
  Test.install { ["fx/body.tpl"] = { MeshRenderer = { sharedMesh = "Cube" } } }
  local Manager = Host.BigWorld.GMEntityManager
  Manager.Initialize()
  local player = Manager.CreateEntity(1)
  Manager.localEntity = player
  local CullingAndBudget = 3
  player:SetVisible(CullingAndBudget, true)
  player:Skin_CreateAvatar(true)
  player:Skin_SetAvatarPart(0, "body.tpl", nil, nil, nil, 0, nil, true)
  Test.wait(function() return player:Utility_IsPartExist(0, true) end)
  local camera = rig(function(c) c.ZoomRangeMin, c.ZoomTime = 0, 0 end)
  Test.frames()
  assert(not player:Utility_IsPartVisible(0, true))
  camera:SetControllValues(0, 0, 3)
  Test.frames(2)
  assert(player:Utility_IsPartVisible(0, true))
  props.destroy(camera)
  Manager.localEntity = nil
  Manager.DeleteEntity(player.entityId)
end

do -- Near water it tilts away from the surface, and reports going under and coming out.
  props.box("lake", V(0, -0.5, 0), "WaterSurface").transform.localScale = V(100, 1, 100)
  local camera, hero = rig(function(c) c.ZoomTime = 0 c:SetControllValuesImmediately(0, 0, 2) end)
  local water, changes = camera.mcamera:AddComponent(Host.CameraHitWater), {}
  water.onChange = function(under) changes[#changes + 1] = tostring(under) end
  Test.frames(3)
  assert(camera.RotateAngles.x > 0)
  water.isloading = true
  camera:SetControllValuesImmediately(0, 0, 2)
  for _, case in ipairs { { -0.4, "" }, { -0.6, "true" }, { 0.9, "true" }, { 1.1, "true false" } } do
    hero.position = V(0, case[1] - 1.45, 0)
    Test.frames(2)
    assert(table.concat(changes, " ") == case[2])
  end
  props.destroy(camera)
end

do -- The orbit swings the pitch between 5 and 43.
  local camera = rig()
  camera:AddComponent(Host.MMOCameraRotate).m_YSpeed = 100
  Test.frames(10)
  local low, high = 90, -90
  for _ = 1, 120 do
    Test.frames()
    low, high = math.min(low, camera.RotateAngles.x), math.max(high, camera.RotateAngles.x)
  end
  Test.near(low, 5, 1.5)
  Test.near(high, 43, 1.5)
  props.destroy(camera)
end

do -- A broken rig is reported once.
  local camera = E.SceneObject("bare"):AddComponent(Host.MMOCamera)
  camera:SetTweenFollow(1)
  camera.Target = E.SceneObject("hero").transform
  camera:SetControllValuesImmediately(1, 2, 3)
  Test.frames(3)
  assert(Test.logged("has no camera") == 1 and Test.logged("there is no target") == 1)
end

do -- The main camera is looked for again once its object is inactive; Mali chips lose multisampling.
  local first, second = Host.MMOCamera.CreateCamera(), Host.MMOCamera.CreateCamera()
  assert(Host.XCamera.mainCamera == first.mcamera)
  first.sceneObject:SetActive(false)
  assert(Host.XCamera.mainCameraTransform == second.mcamera.transform and Host.XCamera.guiCamera == nil)
  E.Device.graphicsDeviceName = "Mali-G52"
  Host.XCamera.Initialize()
  Test.frames()
  assert(not second.mcamera.allowMSAA and first.mcamera.allowMSAA)
end
