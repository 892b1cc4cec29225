local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Phase = E.TouchPhase
local heard = screen.recorder()

screen.install {
  ["gui/touch.tpl"] = { anchor = "stretch", children = {
    { name = "Click", size = 200, position = { -200, 450 }, Image = {}, XTouchClick = { distance = 20 } },
    { name = "Pinch", size = { 700, 200 }, position = { 0, 200 }, Image = {}, XTouchPinch = {} },
    { name = "Turn", size = 300, position = { 200, 450 }, Image = {}, XTouchRotTarget = { target = "../Model" } },
    { name = "Model" },
    { name = "Swipe", size = { 700, 300 }, position = { 0, -100 }, Image = {}, XEventTrigger = {} },
    { name = "Chat", size = { 720, 1280 }, children = {
      { name = "Bubble", size = { 100, 60 }, Image = {}, XButton = {}, XChatButtonDrag = { button = "." } } } },
  } },
}
local root = screen.open("touch.tpl")
E.EventSystem.current.pixelDragThreshold = 0

do -- A click counts only within its distance, in pixels, from the press; -1 is no limit.
  local click = screen.find(root, "Click", XGUI.XTouchClick)
  local function as(name) return function(event) heard[#heard + 1] = name .. (event.pointerId == -1 and "" or "?") end end
  click.onClick, click.onPointerDown, click.onPointerUp = as("click"), as("down"), as("up")
  local x, y = screen.point(click)
  for _, case in ipairs {
    { distance = 10, dx = 6, dy = 8, heard = "down up click" },
    { distance = 10, dx = 6, dy = 9, heard = "down up" },
    { distance = -1, dx = 40, dy = 40, heard = "down up click" },
  } do
    click.distance = case.distance
    Test.press(x, y)
    Test.move(x + case.dx, y + case.dy)
    Test.release()
    local got = heard:take()
    assert(got == case.heard, case.dx .. "," .. case.dy .. ": " .. got)
  end
end

do -- Two fingers that close report the change of their distance; the mouse and a third finger do not.
  local pinch = screen.find(root, "Pinch", XGUI.XTouchPinch)
  pinch.onPinch = function(change) heard[#heard + 1] = string.format("pinch%.2f", change) end
  local _, y = screen.point(pinch)
  Test.touch(1, Phase.Began, 80, y)
  Test.touch(2, Phase.Began, 280, y)
  Test.touch(3, Phase.Began, 180, y)
  Test.touch(2, Phase.Moved, 270, y)
  assert(heard:take() == "pinch10.00")
  Test.touch(3, Phase.Moved, 100, y)
  Test.touch(2, Phase.Moved, 270.05, y)
  assert(heard:take() == "")
  Test.touch(1, Phase.Moved, 70, y)
  assert(heard:take() == "pinch-10.00")
  for id = 1, 3 do Test.touch(id, Phase.Ended, 100, y) end
  heard:take()
  Test.drag(100, y, 200, y)
  assert(heard:take() == "")
end

local turn = screen.find(root, "Turn", XGUI.XTouchRotTarget)
local model = root.transform:Find("Model")
local function drag(dx, dy, steps)
  local x, y = screen.point(turn)
  Test.press(x, y)
  for step = 1, steps or 1 do Test.move(x + dx * step, y + dy * step) end
  Test.release()
end

do -- A drag to the right turns the target the other way about its own Y, over the tween's time.
  drag(10, 0)
  Test.seconds(1.1)
  Test.near(model.localEulerAngles.y, 350, 0.01)
  model.localEulerAngles = E.Vector3(0, 0, 0)
end

do -- In Y mode the turn stops past the range, and the target turns back after the drag.
  turn.isRotateY, turn.isRestore, turn.rangeRot = true, true, 30
  drag(10, 0, 8)
  local y = model.eulerAngles.y
  assert(y < 340 and y > 300, y)
  Test.seconds(0.3)
  drag(-10, 0, 3) -- ignored while it turns back
  Test.seconds(0.8)
  Test.near(math.abs(model.eulerAngles.y - 180) - 180, 0, 0.01)
  drag(-10, 0, 8)
  y = model.eulerAngles.y
  assert(y > 30 and y < 60, y)
  Test.seconds(1.1)
  turn.isRotateY, turn.isRestore, turn.rangeRot = false, false, 0
  model.localEulerAngles = E.Vector3(0, 0, 0)
end

do -- The head nods no further than its bounds; its settings come back once head mode ends.
  turn.isHeadRotate, turn.time, turn.speed = true, 1, 30
  for _, case in ipairs { { dy = 40, bound = 10 }, { dy = -40, bound = -10 } } do
    drag(0, case.dy, 10)
    Test.seconds(1.1)
    local x = model.localEulerAngles.x
    if x > 180 then x = x - 360 end
    assert(math.abs(x) <= math.abs(case.bound) + 0.01 and math.abs(x) > 1, x)
  end
  turn.ease = E.Ease.OutExpo
  turn:SetHeadRotate(20, -5, 0.5, 2)
  assert(turn.UpBound == 20 and turn.DownBound == -5 and turn.time == 0.5 and turn.speed == 2 and turn.ease == E.Ease.Unset)
  turn.isHeadRotate = false
  turn:SetHeadRotate(0, 0, 0, 0)
  assert(turn.UpBound == 20 and turn.DownBound == -5 and turn.time == 1 and turn.speed == 30 and turn.ease == E.Ease.OutExpo)
end

do -- A finished drag reports its direction: any sideways movement decides it.
  local swipe = screen.find(root, "Swipe", XGUI.XEventTrigger)
  swipe.onEndDragDirCallBack = heard:as("")
  swipe.onBeginDragCallBack = function(trigger) assert(trigger == swipe) heard[#heard + 1] = "begin" end
  local x, y = screen.point(swipe)
  for _, case in ipairs {
    { name = "slightly right", to = { 1, 100 }, heard = "begin 3" },
    { name = "straight up", to = { 0, 100 }, heard = "begin 0" },
    { name = "straight down", to = { 0, -60 }, heard = "begin 1" },
    { name = "back to the start", to = { 0, 1 }, back = true, heard = "begin 1" },
  } do
    Test.press(x, y)
    Test.move(x, y + 1)
    Test.move(x + case.to[1], y + case.to[2])
    if case.back then Test.move(x, y + 1) end
    Test.release()
    assert(heard:take() == case.heard, case.name)
  end
end

do -- The chat bubble stays inside its parent and slides to the nearer edge; a tap leaves it.
  local bubble = screen.find(root, "Chat/Bubble", XGUI.XChatButtonDrag)
  bubble.onDragEnd = function(event) heard[#heard + 1] = "end" end
  local function drag_to(x, y)
    Test.press(screen.point(bubble))
    Test.move(x, y)
    Test.frames(1)
  end
  drag_to(0, 320)
  Test.near(bubble.transform.localPosition.x, -310)
  assert(not bubble:GetComponent(XGUI.XButton).interactable)
  Test.move(180, 639)
  Test.frames(1)
  Test.near(bubble.transform.localPosition.y, 610)
  for _, case in ipairs { { x = 180 - 10, edge = -310 }, { x = 180 + 2.5, edge = 310 } } do
    Test.move(case.x, 320)
    Test.frames(1)
    Test.release()
    assert(heard:take() == "" and bubble:GetComponent(XGUI.XButton).interactable)
    Test.seconds(1.1)
    Test.near(bubble.transform.localPosition.x, case.edge)
    assert(heard:take() == "end")
    drag_to(180, 320)
  end
  Test.release()
  Test.seconds(1.1)
  heard:take()
  local before = bubble.transform.localPosition
  Test.tap(screen.point(bubble))
  Test.seconds(1.1)
  assert(bubble.transform.localPosition == before and heard:take() == "")
end

do -- A dragged element keeps its grab offset, and stays put where the grab point would leave the screen.
  local node = E.SceneObject("Dragged", root.transform)
  node.layer = root.layer
  local rect = node:AddComponent(E.RectTransform)
  rect.sizeDelta = E.Vector2(100, 100)
  rect.anchoredPosition = E.Vector2(0, -100)
  node:AddComponent(E.Image)
  node:AddComponent(XGUI.XDragHelper)
  Test.frames(1)
  local x, y = screen.point(node, 20, 20)
  Test.press(x, y)
  Test.move(x + 30, y)
  Test.move(x + 30, y + 20)
  Test.frames(1)
  Test.near(rect.anchoredPosition.x, 60, 0.5)
  Test.near(rect.anchoredPosition.y, -60, 0.5)
  -- The bound is the screen's size in pixels, taken against the canvas's own units.
  Test.move(x + 30, 10)
  Test.frames(1)
  Test.near(rect.anchoredPosition.y, -60, 0.5)
  Test.release()
end
