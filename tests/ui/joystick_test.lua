local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local VirtualInput = E.VirtualInput
local heard = screen.recorder()

screen.install {
  ["gui/joystick.tpl"] = { anchor = "stretch", children = {
    { name = "Stick", size = 400, position = { 0, 200 }, Image = { color = "#00000001" }, XJoystick = {}, children = {
      { name = "Background", size = 200, Image = {}, children = {
        { name = "Pivot", size = 60, Image = { color = "#ff0000" } },
        { name = "RotateBg", size = 20, Image = { color = "#00ff00" } } } },
      { name = "FreeBackground", size = 10 } } },
    { name = "Jump", size = 100, position = { -200, -300 }, Image = {}, XJoystickButton = { AxisName = "Fire" } },
    { name = "Jump", size = 100, position = { 200, -300 }, Image = {}, XJoystickButton = {} },
  } },
}
local root = screen.open("joystick.tpl")
local stick = screen.find(root, "Stick", XGUI.XJoystick)
local knob = root.transform:Find("Stick/Background/Pivot")
local base = root.transform:Find("Stick/Background")
local indicator = root.transform:Find("Stick/Background/RotateBg").sceneObject

-- Holds the stick at a point of its own, in canvas units from its centre, and hands back the two axes.
local function hold(x, y)
  Test.press(screen.point(stick))
  Test.move(screen.point(stick, x, y))
  Test.frames(1)
  return VirtualInput.GetAxis("Horizontal"), VirtualInput.GetAxis("Vertical")
end

local function near(a, b) return math.abs(a - b) < 1e-3 end

do -- The knob follows a drag inside its range; the axes report the direction, or the share of the range.
  assert(VirtualInput.AxisExists("Horizontal") and VirtualInput.AxisExists("Vertical"))
  for _, case in ipairs {
    { name = "beyond the range", x = 150, y = 0, normalized = true, knob = 100, h = 100, v = 0 },
    { name = "share of the range", x = 150, y = 0, normalized = false, knob = 100, h = 1, v = 0 },
    { name = "half the range", x = 50, y = 0, normalized = false, knob = 50, h = 0.5, v = 0 },
    { name = "only sideways", x = 60, y = 80, normalized = false, knob = 60, h = 0.6, v = 0, axes = 1 },
    { name = "only upright", x = 60, y = 80, normalized = false, knob = 0, h = 0, v = 0.8, axes = 2 },
    { name = "clamped", x = -80, y = 0, normalized = false, knob = -80, h = 0, v = 0, dir = E.Vector2(0, 100) },
  } do
    stick.isNormalized, stick.axesToUse = case.normalized, case.axes or 0
    stick.joystickDir, stick.joystickDirH = case.dir ~= nil, case.dir or E.Vector2(0, 0)
    local h, v = hold(case.x, case.y)
    assert(near(h, case.h) and near(v, case.v), case.name .. ": axes " .. h .. ", " .. v)
    assert(near(knob.localPosition.x, case.knob), case.name .. ": knob at " .. tostring(knob.localPosition))
    assert(stick.isDown and indicator.activeSelf, case.name)
    Test.release()
    assert(VirtualInput.GetAxis("Horizontal") == 0 and VirtualInput.GetAxis("Vertical") == 0, case.name)
    assert(knob.localPosition == E.Vector3.zero and not stick.isDown and not indicator.activeSelf, case.name)
  end
  stick.isNormalized, stick.axesToUse, stick.joystickDir = true, 0, false
end

do -- The indicator points the knob's way, straight down too.
  for _, case in ipairs {
    { x = 0, y = 60, angle = 0 }, { x = 60, y = 0, angle = 270 }, { x = -60, y = 0, angle = 90 }, { x = 0, y = -60, angle = 180 },
  } do
    hold(case.x, case.y)
    Test.near(indicator.transform.eulerAngles.z, case.angle, 0.01)
    Test.release()
  end
end

