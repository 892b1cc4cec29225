-- The grid map editor on a tool panel, driven by pointer events as a designer drives it.
local E = Host.Engine
local V2, Color = E.Vector2, E.Color
Test.resize(1280, 720)
E.SceneObject("Events"):AddComponent(E.EventSystem)
local save = os.getenv("TMPDIR") or "/tmp"
local folder = save .. "/grid_map_test_" .. tostring(os.time()) .. "_" .. tostring(math.random(1e9))
os.execute("mkdir -p '" .. folder .. "'")

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  assert(ok, name .. ": " .. tostring(message))
end

local function sprite(name, w, h, color)
  local texture = E.Texture2D(w or 8, h or 8)
  for x = 0, (w or 8) - 1 do
    for y = 0, (h or 8) - 1 do texture:SetPixel(x, y, color) end
  end
  local made = E.Sprite(texture)
  made.name = name
  return made
end
local grass, sand = sprite("grass", 24, 24, Color.white), sprite("sand", 24, 24, Color(0.9, 0.8, 0.5, 1))
local rock, tower = sprite("rock", 30, 30, Color.white), sprite('he said "tower"', 200, 240, Color(0.6, 0.3, 0.2, 1))

local made = 0
-- A map of 40 by 40 cells on a panel at the screen's top-left, in a canvas of its own.
local function panel()
  made = made + 1
  local canvas = E.SceneObject("MapCanvas" .. made)
  canvas:AddComponent(E.Canvas)
  canvas:AddComponent(E.GraphicRaycaster)
  local object = E.SceneObject("Map", canvas.transform)
  object:AddComponent(E.Image).color = Color(0.1, 0.15, 0.2, 1)
  object.transform.sizeDelta = V2(800, 600)
  local map = object:AddComponent(Host.CreateMap)
  map.girdWidth, map.girdHeight, map.moduleName = 40, 40, "forest"
  map.gridSprites = { grass, sand }
  map.obstacleSprite = { rock }
  map.buildSprite = { tower }
  local kind = Host.GridEvent()
  kind.keyCode, kind.color, kind.eventType = E.KeyCode.B, Color.blue, 4
  map.events = { kind }
  Test.frames()
  return map
end

local function read(path)
  local file = assert(io.open(path, "rb"))
  local text = file:read("a")
  file:close()
  return text
end

-- The screen point of a map point: the panel's top-left is the screen's.
local function at(x, y) return x, 720 + y end
local function cell(column, row) return at(column * 40 + 20, -(row * 40 + 20)) end
local function click(column, row, button)
  local x, y = cell(column, row)
  Test.tap(x, y, button or 0)
end

local map = panel()

case("it makes its three layers in drawing order", function()
  local t = map.transform
  assert(t.childCount == 3 and t:GetChild(0).name == "Grid" and t:GetChild(1).name == "Build" and t:GetChild(2).name == "Cloud")
  assert(map.gridTransform.sceneObject.layer == 5)
end)

case("clicks paint, restyle and remove cells", function()
  Test.tap(at(100, -10))  -- column 2, row 0
  local painted = map._grid["3_1"]
  assert(painted and painted.obj.name == "3_1" and painted.gridX == 2 and painted.gridY == 0 and painted.spriteName == "grass")
  assert(painted.obj.transform.anchoredPosition == V2(80, 0))
  click(2, 0, 2)  -- middle: nothing
  assert(map._grid["3_1"].spriteName == "grass" and not map._grid["3_1"].hasEvent)
  E.Input.InjectKey(E.KeyCode.B, true)
  Test.frames()
  click(2, 0)  -- left with event kind 4 held
  E.Input.InjectKey(E.KeyCode.B, false)
  assert(map._grid["3_1"].hasEvent and map._grid["3_1"].eventType == 4)
  Test.near(map._grid["3_1"].obj.transform:Find("Image"):GetComponent(E.Image).color, Color.blue)
  click(5, 5, 1)  -- right on an empty cell: nothing
  click(5, 5)
  click(5, 5, 1)
  Test.frames()
  assert(map._grid["6_6"] == nil, "a right click removes a cell")
  click(0, 1)
  click(1, 0)
  map.handleType = Host.HandleType.addObstacle
  click(3, 1)
  local rockCell = map._grid["4_2"]
  assert(rockCell.isObstacle and rockCell.spriteName == "rock")
  Test.near(rockCell.obj.transform:Find("Image"):GetComponent(E.Image).color, Color.yellow)
  map.handleType = Host.HandleType.addGrid
end)

