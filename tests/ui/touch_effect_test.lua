local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color
local heard = screen.recorder()

screen.install {
  ["pictures/red.png"] = screen.picture(40, Color.red),
  ["gui/ui_dianji_eff.tpl"] = { size = 40, XImageSequence = { sprite = "red.png", groupName = "authored" } },
  ["gui/touch_effect.tpl"] = { anchor = "stretch", children = {
    { name = "Button", size = { 300, 200 }, position = { 0, -300 }, Image = { color = "#0000ff" }, XButton = {} },
    { name = "Effects", anchor = "stretch", XScreenTouchEffect = {} },
  } },
}
local root = screen.open("touch_effect.tpl")
local effects = root.transform:Find("Effects")
local button = screen.find(root, "Button", XGUI.XButton)
button.onClick:Add(heard:as("click"))

local function shown()
  local count = 0
  for i = 0, effects.childCount - 1 do
    if effects:GetChild(i).sceneObject.activeSelf then count = count + 1 end
  end
  return count
end

do -- Taps closer than the interval show one effect; the effect lies under the finger and lets the tap through.
  Test.wait(function() return effects:GetComponent(XGUI.XScreenTouchEffect).templateName == "ui_dianji_eff.tpl" and Test.references("ui_dianji_eff.tpl") == 1 end)
  local x, y = screen.point(button, 100, 50)
  -- A tap takes two frames: these presses are about 0.12 s apart, and then 0.22 s.
  Test.tap(x, y)
  Test.seconds(0.05)
  Test.tap(x, y)
  local got = heard:take()
  assert(shown() == 1 and got == "click", shown() .. got)
  Test.near(Test.pixel(x, y), Color.red, 0.05)
  Test.near(Test.pixel(x - 30, y), Color.blue, 0.1)
  local sequence = effects:GetChild(0):GetComponent(XGUI.XImageSequence)
  assert(not sequence.raycastTarget and sequence.groupName == "ScreenEff-" .. sequence.instanceId)
  Test.seconds(0.15)
  Test.tap(x - 50, y)
  assert(shown() == 2 and effects.childCount == 2)
end

do -- An effect hides after its life time, and the next tap takes it again.
  Test.seconds(0.9)
  assert(shown() == 0)
  Test.tap(screen.point(button))
  assert(shown() == 1 and effects.childCount == 2)
  Test.seconds(0.9)
end

do -- On a phone the first two fingers that touch down in a frame show effects, a third none.
  E.Device.platform = E.Platform.Android
  for id = 1, 3 do E.Input.InjectTouch(id, E.TouchPhase.Began, E.Vector2(60 * id, 400)) end
  Test.frames(1)
  assert(shown() == 2, shown())
  for id = 1, 3 do E.Input.InjectTouch(id, E.TouchPhase.Ended, E.Vector2(60 * id, 400)) end
  Test.frames(1)
  E.Device.platform = E.Platform.Desktop
  Test.seconds(0.9)
end

do -- Disabled and enabled again, it shows nothing: the template is loaded only at start.
  local component = effects:GetComponent(XGUI.XScreenTouchEffect)
  component.enabled = false
  Test.frames(1)
  assert(Test.references("ui_dianji_eff.tpl") == 0)
  component.enabled = true
  Test.tap(screen.point(button))
  assert(shown() == 0)
end
