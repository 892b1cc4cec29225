local E, props = Host.Engine, require "props"
local V, Linear = E.Vector3, 1

do -- The map camera.
  local map = E.SceneObject("map"):AddComponent(Host.peerlessBattleCamera)
  local camera = map:AddComponent(E.Camera)
  camera.enabled, camera.orthographic, camera.orthographicSize = false, true, 10
  camera.transform.position = V(0, 0, -10)
  map.targetCamera, map.MinPos, map.MaxPos = camera, E.Vector2(-3, -3), E.Vector2(3, 3)
  local castle, picked, sizes = props.box("castle", V(3, -1, 0)), {}, {}
  map.OnClickBackCall = function(object) picked[#picked + 1] = object.name end
  map.OnSizeChangeFunc = function(size) sizes[#sizes + 1] = size end

  Test.drag(680, 250, 480, 270)
  Test.near(camera.transform.position, V(3, -1, -10))
  assert(#picked == 0)
  Test.tap(480, 270)
  Test.tap(10, 10)
  assert(table.concat(picked) == "castle")

  Test.wheel(0, 0, 1)
  props.fingers("Began", 90)
  props.fingers("Moved", 100)
  props.fingers("Moved", 120)
  props.fingers("Ended", 120)
  assert(#sizes == 1)
  Test.near(sizes[1], 8.4)
  Test.near(camera.orthographicSize, 6.4)

  local label = E.SceneObject("label")
  map.sizeTriggerList, map.setActiveSceneObjects = { 20, 60 }, { castle, label }
  for _, case in ipairs { { 70, false, true, 20 }, { 70, false, false, 120 }, { 50, false, true, 20 }, { 9, true, true, 5 } } do
    camera.orthographicSize = case[1]
    Test.frames()
    assert(castle.activeSelf == case[2] and label.activeSelf == case[3] and map.curSizeTriggerPoint == case[4])
  end

  map:OrientationPosition(V(1, 2, 0), 1, 0, 0)
  Test.seconds(0.4)
  Test.near(camera.transform.position, V(2, 2, -10))
  props.destroy(map)
end

local Manager = Host.BigWorld.GMEntityManager
Manager.Initialize()
local hero = Manager.CreateEntity(1)
Manager.localEntity, Manager.localCircleEntity, Manager.heroEntity = hero, hero, hero
hero.transform.position = V(6, 0, -2)

do -- The card camera.
  local object = E.SceneObject("cards")
  local eye, home = object.transform, V(0, 0, -10)
  eye.position = home
  local card = object:AddComponent(Host.CardCamera)

  card:CardCam_pullIn(7, 1, 1, 1, 5)
  assert(card.entityId == 7 and card:GetGMEntity() == nil)
  card:CardCam_pullIn(1, 1, 1, 1, 5)
  assert(card:GetGMEntity().transform == hero.transform)
  Test.frames(15)
  Test.near(eye.position, V(1.5, 0, -8))
  Test.seconds(1)
  Test.near(eye.position, V(3, 0, -6))
  assert(card.entityId == -1)
  Test.seconds(2)
  Test.near(eye.position, home)

  card:CardCam_pullNearByEntityId(1, V.zero, 1, 2, true, Linear)
  Test.seconds(1.2)
  Test.near(eye.position, V(4.8, 0, -3.6))
  Test.near(eye.eulerAngles.y, 36.87, 0.01)
  card:CardCam_Reset(true, 1, 0, Linear)
  Test.seconds(1.2)
  Test.near(eye.position, home)
  Test.near(eye.forward, V.forward)

  local called = ""
  card:CardCam_MoveRotTo(V(1, 1, 1), V(0, 90, 0), true, 0.5, function() called = called .. "move" end, error)
  Test.seconds(1)
  assert(called == "move")
  card:CardCam_Reset(false, 0, 0, Linear)
  card:CardCam_pullNearByPos(home, 0, 3, true, Linear)
  Test.frames(3)
  Test.near(eye.position, home)
  assert(Test.logged("finite") == 0)
end

do -- The followers, and the spinner.
  local main = Host.MMOCamera.CreateCamera().mcamera
  local cut = E.SceneObject("cut"):AddComponent(Host.CameraCutSequences)
  assert(Host.CircleCamera.GetCaemra() == main)
  local circle = E.SceneObject("circle"):AddComponent(Host.CircleCamera)
  circle.CameraBg = E.SceneObject("backdrop").transform
  local spinner = E.SceneObject("coin"):AddComponent(Host.GameObjRotate)
  spinner.axis, spinner.rate = V.up, 900
  Test.frames(3)
  Test.near(spinner.transform.forward, V.right)
  Test.near(cut.transform.position, V(0, 1.45, 0))
  Test.near(Host.CircleCamera.GetCaemra().transform.position, V(6, 50, -2))
  Test.near(circle.Target.position, V(6, 0, -2))
end
