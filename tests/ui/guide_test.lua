local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color
local heard = screen.recorder()

-- The overlay's hole lies round the pixel (180, 480): the Target button, at canvas (0, 320) from the centre.
screen.install {
  ["gui/guide.tpl"] = { anchor = "stretch", children = {
    { name = "Back", size = { 200, 100 }, position = { 0, 320 }, Image = { color = "#0000ff" }, XButton = {}, XVoiceClickDown = {} },
    { name = "Target", size = { 200, 100 }, position = { 0, 320 }, Image = { color = "#00ff00" }, XButton = {},
      XButtonScaleTween = {}, XVoiceClickDown = {} },
    { name = "Switch", size = { 200, 100 }, position = { 0, 100 }, Image = {}, XToggle = {} },
    { name = "Touch", size = 100, position = { 250, 100 }, Image = {}, XTouchClick = {} },
    { name = "List", size = { 300, 300 }, position = { 0, -300 }, RectMask = {}, Image = { color = "#ffffff" },
      XScrollRect = { content = "Content", horizontal = false, inertia = false },
      children = { { name = "Content", anchor = "top", pivot = { 0.5, 1 }, size = { 300, 1200 }, Image = { color = "#ff0000" } } } },
    { name = "Guide", anchor = "stretch", Image = { color = "#000000b3" },
      XGuideMask = { maskType = 0, vector4 = { 180, 480, 30, 0 } }, XGuidePass = {} },
  } },
  ["gui/pass.tpl"] = { anchor = "stretch", Image = { color = "#00000000" }, XPassEvent = { isAll = true, isAdpat = false } },
  ["gui/prevent.tpl"] = { anchor = "stretch", Image = { color = "#00000000" }, XPassEvent = { isPreventClick = true, isAdpat = false } },
}
local root = screen.open("guide.tpl")
local guide = root.transform:Find("Guide").sceneObject
local target, back = screen.find(root, "Target", XGUI.XButton), screen.find(root, "Back", XGUI.XButton)
for name, button in pairs { target = target, back = back } do
  button.onClick:Add(heard:as("click-" .. name))
  button:GetComponent(XGUI.XVoiceClickDown).onEventType = heard:as(name)
end

do -- The hole shows the button in its own colour; round it the overlay darkens.
  Test.near(Test.pixel(180, 480), Color.green)
  Test.near(Test.pixel(180 + 45, 480), Color(0, 0.3, 0), 0.05)
  Test.near(Test.pixel(20, 20), Color(0, 0, 0), 0.05)
  if os.getenv("GUIDE_SCREENSHOT") then Test.screenshot(os.getenv("GUIDE_SCREENSHOT")) end
  -- A rectangle over the switch, given in pixels of this screen and then of one twice as wide.
  local mask = guide:GetComponent(XGUI.XGuideMask)
  for _, width in ipairs { 360, 720 } do
    local scale = width / 360
    mask:SetMaterial(1, width, E.Vector4(180 * scale, 370 * scale, 45 * scale, 20 * scale))
    Test.frames(1)
    Test.near(Test.pixel(180 + 40, 370), Color.white, 0.05)
    Test.near(Test.pixel(180 + 48, 370), Color(0.3, 0.3, 0.3), 0.05)
    Test.near(Test.pixel(180, 480), Color(0, 0.3, 0), 0.05)
  end
  mask:SetMaterial(0, 0, E.Vector4(180, 480, 30, 0))
end

do -- One press on the overlay gives the front button below one down, one up and one click, with its look.
  Test.stall(0.25)
  Test.press(180, 480)
  Test.seconds(0.2)
  assert(target.transform.localScale.x < 1)
  Test.release()
  Test.seconds(0.2)
  assert(heard:take() == "target1 target2 click-target")
  Test.near(target.transform.localScale.x, 1)
end

do -- A nested guide layer counts its own targets on top, and a blocked target is passed over.
  target.sceneObject:AddComponent(XGUI.XGuidePass)
  Test.stall(0.25)
  Test.tap(180, 480)
  -- The nested layer hands the press on again; the buttons' interval keeps it to one click each.
  local got = heard:take()
  assert(got:find("click%-target click%-back$") and not got:find("click.*click.*click"), got)
  E.Object.Destroy(target.sceneObject:GetComponent(XGUI.XGuidePass))
  Test.frames(1)
  guide:GetComponent(XGUI.XGuidePass):SetBlockInstanceID(target.sceneObject.instanceId)
  Test.stall(0.25)
  Test.tap(180, 480)
  assert(heard:take() == "back1 back2 click-back")
  guide:GetComponent(XGUI.XGuidePass):SetBlockInstanceID(0)
