local E, props = Host.Engine, require "props"
local V = E.Vector3

local function camera(name, parent)
  local eye = E.SceneObject(name, parent):AddComponent(E.Camera)
  eye.enabled = false
  eye.transform.position = V(0, 0, -10)
  return eye
end

do -- Click rays fire on release on a desktop, and while the finger moves on a phone.
  local eye, statue, hits = camera("eye"), props.box("statue", V.zero), {}
  for _, class in ipairs { "CreateRoleClickRay", "ClickRayCaster" } do
    local ray = eye:AddComponent(Host[class])
    ray:SetCamera(eye)
    ray.onHitNameLua:Add(function(name) hits[class] = (hits[class] or "") .. name:sub(1, 1) end)
  end
  Test.tap(10, 10)
  Test.tap(480, 270)
  assert(hits.CreateRoleClickRay == "s" and hits.ClickRayCaster == "s")
  E.Device.platform = E.Platform.Android
  for step, phase in ipairs { "Began", "Moved", "Moved", "Ended" } do Test.touch(0, E.TouchPhase[phase], 480 + step, 270) end
  assert(hits.CreateRoleClickRay == "ssss" and hits.ClickRayCaster == "ss")
  props.destroy(eye)
end

do -- The town camera pans only when allowed, is pushed back from its edge, and zooms under a pinch.
  local town = E.SceneObject("town").transform
  local eye = camera("eye", town)
  eye.transform.position = V(400, 0, -10)
  local touch = eye:AddComponent(Host.TouchCamera)
  Test.drag(100, 100, 200, 100)
  Test.seconds(1.5)
  Test.near(eye.transform.position.x, 400)

  touch.targetChild, touch.switchPos = E.SceneObject("backdrop"):AddComponent(E.RectTransform), 2
  touch.target.position = V(400, 0, 0)
  Test.press(100, 100)
  touch:moveScreenToLua(E.Vector2.zero)
  Test.move(150, 100)
  Test.near(eye.transform.position.x, 395)
  Test.near(touch.targetChild.anchoredPosition.x, 137)
  Test.move(900, 100)
  Test.near(eye.transform.position.x, 386)
  Test.release()
  Test.near(eye.transform.position.x, 386.5)
  Test.seconds(1.5)
  assert(eye.transform.position.x > 389 and eye.transform.position.x < 391 and not touch.isCanDrawByTouch)

  touch.target.position = eye.transform.position + V(0, 0, 100)
  touch.isCanDrawByTouch = true
  props.fingers("Began", 90)
  props.fingers("Moved", 100)
  props.fingers("Moved", 190)
  Test.near(eye.transform.position.z, -10 + 30 * 2 / 30)
  props.fingers("Ended", 190)

  local folder = town
  for name in ("architecture Canvas Viewport inn"):gmatch("%S+") do folder = E.SceneObject(name, folder).transform end
  folder:AddComponent(E.RectTransform)
  for _ = 1, 2 do
    touch:ShowTitle("inn", V(480, 540, 0), eye)
    touch:ShowTitle("mill", V(480, 540, 0), eye)
  end
  local titles = town:Find("TitleCanvas")
  assert(titles.childCount == 1 and not folder.sceneObject.activeSelf and Test.logged("Viewport/mill") == 1)
  Test.near(titles:GetChild(0).anchoredPosition3D, V(0, 640, 0), 0.5)
  props.destroy(town)
end

do -- Over the interface a pinch counts only for the component that watches the selected object.
  local events = E.SceneObject("events"):AddComponent(E.EventSystem)
  local screen = E.SceneObject("screen")
  screen:AddComponent(E.Canvas)
  screen:AddComponent(E.GraphicRaycaster)
  local picture = E.SceneObject("picture", screen.transform)
  picture:AddComponent(E.Image)
  picture.transform.sizeDelta = E.Vector2(600, 400)
  local steps = {}
  screen:AddComponent(Host.MultipleFingerScaleTouch).onPinch = function(step) assert(math.abs(step) == 1) end
  screen:AddComponent(Host.MultipleFingerScaleTouchNew):InitByRoot(function(step)
    steps[#steps + 1] = ("%.2f"):format(step)
  end, screen)

  Test.wheel(480, 270, 1)
  props.fingers("Began", 200)
  events:SetSelectedSceneObject(picture)
  props.fingers("Moved", 210)
  props.fingers("Moved", 110)
  Test.frames()
  props.fingers("Ended", 110)
  Test.wheel(480, 270, -1)
  Test.wheel(480, 270, 1)
  assert(table.concat(steps, " ") == "0.30 0.30 0.30 0.25 -0.25", table.concat(steps, " "))
  assert(Test.logged("assertion failed") == 0)

  -- With nothing selected, the wheel's first notch selects what is under the mouse, without a click.
  picture:AddComponent(E.Button).onClick:Add(function() steps[#steps + 1] = "click" end)
  events:SetSelectedSceneObject(nil)
  steps = {}
  Test.wheel(480, 270, 1)
  assert(#steps == 0 and events.currentSelectedSceneObject == picture)
  Test.wheel(480, 270, 1)
  assert(table.concat(steps, " ") == "-0.25")
end
