local E = Host.Engine
local Color, Vector3, Lines = E.Color, E.Vector3, E.DebugLines
local stage = require "stage"
local case = stage.case

-- The camera sees 10 units across 100 pixels; 0.05 puts a line through the middle of a pixel row.
local mid = 0.05
local function pixel(x, y) return Test.pixel(50 + x * 10, 50 + y * 10) end
local function across(z, color, duration, space)
  Lines.DrawLine(Vector3(-5, mid, z), Vector3(5, mid, z), color, duration or Lines.c_UntilCleared, space)
end
local function done() Lines.Clear() end

case("a line shows in its colour, and its alpha blends with what is under it", function()
  across(0, Color.red)
  Test.frames()
  Test.near(pixel(3, 0), Color.red)
  Test.near(pixel(3, 2), Color.black)
  done()
  stage.quad(Color.blue, 3, 0, 1)
  across(0, Color(1, 0, 0, 0.5))
  Test.frames()
  Test.near(pixel(3, 0), Color(0.5, 0, 0.5))
  done()
end)

case("a lit cube hides the part of a line behind it, and none of one in front", function()
  local cube = E.SceneObject.CreatePrimitive(E.PrimitiveType.Cube)
  cube.transform.localScale = Vector3(4, 4, 4)
  cube:GetComponent(E.MeshRenderer).sharedMaterial = stage.material(Color.green, "Lit")
  Test.frames()
  local lit = pixel(0, 0)
  assert(lit.g > 0.05, "the cube is lit")
  across(5, Color.red)
  Test.frames()
  Test.near(pixel(0, 0), lit)
  Test.near(pixel(4, 0), Color.red)
  cube.transform.eulerAngles = Vector3(30, 40, 0)
  Lines.DrawWireSphere(Vector3.zero, 0.6, Color(1, 1, 0, 0.6), 0, cube.transform)
  Test.frames()
  if os.getenv("DEBUG_LINES_SCREENSHOT") then Test.screenshot(os.getenv("DEBUG_LINES_SCREENSHOT")) end
  done()
  across(-5, Color.red)
  Test.frames()
  Test.near(pixel(0, 0), Color.red)
  done()
  E.Object.DestroyImmediate(cube)
end)

case("a line writes no depth: a later camera that keeps depth draws behind it", function(first)
  local second = stage.camera()
  second.depth, second.clearFlags, second.cullingMask = 1, E.CameraClearFlags.Nothing, 1 << 9
  first.cullingMask = 1
  stage.quad(Color.green, 0, 0, 0).sceneObject.layer = 9
  Lines.DrawLine(Vector3(-5, mid, -5), Vector3(5, mid, -5), Color.red, Lines.c_UntilCleared, nil, 0)
  Test.frames()
  Test.near(pixel(0, 0), Color.green)
  Test.near(pixel(3, 0), Color.red)
  done()
end)

case("a line in an object's space moves with the object and goes with it", function()
  local holder = stage.object("holder")
  holder.transform.position = Vector3(3, 0, 0)
  Lines.DrawLine(Vector3(-1, mid, 0), Vector3(1, mid, 0), Color.red, Lines.c_UntilCleared, holder.transform)
  Test.frames()
  Test.near(pixel(3, 0), Color.red)
  Test.near(pixel(-3, 0), Color.black)
  holder.transform.position = Vector3(-3, 0, 0)
  Test.frames()
  Test.near(pixel(-3, 0), Color.red)
  Test.near(pixel(3, 0), Color.black)
  E.Object.DestroyImmediate(holder)
  Test.frames()
  assert(Lines.lineCount == 0, "the line went with its object")
  Test.near(pixel(-3, 0), Color.black)
end)

case("a line lasts one frame, some seconds, or until cleared", function()
  Lines.DrawLine(Vector3.zero, Vector3.one, Color.red)
  Lines.DrawLine(Vector3.zero, Vector3.one, Color.red, 0.5)
  Lines.DrawLine(Vector3.zero, Vector3.one, Color.red, Lines.c_UntilCleared)
  assert(Lines.lineCount == 3)
  Test.frames()
  assert(Lines.lineCount == 2, "the one-frame line is gone: " .. Lines.lineCount)
  local start = E.Time.time
  Test.wait(function() return E.Time.time > start + 0.6 end, 5)
  assert(Lines.lineCount == 1, "the timed line is gone: " .. Lines.lineCount)
  Lines.Clear()
  assert(Lines.lineCount == 0)
end)

case("boxes, circles and spheres are drawn as their edges", function()
  Lines.DrawWireBox(Vector3(mid, mid, 0), Vector3(4, 4, 0), Color.red, Lines.c_UntilCleared)
  Test.frames()
  Test.near(pixel(2, 0), Color.red)
  Test.near(pixel(0, 2), Color.red)
  Test.near(pixel(0, 0), Color.black)
  done()
  Lines.DrawCircle(Vector3(mid, mid, 0), Vector3(0, 0, -1), 3, Color.red, Lines.c_UntilCleared)
  Test.frames()
  Test.near(pixel(3, 0), Color.red)
  Test.near(pixel(-3, 0), Color.red)
  Test.near(pixel(0, 0), Color.black)
  done()
  Lines.DrawWireSphere(Vector3(mid, mid, 0), 3, Color.red, Lines.c_UntilCleared)
  assert(Lines.lineCount == 144, Lines.lineCount)
  Test.frames()
  Test.near(pixel(0, 3), Color.red)
  done()
end)

case("bad input is an error and adds nothing", function()
  for _, row in ipairs {
    { "not finite", function() Lines.DrawLine(Vector3(0 / 0, 0, 0), Vector3.one) end },
    { "duration", function() Lines.DrawLine(Vector3.zero, Vector3.one, Color.red, -1) end },
    { "normal", function() Lines.DrawCircle(Vector3.zero, Vector3.zero, 1) end },
  } do
    local ok, problem = pcall(row[2])
    assert(not ok and tostring(problem):find(row[1]), row[1] .. ": " .. tostring(problem))
  end
  assert(Lines.lineCount == 0)
end)
