local E, shaders = Host.Engine, require "shaders"
local V3 = E.Vector3

shaders.install()
Test.resize(400, 400)
E.SceneObject("Events"):AddComponent(E.EventSystem)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

-- A gauge of radius 100 in the middle of a 400 x 400 overlay, its knob at its left end (100, 200).
local made, screen = 0, nil
local function gauge(settings)
  if screen then E.Object.DestroyImmediate(screen) end
  made = made + 1
  local name = "gauge" .. made
  local fields = { target = "Knob", baseRect = ".", circleImage = ".", distance = 100 }
  for key, value in pairs(settings or {}) do fields[key] = value end
  screen = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, GraphicRaycaster = {}, children = {
    { name = "Gauge", size = { 200, 200 }, Image = { color = "#ffffff" }, CircleDraw = fields, children = {
      { name = "Knob", size = { 40, 40 }, Image = { color = "#00ff00" } },
    } },
  } } }:Load(name))
  local circle = screen.transform:Find("Gauge"):GetComponent(Host.CircleDraw)
  Test.frames(1)
  return circle
end

case("a drag along the lower half reports its progress and ends at the target angle", function()
  local circle = gauge()
  local downs, ends, values = 0, 0, {}
  circle.onDragDown = function() downs = downs + 1 end
  circle.onEnd = function() ends = ends + 1 end
  circle.onValueChanged = function(value) values[#values + 1] = value end
  Test.near(circle.target.transform.localPosition, V3(-100, 0, 0))
  Test.press(100, 200)
  assert(downs == 1 and circle.canDrag, "the press did not take the knob")
  Test.move(150, 200)
  Test.near(circle.target.transform.localPosition, V3(-50, -86.6025, 0), 0.01)
  Test.near(circle.currentAngle, 60, 0.01)
  Test.near(values[#values], 1 / 3, 1e-4)
  local reported = #values
  Test.move(150.5, 200)
  assert(#values == reported, "a change of 0.01 or less is reported")
  Test.move(320, 200)
  assert(ends == 1 and circle.isEnd and not circle.canDrag)
  Test.near(circle.target.transform.localPosition, V3(100, 0, 0))
  Test.near(values[#values], 1)
  Test.release()
end)

case("a knob let go before the end is back at the start in one frame, and onDragUp comes every free frame", function()
  local circle = gauge()
  local ups = 0
  circle.onDragUp = function() ups = ups + 1 end
  Test.press(100, 200)
  Test.move(200, 200)
  Test.near(circle.currentAngle, 90, 0.01)
  Test.release() -- the touch ends in this frame and is gone in the next
  Test.frames(1)
  Test.near(circle.currentAngle, 0)
  Test.near(circle.target.transform.localPosition, V3(-100, 0, 0))
  local before = ups
  Test.frames(3)
  assert(ups == before + 3, "onDragUp is not called on every frame without a touch")
end)

case("the auto move ends on reaching or passing its target and reports no progress", function()
  for _, row in ipairs { { speed = 1000, angle = 90 }, { speed = 6000, angle = 90 } } do
    local circle = gauge()
    local ends, values = 0, 0
    circle.onEnd = function() ends = ends + 1 end
    circle.onValueChanged = function() values = values + 1 end
    circle:PlayAutoMove(row.speed, row.angle)
    Test.frames(10)
    assert(ends == 1 and circle.isEnd and not circle.canAutoMove, "speed " .. row.speed .. " did not end")
    assert(circle.currentAngle == row.angle and values == 0)
  end
end)

case("a target angle of 0 reports 1", function()
  local circle = gauge { targetAngle = 0 }
  local last
  circle.onValueChanged = function(value) last = value end
  Test.press(100, 200)
  Test.move(130, 200)
  assert(last == 1, "reported " .. tostring(last))
  Test.release()
end)

case("progress lights the ring, whose glow builds and then fades on its timer; Reset starts over", function()
  local circle = gauge()
  circle.onValueChanged = function() end
  assert(circle.m_AdditiveMaterial, "no additive material was made")
  Test.press(100, 200)
  Test.move(200, 200)
  Test.near(circle.m_AdditiveMaterial:GetFloat("_Range"), 0.5, 1e-4)
  assert(circle.m_TimeId ~= 0, "no decay timer")
  Test.near(circle.circleValue, 0.23, 1e-4)
  Test.frames(10)
  local glow = circle.m_AdditiveMaterial:GetFloat("_ShowRange")
  assert(glow > 0 and glow < 0.23, "the glow does not fade: " .. glow)
  -- The lit half of the ring shows, the other does not.
  local lit, dark = Test.pixel(130, 140), Test.pixel(270, 140)
  assert(lit.r > dark.r + 0.05, "lit " .. tostring(lit) .. ", dark " .. tostring(dark))
  Test.wait(function() return circle.m_TimeId == 0 end, 5)
  assert(circle.circleValue == 0)
  Test.release()
  circle:Reset()
  assert(circle.currentAngle == 0 and circle.currentValue == 0 and not circle.isEnd)
  Test.press(100, 200)
  Test.move(200, 200)
  assert(circle.m_TimeId ~= 0, "progress after Reset does not start the timer again")
  Test.release()
end)

case("the circle preview is drawn as debug lines in its transform's space, and a step of 0 counts as 0.0001", function()
  local seen
  local camera = E.SceneObject("preview camera"):AddComponent(E.Camera)
  local function watch() seen = E.DebugLines.lineCount end
  camera.onPostRender:Add(watch)
  local holder = E.SceneObject("circle")
  local path = holder:AddComponent(Host.DrawCirclePath)
  for _, row in ipairs { { theta = 0.1, lines = 63 }, { theta = 1, lines = 7 }, { theta = 0, lines = 62832 } } do
    path.m_Theta = row.theta
    Test.frames(1)
    assert(seen == row.lines, row.theta .. ": " .. tostring(seen))
  end
  assert(path.m_Transform == holder.transform, "the transform defaults to its own")
  path.m_Transform = nil
  Test.frames(1)
  assert(seen == 0, "no transform draws nothing")
  camera.onPostRender:Remove(watch)
  E.Object.DestroyImmediate(holder)
  E.Object.DestroyImmediate(camera.sceneObject)
end)