end

do -- A handler below that fails does not lock the overlay: every event of the next press still passes.
  local voice = target:GetComponent(XGUI.XVoiceClickDown)
  local failing = function() error("the pressed handler broke") end
  target.onClick:Add(failing)
  voice.onEventType = function(kind)
    heard[#heard + 1] = "target" .. kind
    if kind == 1 then error("the pressed handler broke") end
  end
  for _, case in ipairs { { name = "failing", errors = 2 }, { name = "after it", errors = 0 } } do
    local before = Test.logged("the pressed handler broke")
    Test.stall(0.25)
    Test.tap(180, 480)
    local got = heard:take()
    assert(got == "target1 target2 click-target", case.name .. ": " .. got)
    assert(Test.logged("the pressed handler broke") - before == case.errors, case.name)
    target.onClick:Remove(failing)
    voice.onEventType = heard:as("target")
  end
end

do -- A press that ends off the overlay leaves no targets behind for the next press.
  Test.stall(0.25)
  Test.press(180, 480)
  Test.move(180, 600)
  Test.release()
  heard:take()
  local switch = screen.find(root, "Switch", XGUI.XToggle)
  local x, y = screen.point(switch)
  Test.stall(0.25)
  Test.tap(x, y)
  assert(heard:take() == "" and switch.isOn)
  -- A click forwarder below is a target too.
  screen.find(root, "Touch", XGUI.XTouchClick).onClick = function() heard[#heard + 1] = "touch" end
  Test.tap(screen.point(root.transform:Find("Touch")))
  assert(heard:take() == "touch")
end

do -- A layer hands a click to what lies below only when press and release found the same object.
  guide:SetActive(false)
  local layer = screen.open("pass.tpl"):GetComponent(XGUI.XPassEvent)
  layer.onClick:Add(heard:as("layer"))
  Test.stall(0.25)
  Test.tap(180, 480)
  assert(heard:take() == "layer click-target")
  Test.stall(0.25)
  Test.press(180, 480)
  Test.move(180, 320)
  Test.release()
  assert(heard:take() == "")
  -- A click forwarder below a click-through layer is left alone.
  Test.tap(screen.point(root.transform:Find("Touch")))
  Test.frames(1)
  assert(heard:take() == "layer")
  -- A layer below another is handed the click, but does not hand it to itself again and again.
  local preventing = screen.open("prevent.tpl"):GetComponent(XGUI.XPassEvent)
  preventing.onClick:Add(heard:as("preventing"))
  Test.stall(0.25)
  Test.tap(180, 480)
  Test.frames(5)
  assert(heard:take() == "preventing layer click-target")
  layer.sceneObject:SetActive(false)
  Test.stall(0.25)
  Test.tap(180, 480)
  local got = heard:take()
  assert(got == "preventing click-target", got)
  target.sceneObject:AddComponent(XGUI.XPreventClick)
  Test.stall(0.25)
  Test.tap(180, 480)
  assert(heard:take() == "click-target")
  E.Object.Destroy(preventing.sceneObject)
  layer.sceneObject:SetActive(true)
  Test.frames(1)
  layer.penetrate = false
  layer:SetBlockInstanceID(target.sceneObject.instanceId)
  Test.stall(0.25)
  Test.tap(180, 480)
  assert(heard:take() == "layer")
  layer.penetrate = true
  Test.stall(0.25)
  Test.tap(180, 480)
  assert(heard:take() == "layer click-back")
  layer:SetBlockInstanceID(0)

  -- With isAll, a drag on the layer scrolls the list below.
  local content = root.transform:Find("List/Content")
  local before = content.localPosition.y
  local x, y = screen.point(root.transform:Find("List"))
  Test.drag(x, y - 50, x, y + 50, 10)
  Test.frames(2)
  assert(content.localPosition.y > before + 100, content.localPosition.y - before)
  E.Object.Destroy(layer.sceneObject)
end
