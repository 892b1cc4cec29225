local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color, Vector3 = E.Color, E.Vector3

-- MARKS_SCREENSHOTS names a folder for a picture of the radar and the stars.
local function shoot(name)
  local folder = os.getenv("MARKS_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

local function place(name, x, y, angle)
  return { name = name, position = { x, y }, rotation = { 0, 0, angle or 0 }, size = 10 }
end
screen.install {
  ["gui/star.png"] = screen.picture(8, Color.yellow),
  ["gui/marks.tpl"] = { anchor = "stretch", children = {
    { name = "Radar", position = { 0, 250 }, size = { 200, 200 },
      XRadarGraph = { _radarImage = "Values", _lineWidth = 2, _lineColor = "#808080", _tweenTime = 0.5 },
      children = { { name = "Values", size = { 200, 200 }, XRadarImage = { _lineColor = "#0000ff" } } } },
    { name = "Stars", position = { 0, 0 }, size = { 200, 40 }, XStarsGroup = { template = "Star", emptyBg = "Empty",
      points = { { Array = { "Places/Middle" } }, { Array = { "Places/Left", "Places/Right" } },
        { Array = { "Places/Left", "Places/Middle", "Places/Right" } } }, m_StarNum = 3 }, children = {
      { name = "Star", size = 16, Image = { sprite = "star.png" } },
      { name = "Empty", size = { 200, 4 }, Image = {} },
      { name = "Places", size = { 200, 40 }, children = { place("Left", -60, 0, 10), place("Middle", 0, 0), place("Right", 60, 0, -10) } },
    } },
    { name = "Pop", position = { 0, -150 }, size = 40, Image = {}, XPointMagic = {} },
  } },
}
local root = screen.open("marks.tpl")
local function find(path, class) return screen.find(root, path, class) end

do -- The radar draws axes and rings, and its values pop in to touch the axes they reach.
  local radar, values = find("Radar", XGUI.XRadarGraph), find("Radar/Values", XGUI.XRadarImage)
  assert(radar.mesh.vertexCount == 4, "a plain rectangle without values")
  radar:RefeshRadarGraph(100, 50, 0, 100)
  Test.frames(1)
  assert(values.transform.localScale.x < 0.2)
  local mesh = radar.mesh
  assert(mesh.vertexCount == (4 + 3 * 4) * 4, mesh.vertexCount)
  -- Each ring's first line starts on the up axis at its share of the radius.
  for ring = 1, 3 do
    local first = mesh:GetVertex((4 + (ring - 1) * 4) * 4).position
    local second = mesh:GetVertex((4 + (ring - 1) * 4) * 4 + 3).position
    Test.near((first.y + second.y) / 2, 100 * ring / 3, 1e-3)
  end
  Test.seconds(0.6)
  assert(values.transform.localScale == Vector3(1, 1, 1))
  local polygon = values.mesh
  -- The fill: the centre, then each value's point and the next one's.
  for i, expected in ipairs { Vector3(0, 100, 0), Vector3(-50, 0, 0), Vector3(0, 0, 0), Vector3(100, 0, 0) } do
    Test.near(polygon:GetVertex((i - 1) * 3 + 1).position, expected)
  end
  assert(polygon.vertexCount == 4 * 3 + 4 * 4)
  Test.near(screen.color(values, 30, 30), Color(0, 0, 0.5, 1), 0.05)
  Test.near(screen.color(values, -30, -30), Color.black)
  shoot("radar")
  radar:RefeshRadarGraph(100, 0, 0, 100)
  Test.seconds(0.6)
  assert(values.mesh.vertexCount == 4 * 3 + 3 * 4, "a line of no length is left out")
end

do -- Stars: the laid-out places, reused objects, and the empty background beyond them.
  local stars = find("Stars", XGUI.XStarsGroup)
  local empty = root.transform:Find("Stars/Empty").sceneObject
  local function shown()
    local places = {}
    for i = 0, stars.items.Count - 1 do places[#places + 1] = ("%g"):format(stars.items[i].transform.anchoredPosition.x) end
    return table.concat(places, " ")
  end
  assert(shown() == "-60 0 60" and not empty.activeSelf)
  local children = stars.transform.childCount
  stars.starNum = 2
  assert(shown() == "-60 60" and stars.transform.childCount == children, "no star is made")
  Test.near(stars.items[0].transform.localEulerAngles.z, 10)
  shoot("stars")
  for _, count in ipairs { 0, 4, -1 } do
    stars.starNum = count
    assert(shown() == "" and empty.activeSelf, count)
  end
  stars.starNum = 1
  assert(shown() == "0" and stars.objPools.Count == 2)
end

do -- A pop grows, settles, waits, shrinks and hides, then calls back after a pause.
  local pop, called = find("Pop", XGUI.XPointMagic), 0
  pop:PlayMagicAnim(function() called = called + 1 end)
  Test.seconds(0.2)
  assert(pop.transform.localScale.x > 1.2)
  Test.seconds(0.8)
  assert(pop.sceneObject.activeSelf and pop.transform.localScale.x < 1)
  Test.seconds(0.1)
  assert(not pop.sceneObject.activeSelf and called == 0)
  Test.seconds(0.15)
  assert(called == 1)
  pop:PlayMagicAnim(nil)
  Test.seconds(0.5)
  pop:PlayMagicAnim(function() called = called + 10 end)
  Test.seconds(1.3)
  assert(called == 11 and pop.transform.localScale == Vector3.zero)
end
