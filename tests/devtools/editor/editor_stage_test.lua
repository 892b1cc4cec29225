-- The in-app editor stage: its camera, grids and the track bar drag.
local E = Host.Engine
local V2, V3, Color = E.Vector2, E.Vector3, E.Color
Test.resize(640, 480)
E.SceneObject("Events"):AddComponent(E.EventSystem)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  assert(ok, name .. ": " .. tostring(message))
end

local stage = Host.XEditorScene.Instance

case("the first read makes one stage, later reads return it", function()
  assert(Host.XEditorScene.Instance == stage and stage.sceneObject.name == "XEditorScene")
  local t = stage.transform
  for _, name in ipairs { "GridAssistLineParent", "GroundGrid", "CameraRoot", "FocusTarget" } do
    assert(t:Find(name), name)
  end
  assert(t:Find("CameraRoot/MMOCamera/Pivot/Camera"), "the rig sits under the camera root")
  assert(stage.m_MMOCamera.Target == stage.m_FocusTarget)
  assert(not stage.groundGridVisible, "the ground grid starts hidden")
  stage.groundGridVisible, stage.groundGridSize = true, 20
  assert(stage.groundGridVisible and stage.m_XEditorGroundGrid.size == 20)
end)

case("assist grids are made once by name, and an empty name is refused", function()
  local grid = stage:TryGetGridAssistLine("skill")
  assert(grid and stage:TryGetGridAssistLine("skill") == grid and grid.transform.parent == stage.m_GridAssistLineParent)
  assert(stage:TryGetGridAssistLine("") == nil and Test.logged("XEditorScene::SetGridAssistLine name IsNullOrEmpty") == 1)
  for _, row in ipairs { { i = 0, size = 10, t = 0 }, { i = 5, size = 10, t = 0.5 }, { i = 8, size = 10, t = 0.2 }, { i = 3, size = 0, t = 0 } } do
    Test.near(Host.XEditorGridAssistLine.MiddleAlpha(row.i, row.size), row.t)
  end
end)

case("the camera speeds up with distance", function()
  for _, row in ipairs { { distance = 15, s = 3 }, { distance = 50, s = 5 }, { distance = 1, s = 3 } } do
    Test.near(Host.XEditorCameraController.SpeedFactor(row.distance), row.s)
  end
end)

case("the backdrop is grey and the grid draws its axes", function()
  stage.m_XEditorGroundGrid.color = Color.white
  Test.frames(40)
  Test.near(Test.pixel(5, 5), Color(0.2, 0.2, 0.2, 1))
  local lit = 0
  for x = 0, 639, 4 do
    local c = Test.pixel(x, 200)
    if c.r > 0.5 or c.b > 0.5 then lit = lit + 1 end
  end
  assert(lit > 3, "grid lines cross the middle of the picture: " .. lit)
  if os.getenv("EDITOR_STAGE_SCREENSHOT") then Test.screenshot(os.getenv("EDITOR_STAGE_SCREENSHOT")) end
end)

local function angles() return stage.m_MMOCamera.RotateAngles end

case("the mouse orbits and zooms, but not over a tool screen", function()
  local canvas = E.SceneObject("Tools")
  canvas:AddComponent(E.Canvas)
  canvas:AddComponent(E.GraphicRaycaster)
  local panel = E.SceneObject("Panel", canvas.transform)
  panel:AddComponent(E.Image)
  panel.transform.sizeDelta = V2(200, 480)
  panel.transform.anchoredPosition = V2(-220, 0)  -- the left third of the screen
  Test.frames()
  for _, row in ipairs {
    { x = 60, name = "Panel", moves = false },
    { x = 60, name = "TouchLayer", moves = true },
    { x = 500, name = "Panel", moves = true },
  } do
    panel.name = row.name
    local before = angles()
    Test.drag(row.x, 240, row.x + 60, 260, 6)
    Test.frames(2)
    local after = angles()
    assert((after ~= before) == row.moves, ("%s at %d: %s to %s"):format(row.name, row.x, tostring(before), tostring(after)))
    before = angles()
    Test.wheel(row.x, 240, 1)
    Test.frames(2)
    assert((angles() ~= before) == row.moves, row.name .. " wheel")
  end
  canvas:SetActive(false)
end)

case("the middle button pans the focus over the ground", function()
  local before = stage.m_FocusTarget.position
  Test.press(320, 240, 2)
  for step = 1, 5 do Test.move(320 + 10 * step, 240) end
  Test.release(2)
  local after = stage.m_FocusTarget.position
  assert(after.y == before.y and (after - before).magnitude > 0.5, tostring(after - before))
end)

case("a track bar is resized by its ends and moved inside its track", function()
  local canvas = E.SceneObject("Track canvas")
  canvas:AddComponent(E.Canvas)
  canvas:AddComponent(E.GraphicRaycaster)
  local track = E.SceneObject("Track", canvas.transform)
  track:AddComponent(E.RectTransform)
  track.transform.anchorMin, track.transform.anchorMax, track.transform.pivot = V2(0, 0.5), V2(0, 0.5), V2(0, 0.5)
  track.transform.sizeDelta, track.transform.anchoredPosition = V2(600, 40), V2(0, 0)
  local barObject = E.SceneObject("Bar", track.transform)
  barObject:AddComponent(E.Image)
  local bar = barObject.transform
  bar.anchorMin, bar.anchorMax, bar.pivot = V2(0, 0.5), V2(0, 0.5), V2(0, 0.5)
  local drag = barObject:AddComponent(Host.XEditorSkillTrackDrag)
  local told = {}
  drag.onDragChange = function(kind) told[#told + 1] = kind end
  local y = 240
  for _, row in ipairs {
    { a = 0, b = 300, from = 296, to = 70, a2 = 0, b2 = 100, kind = 2 },     -- right end, held to its minimum
    { a = 0, b = 300, from = 290, to = 630, a2 = 0, b2 = 600, kind = 2 },    -- right end, up to the track's end
    { a = 100, b = 300, from = 105, to = 220, a2 = 220, b2 = 180, kind = 1 }, -- left end, right end kept
    { a = 100, b = 300, from = 250, to = 630, a2 = 300, b2 = 300, kind = 3 }, -- whole bar, stops at the end
    { a = 100, b = 300, from = 250, to = 0, a2 = 0, b2 = 300, kind = 3 },     -- whole bar, stops at the start
  } do
    bar.anchoredPosition, bar.sizeDelta = V2(row.a, 0), V2(row.b, 40)
    told = {}
    -- Slowly: the grip is told by where the pointer is once the drag begins.
    Test.drag(row.from, y, row.to, y, 40)
    Test.frames()
    Test.near(bar.anchoredPosition.x, row.a2, 1)
    Test.near(bar.sizeDelta.x, row.b2, 1)
    assert(told[#told] == row.kind and not drag.m_IsLeftDrag and not drag.m_IsRightDrag, row.kind .. " told " .. tostring(told[#told]))
  end
end)