case("the wheel steps through the sprites and stops at the ends", function()
  for _, row in ipairs { { notches = -1, index = 1 }, { notches = -1, index = 1 }, { notches = 1, index = 0 }, { notches = 1, index = 0 } } do
    Test.wheel(400, 400, row.notches)
    assert(map.gridSpriteIndex == row.index, ("%d notches gave %d"):format(row.notches, map.gridSpriteIndex))
  end
end)

case("portals pair up, and a lone one waits", function()
  map.handleType = Host.HandleType.addPortal
  click(1, 0)
  click(0, 1)
  click(3, 1)
  assert(map.portalDict["2_1"] == "1_2" and map.portalDict["1_2"] == "2_1" and map.portalDict["4_2"] == "")
  click(7, 7)
  assert(map.portalDict["8_8"] == nil, "only painted cells become portals")
end)

case("clouds and buildings are laid by clicks and moved by right drags", function()
  map.handleType = Host.HandleType.addCloud
  Test.tap(at(410, -205))
  local cloud = map._cloud[0]
  assert(cloud.obj.name == "Cloud0" and cloud.minGridPos == V2(11, 6) and cloud.maxGridPos == V2(14, 9))
  local x, y = at(430, -230)
  Test.press(x, y, 1)
  for step = 1, 4 do Test.move(x + 20 * step, y - 10 * step) end
  Test.release(1)
  Test.frames()
  assert(map._cloud[0].obj.transform.anchoredPosition == V2(490, -245), tostring(map._cloud[0].obj.transform.anchoredPosition))
  assert(map._cloud[0].minGridPos == V2(13, 7), tostring(map._cloud[0].minGridPos))
  assert(not map.isDrag and map.dragCloudIndex == -1)
  map.handleType = Host.HandleType.addBuild
  Test.tap(at(100, -300))
  local build = map._build[0]
  assert(build.obj.name == "Build0" and build.spriteName == 'he said "tower"')
  assert(build.minGridPos == V2(3, 8) and build.maxGridPos == V2(8, 14), tostring(build.maxGridPos))
  map.handleType = Host.HandleType.addGrid
end)

-- GRID_MAP_SCREENSHOT names a file for a picture of the painted map.
if os.getenv("GRID_MAP_SCREENSHOT") then Test.screenshot(os.getenv("GRID_MAP_SCREENSHOT")) end

