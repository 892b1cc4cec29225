-- What the profiler tests share: taps on the overlay's canvases, which lay out in screen pixels, and
-- screenshots beside the other temporary files.
local E = Host.Engine
local panel = {}

function panel.at(t)
  local middle = t.rect.center
  local point = t:TransformPoint(E.Vector3(middle.x, middle.y, 0))
  return point.x, point.y
end

local function tapAt(x, y)
  Test.stall(0.25)  -- past the buttons' interval, in a frame of its own
  Test.frames(1)
  Test.tap(x, y)
  Test.frames(2)
end

function panel.tap(t) tapAt(panel.at(t)) end

-- Near the right end, clear of the download overlay over the top left of the screen.
function panel.tapRight(t)
  local point = t:TransformPoint(E.Vector3(t.rect.xMax - 6, t.rect.center.y, 0))
  tapAt(point.x, point.y)
end

function panel.shot(name)
  Test.frames(3)
  Test.screenshot((os.getenv("TMPDIR") or "/tmp") .. "/profiler_" .. name .. ".png")
end

-- Selects a tab of a menu's list and waits for the view that it shows.
function panel.open(port, list, index, view)
  panel.tap(list.listItems[index].transform)
  Test.wait(function() return port:GetViewInfo(view) and port:GetViewInfo(view).SceneObject end, 5)
  Test.frames(2)
  return port:GetViewInfo(view).SceneObject
end

return panel
