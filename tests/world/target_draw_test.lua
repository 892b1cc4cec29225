-- A fan query hits three monsters: their discs show under them with the fan's outline, then fade.
-- TARGET_DRAW_SCREENSHOTS names a folder for pictures of three moments.
local stage = require "stage"
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Area, Draw = BigWorld.GMEntityManager, BigWorld.BigWorldAreaUtility, BigWorld.EntityTargetDraw
local V = E.Vector3

stage.install({})
local camera = stage.camera(V(0, 14, -4), V(70, 0, 0))
local function shot(name)
  local folder = os.getenv("TARGET_DRAW_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/target-draw-" .. name .. ".png") end
end

Manager.Initialize()
Manager.pauseCreate = false
local caster = Manager.CreateEntity(1)
caster:SetPosition(0, 0, 0)
caster.volumeRadius = 0.5
local monsters = {}
for i, place in ipairs { V(-2, 0, 5), V(0, 0, 6), V(2, 0, 5), V(6, 0, 1) } do
  local monster = Manager.CreateEntity(2)
  monster:SetPosition(place.x, place.y, place.z)
  monster.volumeRadius = 0.5
  monsters[i] = monster
end
Test.frames()

-- Red over the dark ground where a disc lies.
local function redAt(position)
  local p = camera:WorldToScreenPoint(position)
  local pixel = Test.pixel(math.floor(p.x), math.floor(p.y))
  return pixel.r > 0.2 and pixel.r > pixel.g * 2, pixel
end

stage.case("a fan of 90 degrees finds the three ahead and the caster", function()
  assert(Area.GetAreaFanEntitys(0, 0, 0, 0, 8, 90, 0) == 4)
  local drawer = caster.entityTargetDraw
  assert(drawer and caster.entityTargetDraw == drawer, "made once")
  -- One monster leaves before the drawing: it gets no disc.
  Manager.DeleteEntity(monsters[4].entityId)
  drawer:Draw()
  assert(drawer.m_DrawEntityPos.Count == 4, "the caster and the three ahead")
  assert(drawer.lineRenderer.enabled)
  assert(drawer.lineRenderer.positionCount == 90, "a point a degree")
  Test.frames()
  shot("shown")
  for i = 1, 3 do
    local red, pixel = redAt(V(monsters[i]:GetPosition()))
    assert(red, ("a disc under monster %d: %s"):format(i, tostring(pixel)))
  end
  assert(not redAt(V(6, 0, 1)), "no disc where the removed monster stood")
end)

stage.case("the discs and the line fade in about 2.5 seconds", function()
  local drawer = caster.entityTargetDraw
  local start = E.Time.time
  Test.wait(function() return drawer.alpha < 0.3 end)
  shot("fading")
  assert(drawer.lineRenderer.startColor.a < 0.35 and drawer.lineRenderer.enabled)
  Test.wait(function() return not drawer.lineRenderer.enabled end)
  local took = E.Time.time - start
  assert(took > 2 and took < 3, "faded in " .. took)
  assert(drawer.m_DrawEntityPos.Count == 0)
  Test.frames()
  shot("faded")
  assert(not redAt(V(monsters[2]:GetPosition())), "the discs are gone")
end)

stage.case("fan outlines: too narrow, a degree a point, and at most 200", function()
  local drawer = caster.entityTargetDraw
  Area.GetAreaFanEntitys(0, 0, 0, 0, 8, 500, 0)
  drawer:Draw()
  assert(drawer.lineRenderer.positionCount == 200)
  Area.GetAreaFanEntitys(0, 0, 0, 0, 8, 90, 0)
  drawer:Draw()
  -- The arc starts at the left edge and ends 3 degrees short of the right one.
  local first, last = drawer.lineRenderer:GetPosition(1), drawer.lineRenderer:GetPosition(88)
  Test.near(math.deg(math.atan(first.x, first.z)), -45)
  Test.near(math.deg(math.atan(last.x, last.z)), 42)
  Test.near(drawer.lineRenderer:GetPosition(0), V(0, 0, 0))
  Test.near(drawer.lineRenderer:GetPosition(89), V(0, 0, 0))
  local before = drawer.lineRenderer.positionCount
  Area.GetAreaFanEntitys(0, 0, 0, 0, 8, 0.5, 0)
  drawer:Draw()
  assert(drawer.lineRenderer.positionCount == before, "under a degree draws nothing")
end)

stage.case("rectangle and circle outlines follow the recorded query", function()
  local drawer = caster.entityTargetDraw
  assert(Area.GetAreaRectEntitys(0, 0, 0, 60, 2, 4, 30) >= 0)
  drawer:Draw()
  local line = drawer.lineRenderer
  assert(line.positionCount == 5)
  -- Heading 90 looks along +x; its right hand is -z.
  Test.near(line:GetPosition(0), V(0, 0, 1))
  Test.near(line:GetPosition(1), V(4, 0, 1))
  Test.near(line:GetPosition(2), V(4, 0, -1))
  Test.near(line:GetPosition(4), line:GetPosition(0))
  Test.near(drawer.rectOffsetAngle, 30)
  -- Nothing found: the outline still shows.
  Area.GetAreaCircleEntitys(0, 0, 50, 0, 2, 3, 0)
  assert(Area.entityIds.Count == 0)
  drawer:Draw()
  assert(line.positionCount == 21 and line.enabled and drawer.m_DrawEntityPos.Count == 0)
  Test.near(line:GetPosition(0), V(0, 0, 55))
  Test.near(line:GetPosition(5), V(2, 0, 53))
end)

stage.case("simulation mode queries and draws from its own transform every frame", function()
  local probe = E.SceneObject("probe"):AddComponent(Draw)
  probe.transform.position, probe.transform.eulerAngles = V(1, 0, 0), V(0, 90, 0)
  probe.simulate, probe.areaType = true, Draw.AreaType.Circle
  probe.circleRadius, probe.circleOffsetDis = 2, 3
  Test.frames(2)
  assert(Area.areaType == Area.AreaType.Circle and probe.lineRenderer.enabled)
  Test.near(Area.targetPoint, V(4, 0, 0))
  assert(probe.lineRenderer.positionCount == 21)
  -- The outline starts along the transform's forward, +x here.
  Test.near(probe.lineRenderer:GetPosition(0), V(6, 0, 0))
  probe.sceneObject:Destroy()
end)

stage.case("the shared disc", function()
  local mesh = Draw.GetCircleMesh()
  assert(mesh.vertexCount == 21, "21 vertices")
  assert(Draw.GetCircleMesh() == mesh and Draw.GetMaterial() == Draw.GetMaterial())
end)

stage.case("released with its entity", function()
  local drawer = caster.entityTargetDraw
  Manager.DeleteEntity(caster.entityId)
  Test.frames()
  assert(tostring(drawer):find("destroyed"), "the drawing goes with its entity: " .. tostring(drawer))
end)