local first = folder .. "/forest.lua"
local saved
case("the saved file lists cells by row, then clouds, then buildings", function()
  map:SaveGridInfo(first)
  saved = read(first)
  local lines = {}
  for line in saved:gmatch("[^\n]+") do lines[#lines + 1] = line end
  assert(lines[1] == "local forest={" and lines[#lines - 1] == "}" and lines[#lines] == "return forest", saved)
  assert(lines[2] == '  {type = 1, id = 1, gridX = 2, gridY = 1, hasEvent = 0, width = 40, height = 40, posX = 40, posY = 0, '
    .. 'isObstacle = 0,iconName = "grass",portalGrid = "1_2"},', lines[2])
  assert(lines[3]:find('id = 2, gridX = 3, gridY = 1, hasEvent = 1', 1, true), lines[3])
  assert(lines[4]:find('id = 3, gridX = 1, gridY = 2, hasEvent = 0, width = 40, height = 40, posX = 0, posY = -40,', 1, true)
    and lines[4]:find('portalGrid = "2_1"},$'), lines[4])
  assert(lines[5]:find('gridX = 4, gridY = 2,.*isObstacle = 1,iconName = "rock",portalGrid = ""},$'), lines[5])
  assert(lines[6] == '  {type = 2, width = 120, height = 120, posX = 490, posY = -245, minGrid = "13,7",maxGrid = "16,10"},', lines[6])
  assert(lines[7] == '  {type = 3, posX = 100, posY = -300, minGrid = "3,8",maxGrid = "8,14",spriteName = "he said \\"tower\\""},', lines[7])
end)

case("a fresh panel imports the file and saves the same bytes", function()
  local fresh = panel()
  fresh.girdWidth, fresh.girdHeight = 10, 10
  fresh:ImportGridInfo(first)
  assert(fresh.girdWidth == 40 and fresh._grid["3_1"].hasEvent and fresh._grid["3_1"].eventType == 0, "the kind is not carried")
  assert(fresh.portalDict["2_1"] == "1_2" and fresh.portalDict["1_2"] == "2_1" and fresh.portalDict["4_2"] == nil)
  assert(fresh.cloudIncludeX == 3 and fresh._build[0].spriteName == 'he said "tower"')
  local second = folder .. "/forest2.lua"
  fresh:SaveGridInfo(second)
  assert(read(second) == saved, read(second))
end)

case("reordering remakes the cells in row order with their looks", function()
  map:ReorderGrid()
  Test.frames()
  local names = {}
  for i = 0, map.gridTransform.childCount - 1 do names[#names + 1] = map.gridTransform:GetChild(i).name end
  assert(table.concat(names, " ") == "2_1 3_1 1_2 4_2", table.concat(names, " "))
  assert(map._grid["4_2"].isObstacle and map._grid["4_2"].spriteName == "rock" and map._grid["3_1"].eventType == 4)
end)

case("clearing takes the current tool's kind and keeps the portals", function()
  map:HideAllCloud(true)
  assert(not map._cloud[0].obj.activeSelf)
  map:HideAllCloud(false)
  assert(map._cloud[0].obj.activeSelf)
  map.handleType = Host.HandleType.addPortal
  map:clearAllGrid()
  assert(map._grid.Count == 4)
  map.handleType = Host.HandleType.addGrid
  map:clearAllGrid()
  Test.frames()
  assert(map._grid.Count == 0 and map.portalDict["2_1"] == "1_2" and map._cloud.Count == 1)
end)

case("the file runs as text with no globals, up to its first blank line", function()
  for _, row in ipairs {
    { text = "return {{type = 1, gridX = Host == nil and 5 or 6, gridY = 1, width = 0, height = -3}}", key = "5_1" },
    { text = "return {\n{type = 1, gridX = 7, gridY = 2},\n\n{type = 1, gridX = 8, gridY = 2}}", fails = "chunk:1: unexpected symbol near <eof>" },
    { text = "return {{type = 1, gridX = os.time(), gridY = 1}}", fails = "attempt to index a nil value" },
    { text = string.dump(function() return {} end), fails = "attempt to load a binary chunk" },
    { text = "return 7", key = nil },
  } do
    local path = folder .. "/case.lua"
    local file = assert(io.open(path, "wb"))
    file:write(row.text)
    file:close()
    local ok, message = pcall(map.ImportGridInfo, map, path)
    if row.fails then
      assert(not ok and tostring(message):find(row.fails, 1, true), tostring(message))
    else
      assert(ok, tostring(message))
      assert(row.key == nil or map._grid[row.key], row.key)
    end
  end
  assert(map.girdWidth == 40 and map.girdHeight == 40, "sizes below one are ignored")
end)

case("an imported pair joins its own two keys, and an unknown building picture keeps its name", function()
  assert(map.portalDict["4_2"] == "", "a portal still waits from before")
  local path = folder .. "/pair.lua"
  local file = assert(io.open(path, "wb"))
  file:write('return {{type = 1, gridX = 5, gridY = 5, portalGrid = "6_6"},{type = 1, gridX = 6, gridY = 6, portalGrid = "5_5"},'
    .. '{type = 3, posX = 0, posY = 0, spriteName = "missing"}}')
  file:close()
  map:ImportGridInfo(path)
  assert(map.portalDict["5_5"] == "6_6" and map.portalDict["6_6"] == "5_5" and map.portalDict["4_2"] == "")
  assert(map._build[map._build.Count - 1].spriteName == "missing")
end)

case("a picture name holding backslashes and quotes reads back as itself", function()
  local source, path = panel(), folder .. "/names.lua"
  local names = { [[ui\tower]], [[dir\]], [[say \"hi\"]], "two\nlines" }
  for place, name in ipairs(names) do source:GenerateBuild(place * 400, -1000, name) end
  source:SaveGridInfo(path)
  local fresh = panel()
  fresh:ImportGridInfo(path)
  for place, name in ipairs(names) do
    assert(fresh._build[place - 1].spriteName == name, name .. " came back as " .. fresh._build[place - 1].spriteName)
  end
  fresh:SaveGridInfo(path .. ".again")
  assert(read(path .. ".again") == read(path))
end)

case("a bad module name is refused before the file is touched", function()
  local path = folder .. "/kept.lua"
  local file = assert(io.open(path, "wb"))
  file:write("old")
  file:close()
  for _, name in ipairs { "", "end", "a-b", "x = os.exit() local y", "1st" } do
    map.moduleName = name
    assert(not pcall(map.SaveGridInfo, map, path), name)
  end
  assert(read(path) == "old")
  map.moduleName = "forest"
  map:SaveGridInfo("")
end)

os.execute("rm -rf '" .. folder .. "'")
