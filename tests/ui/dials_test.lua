local screen = require "screen"
local E = Host.Engine
local V, V3 = E.Vector2, E.Vector3
screen.install {}

local root = E.SceneObject.Instantiate(Test.content { ["dials.tpl"] = { children = {
  { name = "Dial", size = { 300, 300 }, Image = { color = "#334155" },
    XSlipTurn = { _turn = "Disc", cell1 = "Disc/C1", cell2 = "Disc/C2" },
    children = { { name = "Disc", size = { 200, 200 }, children = {
      { name = "C1", size = 40, Image = {}, Button = {}, XSlipTurnCell = { radius = 80, initAngles = 90, _Turn = ".." } },
      { name = "C2", size = 40, Image = {}, Button = {} } } } } },
  { name = "Ring", size = { 300, 200 }, position = { 0, -300 }, Image = { color = "#1e293b" }, XSlideRotate = {} },
} } }:Load("dials.tpl"), screen.layer)
Test.frames(1)
local dial = root.transform:Find("Dial"):GetComponent(Host.XSlipTurn)
local disc = root.transform:Find("Dial/Disc")
local function angle(z)
  if z then disc.eulerAngles = V3(0, 0, z) end
  return disc.eulerAngles.z
end
local turns, middles = {}, {}
dial.onEndTurn = function(index, direction) turns[#turns + 1] = index .. ":" .. direction end
dial.onMiddleIndex = function(cell) middles[#middles + 1] = cell end
local function take(list)
  local all = table.concat(list, " ")
  for i = #list, 1, -1 do list[i] = nil end
  return all
end

do -- The disc index is the nearest multiple of 45 degrees.
  for _, case in ipairs { { 67.5, 2 }, { 22.4, 0 }, { 350, 0 }, { 200, 4 } } do
    angle(case[1])
    assert(dial:GetIndex() == case[2], case[1])
  end
end

do -- Turning, by whatever means, is reported every 6 degrees.
  angle(90)
  Test.frames(1)
  take(turns)
  angle(95)
  Test.frames(1)
  assert(take(turns) == "")
  angle(96)
  Test.frames(1)
  assert(take(turns) == "2:0")
end

do -- A cell follows the disc round its centre, with the angle in rough degrees.
  angle(0)
  Test.frames(1)
  local cell = root.transform:Find("Dial/Disc/C1")
  local t = 90 * 3.14 / 180
  assert(math.abs(cell.localPosition.x - 80 * math.cos(t)) < 1e-3 and math.abs(cell.localPosition.y - 80 * math.sin(t)) < 1e-3)
end

do -- A drag outside the window snaps to the nearest 45 degrees at 0.03 s a degree; the end reports the middle cell.
  for _, case in ipairs { { from = 100, to = 90, seconds = 0.3 }, { from = 112.5, to = 135, seconds = 0.675 } } do
    angle(case.from)
    Test.frames(1)
    local x, y = screen.point(dial.sceneObject)
    Test.drag(x, y, x, y - 40, 2)
    Test.seconds(case.seconds / 3)
    assert(math.abs(angle() - case.to) > 0.5, case.from .. ": arrived early")
    Test.seconds(case.seconds)
    assert(math.abs(angle() - case.to) < 0.01, case.from .. ": " .. angle())
  end
  take(turns)
  angle(280)
  local x, y = screen.point(dial.sceneObject)
  Test.drag(x, y, x, y - 40, 2)
  Test.seconds(1)
  assert(take(middles):match("1$"), "index 6 has cell 1 in the middle")
end

do -- Inside the window the disc turns with each drag event, by twice the turn from v - delta to v (v the
   -- pointer to the centre), until the pointer leaves the 150-pixel band.
  dial.UpValue, dial.maxValue = 3, 10
  local cx, cy = screen.point(dial.sceneObject)
  local x, lead = cx + 50, 12
  local function turn(rise)
    local vx, vy = cx - x, cy - (cy + lead + rise)
    return 2 * math.deg(math.atan(vy, vx) - math.atan(vy - rise, vx))
  end
  for _, case in ipairs {
    { rise = 20, direction = "1", turned = turn(20) },
    { rise = -20, direction = "-1", turned = turn(-20) },
    { rise = 151, direction = "0", turned = 0 }, -- snaps where it is, and reports that
  } do
    angle(90)
    Test.frames(1)
    take(turns)
    Test.press(x, cy)
    Test.move(x, cy + lead)
    local from = angle()
    Test.move(x, cy + lead + case.rise)
    assert(math.abs(angle() - from - case.turned) < 0.5, case.rise .. ": turned " .. (angle() - from))
    local heard = take(turns)
    assert(heard:match(":" .. case.direction .. "$"), case.rise .. ": " .. heard)
    Test.release()
    Test.seconds(1.5)
    local rest = angle() % 45
    assert(math.min(rest, 45 - rest) < 0.01, case.rise .. ": not snapped " .. angle())
  end
  take(middles)
end

do -- A click on the cell past the middle one turns down by 45 or 90 degrees, as the window allows.
  for _, case in ipairs { { up = 2, by = -45, seconds = 0.25 }, { up = 3, by = -90, seconds = 0.5 }, { up = 1, by = 0, seconds = 0.5 } } do
    dial.UpValue, dial.maxValue = case.up, 10
    angle(45)
    Test.frames(1)
    root.transform:Find("Dial/Disc/C2"):GetComponent(E.Button).onClick:Invoke()
    assert(take(middles) == "2")
    Test.seconds(case.seconds + 0.05)
    assert(math.abs((angle() - (45 + case.by)) % 360) < 0.01, case.up .. ": " .. angle())
  end
  -- Farther round, by the distance d from the clicked cell: up by 45 or 90 while the window allows.
  for _, case in ipairs {
    { from = 180, up = 3, max = 10, by = 45, seconds = 0.25 },  -- d 3
    { from = 225, up = 3, max = 10, by = 90, seconds = 0.5 },   -- d 4
    { from = 225, up = 3, max = 8, by = 45, seconds = 0.25 },   -- d 4, one left in the window
    { from = 225, up = 3, max = 7, by = 0, seconds = 0.5 },     -- d 4, at the window's end
    { from = 135, up = 3, max = 10, by = 0, seconds = 0.5 },    -- d 2 never turns
    { from = 90, up = 3, max = 10, by = -45, seconds = 0.25 },  -- d 1
  } do
    dial.UpValue, dial.maxValue = case.up, case.max
    angle(case.from)
    Test.frames(1)
    root.transform:Find("Dial/Disc/C2"):GetComponent(E.Button).onClick:Invoke()
    Test.seconds(case.seconds + 0.05)
    assert(math.abs((angle() - (case.from + case.by)) % 360) < 0.01, case.from .. "/" .. case.max .. ": " .. angle())
  end
  take(middles)
end

do -- The ring turns a quarter turn a swipe, to the side the swipe ended on.
  local ring = root.transform:Find("Ring"):GetComponent(Host.XSlideRotate)
  for i = 0, 3 do
    ring:AddAngles(i * 90)
    local cell = E.SceneObject("cell" .. i, ring.transform):AddComponent(E.RectTransform)
    cell.sizeDelta = V(30 + 10 * i, 30 + 10 * i)
    cell.sceneObject:AddComponent(E.Image)
    ring:AddCell(cell)
  end
  ring:AddCell(nil)
  assert(ring.cellList.Count == 4)
  local began, ended, dragged = {}, 0, 0
  ring.onBeginDragHandler = function() dragged = dragged + 1 end
  ring.onBeginTurnHandler = function(side) began[#began + 1] = side end
  ring.onEndDragHandler = function() ended = ended + 1 end
  local x, y = screen.point(ring.sceneObject)
  Test.drag(x, y, x - 40, y, 3)
  Test.seconds(1.1)
  local b = take(began)
  assert(b == "2" and ended == 1 and dragged == 1, b .. " " .. ended)
  local cell = ring.cellList[0]
  assert((cell.anchoredPosition - V(0, 100)).magnitude < 1e-3, tostring(cell.anchoredPosition))

  -- One turn at a time: a swipe during a turn starts none.
  Test.drag(x, y, x + 40, y, 3)
  Test.drag(x, y, x + 40, y, 3)
  Test.seconds(1.1)
  assert(take(began) == "1" and ring.rotateAngles == 0)
  ring:RightTurnEx()
  Test.seconds(1.1)
  assert(take(began) == "1" and ring.rotateAngles == -90)
  ring:LeftTurn(false)
  Test.seconds(1.1)
  assert(take(began) == "2" and ring.rotateAngles == 0)
end
if os.getenv("DIALS_SCREENSHOT") then Test.screenshot(os.getenv("DIALS_SCREENSHOT")) end

do -- Destroying the dials lets go of the script's callbacks.
  local ring = root.transform:Find("Ring"):GetComponent(Host.XSlideRotate)
  local held = setmetatable({}, { __mode = "v" })
  held.turned = function() end
  ring.onEndDragHandler = held.turned
  E.Object.Destroy(root)
  Test.frames(1)
  collectgarbage()
  assert(ring:IsNull() and held.turned == nil)
end
