local E, XGUI = Host.Engine, Host.XGUI
local V3, Q = E.Vector3, E.Quaternion
Test.resize(400, 400)
E.SceneObject("Events"):AddComponent(E.EventSystem)
local gui = E.SceneObject("GUICamera"):AddComponent(E.Camera)
gui.sceneObject.tag, gui.clearFlags, gui.cullingMask, gui.depth = "GUICamera", E.CameraClearFlags.Nothing, 0, -10

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

-- The carousel's node fills the screen; its ring is a list of three items, each with a "root" to turn.
local screen = E.SceneObject.Instantiate(Test.content { ["carousel.tpl"] = { Canvas = {}, GraphicRaycaster = {}, children = {
  { name = "View", anchor = "stretch", size = 0, RawImage = {}, XTouchClick = {}, XTouchDrag = {},
    EquipBallRound = { rawImage = "." } },
  { name = "Ring", position = { 0, -150, 0 }, size = { 300, 100 }, XListView = { template = "Item" }, children = {
    { name = "Content", size = 0 },
    { name = "Item", size = { 100, 100 }, children = { { name = "root" } } },
  } },
} } }:Load("carousel"))
local ring = screen.transform:Find("View"):GetComponent(Host.EquipBallRound)
local list = screen.transform:Find("Ring"):GetComponent(XGUI.XListView)
list.dataCount = 3
local eye = E.SceneObject("eye")
eye.transform.position, eye.transform.eulerAngles = V3(0, 0, -10), V3(10, 20, 0)
eye:AddComponent(E.Camera).cullingMask = 0
ring:SetSceneCamera(eye.transform)
ring:SetEquipListView(list)
Test.frames(2)

case("SimpleControll turns the target angles, keeping the dividend's sign and the limits", function()
  for _, row in ipairs {
    { start = V3(0, 0, 0), x = 16, y = 0, angles = V3(0, -16, 0) },
    { start = V3(0, -350, 0), x = 20, y = 0, angles = V3(0, -10, 0) },
    { start = V3(0, 0, 0), x = 0, y = -30, angles = V3(30, 0, 0) },
    { start = V3(0, 0, 0), x = 100, y = 0, angles = V3(0, -45, 0), limit = -45 },
  } do
    ring.ZoomRotateYMin = row.limit or -360
    ring.RotateAngles = row.start
    ring:SimpleControll(row.x, row.y, 99)
    Test.near(ring.RotateAngles, row.angles)
    assert(ring.isTurnSmoothing)
  end
  ring.ZoomRotateYMin = -360
end)

case("a drag of 400 pixels right in one step turns the yaw by -16, and the ring follows", function()
  ring.RotateAngles = V3.zero
  list.transform.localRotation = Q.identity
  Test.drag(50, 200, 450, 200, 1)
  Test.near(ring.RotateAngles, V3(0, -16, 0), 0.01)
  Test.wait(function() return not ring.isTurnSmoothing end, 5)
  Test.near(list.transform.localEulerAngles.y, 344, 0.2)
end)

case("a vertical drag changes only the stored pitch", function()
  local before = list.transform.localRotation
  Test.drag(200, 100, 200, 140, 1)
  assert(ring.RotateAngles.x ~= 0, "no pitch was stored")
  Test.frames(30)
  assert(Q.Angle(list.transform.localRotation, before) < 0.2, "the ring tilted")
end)

case("with no smoothing the ring never turns and keeps turning", function()
  ring.TurnSmoothing = 0
  local before = list.transform.localRotation
  ring:SimpleControll(30, 0, 0)
  Test.frames(5)
  assert(ring.isTurnSmoothing and Q.Angle(list.transform.localRotation, before) < 1e-3)
  ring.TurnSmoothing = 5
end)

case("every shown item's root faces the camera", function()
  local shown = 0
  for _, item in pairs(list.listItems) do
    shown = shown + 1
    assert(Q.Angle(item.transform:Find("root").rotation, eye.transform.rotation) < 0.01)
  end
  assert(shown >= 1, "no item is shown")
end)

case("a tap casts through the scene camera and names what it hits", function()
  local target = E.SceneObject.CreatePrimitive(E.PrimitiveType.Cube)
  target.name = "Sword"
  if not target:GetComponent(E.BoxCollider) then target:AddComponent(E.BoxCollider) end
  target.transform.position = eye.transform:TransformPoint(V3(0, 0, 10))
  local tapped
  ring.onClick = function(transform) tapped = transform.name end
  Test.tap(200, 200)
  assert(tapped == "Sword", tostring(tapped))
  tapped = nil
  Test.tap(10, 10)
  assert(tapped == nil, "a tap beside it named " .. tostring(tapped))
  ring.onClick = nil
end)
