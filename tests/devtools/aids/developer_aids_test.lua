-- The developer aids as the tool scripts use them.
local E = Host.Engine
local KeyCode, Vector3 = E.KeyCode, E.Vector3
local InputAuxiliary = Host.InputAuxiliary
Test.resize(1280, 720)
E.SceneObject("Events"):AddComponent(E.EventSystem)

-- AIDS_SCREENSHOTS names a folder for pictures of the panels.
local function shoot(name)
  local folder = os.getenv("AIDS_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

-- Presses and releases a key, with the left Control key held around both when asked.
local function press(key, control)
  if control then E.Input.InjectKey(KeyCode.LeftControl, true) end
  E.Input.InjectKey(key, true)
  Test.frames()
  E.Input.InjectKey(key, false)
  Test.frames()
  if control then E.Input.InjectKey(KeyCode.LeftControl, false) end
  Test.frames()
end

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  assert(ok, name .. ": " .. tostring(message))
end

case("shortcuts fire on release, the Control ones only with Control", function()
  local ran = {}
  local function note(tag) return function() ran[#ran + 1] = tag end end
  InputAuxiliary.RegisterKey(KeyCode.F5, note("first"))
  InputAuxiliary.RegisterKey(KeyCode.F5, note("second"))
  InputAuxiliary.RegisterKey(KeyCode.F7, note("plain F7"))
  InputAuxiliary.RegisterCtrlKey(KeyCode.F7, note("control F7"))
  assert(E.SceneObject.Find("InputAuxiliary"), "the first registration makes its object")
  for _, code in ipairs { -1, 100000 } do
    local ok, message = pcall(InputAuxiliary.RegisterKey, code, note("never"))
    assert(not ok and tostring(message):find("is no key code", 1, true), tostring(message))
  end

  for _, row in ipairs {
    { key = KeyCode.F5, ran = "first second" },
    { key = KeyCode.F5, control = true, ran = "" },
    { key = KeyCode.F7, ran = "plain F7" },
    { key = KeyCode.F7, control = true, ran = "control F7" },
  } do
    ran = {}
    press(row.key, row.control)
    assert(table.concat(ran, " ") == row.ran, ("%d/%s ran '%s'"):format(row.key, tostring(row.control), table.concat(ran, " ")))
  end

  ran = {}
  E.Input.InjectKey(KeyCode.F5, true)
  Test.frames(2)
  assert(#ran == 0, "pressing alone does nothing")
  E.Input.InjectKey(KeyCode.F5, false)
  Test.frames()
end)

case("an action may register keys and clear the maps while they are walked", function()
  local count = 0
  InputAuxiliary.RegisterKey(KeyCode.F9, function()
    count = count + 1
    InputAuxiliary.RegisterKey(KeyCode.F10, function() end)
    E.SceneObject.Find("InputAuxiliary"):GetComponent(InputAuxiliary):OnDestroy()
  end)
  press(KeyCode.F9)
  assert(count == 1)
  press(KeyCode.F9)
  assert(count == 1, "the clean-up dropped the registration")
end)

case("a failing action ends the frame's pass and keeps the registrations", function()
  local later = 0
  InputAuxiliary.RegisterKey(KeyCode.F11, function() error("shortcut broke") end)
  InputAuxiliary.RegisterKey(KeyCode.F12, function() later = later + 1 end)
  E.Input.InjectKey(KeyCode.F11, true)
  E.Input.InjectKey(KeyCode.F12, true)
  Test.frames()
  E.Input.InjectKey(KeyCode.F11, false)
  E.Input.InjectKey(KeyCode.F12, false)
  Test.frames()
  assert(later == 0, "the key after the failure waits")
  assert(Test.logged("shortcut broke") == 1, "the failure is logged once")
  press(KeyCode.F12)
  assert(later == 1, "registrations stay")
end)

case("destroying the component empties both maps and the next registration remakes it", function()
  local fired = 0
  InputAuxiliary.RegisterKey(KeyCode.F6, function() fired = fired + 1 end)
  InputAuxiliary.RegisterCtrlKey(KeyCode.F6, function() fired = fired + 1 end)
  E.Object.Destroy(E.SceneObject.Find("InputAuxiliary"))
  Test.frames()
  assert(not E.SceneObject.Find("InputAuxiliary"))
  InputAuxiliary.RegisterKey(KeyCode.F8, function() end)
  Test.frames()
  assert(E.SceneObject.Find("InputAuxiliary"), "made again")
  press(KeyCode.F6)
  press(KeyCode.F6, true)
  assert(fired == 0, "old registrations are gone")
end)

case("the distance probe reads bearing and distance", function()
  local probe = E.SceneObject("probe")
  local helper = probe:AddComponent(Host.DistanceHelper)
  local target = E.SceneObject("target")
  helper.target = target.transform
  for _, row in ipairs {
    { at = Vector3(0, 0, 4), angle = 0, distance = 4 },
    { at = Vector3(3, 0, 0), angle = 90, distance = 3 },
    { at = Vector3(0, 0, -2), angle = 180, distance = 2 },
    { at = Vector3(-5, 0, 0), angle = 270, distance = 5 },
  } do
    target.transform.position = row.at
    Test.frames()
    Test.near(helper.angle, row.angle, 1e-2)
    Test.near(helper.distance, row.distance)
    Test.near(helper.vec, row.at / row.distance)
    Test.near(helper.validate, row.at, 1e-3)
    Test.near(helper.validate2, row.at, 1e-3)
  end
  probe.transform.eulerAngles = Vector3(0, 90, 0)  -- now facing +x
  target.transform.position = Vector3(3, 0, 0)
  Test.frames()
  Test.near(helper.angle, 0, 1e-2)
  Test.near(helper.validate2, Vector3(3, 0, 0), 1e-3)
  helper.target = nil
  target.transform.position = Vector3(0, 0, 9)
  Test.frames()
  Test.near(helper.distance, 3)
end)

case("the panorama sphere follows the eye", function()
  local sphere = E.SceneObject("sphere")
  local pano = sphere:AddComponent(Host.StereoPanorama)
  Test.frames()
  assert(pano.mappingSphere == sphere)
  Test.near(sphere.transform.position, Vector3(0, 0, 0))
  local eye = E.SceneObject("eye")
  eye.transform.position = Vector3(1, 2, 3)
  pano.eyeCamera = eye
  Test.frames()
  Test.near(sphere.transform.position, Vector3(1, 2, 3))
end)

case("the hierarchy panel lists the scene and closes by its button", function()
  local panel = E.SceneObject.Instantiate(E.Resources.Load("RuntimeHierarchyRoot"))
  panel:MakePersistent()
  local name = panel.name
  assert(E.SceneObject.Find(name))
  E.SceneObject("MarkerForTheTree")
  Test.frames(70)
  local root = panel:GetComponent(Host.RuntimeHierarchyRoot)
  assert(root.m_CloseButton and root.m_CloseButton.sceneObject.name == "Button_close")
  local tree = panel.transform:Find("Scroll/Content"):GetComponent(E.TextGraphic).text
  assert(tree:find("MarkerForTheTree", 1, true) and tree:find("RuntimeHierarchyRoot", 1, true), tree)
  shoot("hierarchy_panel")
  -- The close button stands at (484..532, 310 up from the middle) in a 1280x720 layout.
  Test.tap(20 + 484 + 24, 360 + 310)
  Test.frames()
  assert(not E.SceneObject.Find(name), "the panel is gone")
end)

case("the pointer inspector draws only while Control or a touch is down", function()
  local helper = E.SceneObject("inspector"):AddComponent(Host.SelectedObjectHelper)
  Test.frames(2)
  assert(E.GUI.drawnCount == 0, "drew " .. E.GUI.drawnCount)
  local canvas = E.SceneObject("canvas")
  canvas:AddComponent(E.Canvas)
  canvas:AddComponent(E.GraphicRaycaster)
  local box = E.SceneObject("Box", canvas.transform)
  box:AddComponent(E.Image)
  box.transform.sizeDelta = E.Vector2(300, 300)
  E.Input.InjectKey(KeyCode.LeftControl, true)
  Test.tap(640, 360, 1)
  Test.frames()
  assert(helper.m_RaycastResult.Count >= 1 and helper.m_RaycastResult[0].sceneObject == box)
  assert(E.GUI.drawnCount > 0, "the hits are listed")
  shoot("pointer_inspector")
  E.Input.InjectKey(KeyCode.LeftControl, false)
  Test.frames(2)
  assert(E.GUI.drawnCount == 0)
  Test.tap(640, 360)
  Test.frames(2)
  assert(E.GUI.drawnCount == 0, "a left click is no finger")
  Test.touch(1, E.TouchPhase.Began, 640, 360)
  Test.frames(2)
  assert(E.GUI.drawnCount > 0, "a finger shows the list")
  Test.touch(1, E.TouchPhase.Ended, 640, 360)
  Test.frames(3)
  assert(E.GUI.drawnCount == 0)
end)