do -- The base jumps to the press, and goes back on release; the stick fades while it is not held.
  stick.followDownPos = true
  stick:SetFreeBack()
  assert(root.transform:Find("Stick/FreeBackground").sceneObject.activeSelf)
  local start = base.localPosition
  Test.press(screen.point(stick, 100, 100))
  Test.frames(1)
  Test.near(base.localPosition, E.Vector3(100, 100, 0))
  Test.seconds(0.4)
  Test.near(knob:GetComponent(E.Image).canvasRenderer:GetAlpha(), 1)
  Test.release()
  Test.seconds(0.4)
  Test.near(base.localPosition, start)
  Test.near(knob:GetComponent(E.Image).canvasRenderer:GetAlpha(), 0.7)
  stick.followDownPos = false
end

do -- With a tap report a press waits: a short one taps, a long or dragged one does not, two quick ones double.
  stick.onSingleCall, stick.onDoubleCall, stick.onPointUp = heard:as("tap"), heard:as("double"), heard:as("up")
  for _, case in ipairs {
    { name = "short", seconds = 0.5, heard = "tap up" },
    { name = "long", seconds = 1.5, heard = "up" },
  } do
    Test.stall(1)
    Test.frames(1)
    Test.press(screen.point(stick, 50, 0))
    Test.seconds(case.seconds)
    assert(knob.localPosition == E.Vector3.zero, case.name)
    Test.release()
    assert(heard:take() == case.heard, case.name .. ": " .. heard:take())
  end
  Test.stall(1)
  Test.frames(1)
  hold(50, 0)
  assert(knob.localPosition.x > 0)
  Test.release()
  assert(heard:take() == "up")
  Test.stall(1)
  Test.frames(1)
  for _ = 1, 3 do
    Test.tap(screen.point(stick))
  end
  assert(heard:take() == "tap up tap double up tap up")
  stick.onSingleCall, stick.onPointUp = nil, nil
  Test.stall(1)
  Test.frames(1)
  Test.tap(screen.point(stick))
  Test.tap(screen.point(stick))
  assert(heard:take() == "")
  stick.onDoubleCall = nil
end

do -- No travel gives no movement; disabling takes the axes away, and enabling brings them back at rest.
  stick.MovementRange = 0
  local h, v = hold(50, 50)
  assert(h == 0 and v == 0)
  Test.release()
  stick.MovementRange = 100
  stick.enabled = false
  assert(not VirtualInput.AxisExists("Horizontal"))
  stick.enabled = true
  assert(VirtualInput.AxisExists("Horizontal") and VirtualInput.GetAxis("Horizontal") == 0)
  -- A stick without its knob, before its start or after it, also takes its axes away when disabled.
  stick.enabled = false
  for _, started in ipairs { false, true } do
    local bare = E.SceneObject("bare", screen.layer):AddComponent(XGUI.XJoystick)
    bare.horizontalAxisName, bare.verticalAxisName = "BareH", "BareV"
    bare.enabled = false
    bare.enabled = true
    assert(VirtualInput.AxisExists("BareH") and VirtualInput.AxisExists("BareV"))
    if started then Test.frames(1) end
    bare.enabled = false
    assert(not VirtualInput.AxisExists("BareH") and not VirtualInput.AxisExists("BareV"), "started: " .. tostring(started))
    E.Object.Destroy(bare.sceneObject)
  end
  stick.enabled = true
end

do -- Buttons of one name share one virtual button, pressed while either is held.
  local left, right = root.transform:GetChild(1), root.transform:GetChild(2)
  Test.press(screen.point(left))
  assert(VirtualInput.GetButton("Jump") and left:GetComponent(XGUI.XJoystickButton).ButtonName == "Jump")
  Test.release()
  assert(not VirtualInput.GetButton("Jump"))
  Test.press(screen.point(right))
  assert(VirtualInput.GetButton("Jump"))
  right.sceneObject:SetActive(false)
  assert(not VirtualInput.GetButton("Jump"))
  Test.release()
end
