local E = Host.Engine
local screens = require "screens"
local show, box = screens.show, screens.box
local red, green, blue, black = E.Color.red, E.Color.green, E.Color.blue, E.Color.black
Test.resize(200, 100)

-- Sibling order is draw order, unless a nested canvas sorts by itself.
local find = show { children = { box("A", 0, 0, 40, "red"), box("B", 20, 0, 40, "#00ff00") } }
Test.near(Test.pixel(30, 10), green)
assert(E.Graphics.drawCalls == 1)
find("A"):SetAsLastSibling()
Test.frames()
Test.near(Test.pixel(30, 10), red)
local nested = find("B").sceneObject:AddComponent(E.Canvas)
nested.sortingOrder = 5
Test.frames()
Test.near(Test.pixel(30, 10), red)
nested.overrideSorting = true
Test.frames()
Test.near(Test.pixel(30, 10), green)
nested.enabled = false
Test.frames()
Test.near(Test.pixel(50, 10), black)
E.Object.Destroy(nested)
Test.frames(2)
Test.near(Test.pixel(50, 10), green)
Test.near(Test.pixel(30, 10), red)

-- The scaler.
find = show { CanvasScaler = { uiScaleMode = "ScaleWithScreenSize", referenceResolution = { 100, 200 } },
              children = { box("A", 10, 10, 10, "red") } }
Test.near(Test.pixel(39, 39), red)
Test.near(Test.pixel(40, 39), black)
local scaler, canvas = find("", E.CanvasScaler), find("", E.Canvas)
for _, case in ipairs { { 0, 0, 2 }, { 0, 1, 0.5 }, { 0, 0.5, 1 }, { 1, 0, 0.5 }, { 2, 0, 2 } } do
  scaler.screenMatchMode, scaler.matchWidthOrHeight = case[1], case[2]
  Test.near(canvas.scaleFactor, case[3])
  Test.near(canvas.transform.rect.width, 200 / case[3])
end
Test.resize(100, 100)
Test.frames()
Test.near(Test.pixel(19, 19), red)
Test.near(Test.pixel(20, 19), black)
Test.resize(200, 100)

-- Groups multiply, and a cross-fade leaves the colour alone.
find = show { CanvasGroup = { alpha = 0.5 }, children = { box("A", 0, 0, 20, "red", { CanvasGroup = { alpha = 0.5 } }) } }
Test.near(Test.pixel(5, 5), E.Color(0.25, 0, 0))
find("A", E.CanvasGroup).ignoreParentGroups = true
find("A", E.Image):CrossFadeAlpha(0, 1)
Test.seconds(0.5)
Test.near(Test.pixel(5, 5), E.Color(0.25, 0, 0))
Test.seconds(0.6)
Test.near(Test.pixel(5, 5), black)
assert(find("A", E.Image).color == red and find("A", E.Image).canvasRenderer:GetAlpha() == 0)

-- Rectangular masks nest, follow their rectangles, and cull.
find = show { children = { box("Outer", 10, 10, 50, nil, { RectMask = { enabled = true }, children = {
  box("Inner", 20, -10, { 100, 40 }, nil, { RectMask = { enabled = true }, children = { box("A", -50, -50, 300, "red") } }) } }) } }
local function expectRedIn(left, bottom, right, top)
  Test.frames()
  Test.near(Test.pixel(left, bottom), red)
  Test.near(Test.pixel(right - 1, top - 1), red)
  for _, p in ipairs { { left - 1, bottom }, { left, bottom - 1 }, { right, top - 1 }, { right - 1, top } } do
    Test.near(Test.pixel(p[1], p[2]), black)
  end
end
expectRedIn(30, 10, 60, 40)
find("Outer").sizeDelta = E.Vector2(70, 20)
expectRedIn(30, 10, 80, 30)
find("Outer").anchoredPosition = E.Vector2(20, 30)
expectRedIn(40, 30, 90, 50)
find("Outer", E.RectMask).enabled = false
expectRedIn(40, 20, 140, 60)
local culled = {}
find("Outer/Inner/A", E.Image).onCullStateChanged:Add(function(cull) culled[#culled + 1] = tostring(cull) end)
for _, x in ipairs { 500, 600, 0 } do
  find("Outer/Inner/A").anchoredPosition = E.Vector2(x, 0)
  Test.frames()
end
assert(table.concat(culled, " ") == "true false")

-- Stencil masks nest, and one does not let the children of another through.
find = show { children = {
  box("First", 0, 0, 40, "blue", { Mask = { showMaskGraphic = true }, children = {
    box("Inner", 20, 0, { 100, 20 }, "white", { Mask = { showMaskGraphic = false }, children = { box("A", -10, 5, 200, "red") } }) } }),
  box("Second", 60, 0, 40, "white", { Mask = { showMaskGraphic = false }, children = { box("B", -100, 30, 300, "#00ff00") } }) } }
for _, case in ipairs { { 30, 10, red }, { 15, 10, blue }, { 30, 2, blue }, { 30, 35, blue }, { 50, 10, black },
                        { 70, 10, black }, { 70, 35, green }, { 70, 45, black } } do
  Test.near(Test.pixel(case[1], case[2]), case[3])
end
find("Second/B", E.Image).maskable = false
Test.frames()
Test.near(Test.pixel(70, 45), green)

-- Camera and world canvases, and the layers that their camera sees.
local camera = E.SceneObject("Camera"):AddComponent(E.Camera)
camera.clearFlags, camera.backgroundColor, camera.cullingMask = E.CameraClearFlags.SolidColor, blue, 1 << 5
camera.transform.position, camera.transform.eulerAngles = E.Vector3(30, 5, 2), E.Vector3(20, 50, 0)
find = show { layer = "UI", Canvas = { renderMode = "ScreenSpaceCamera", planeDistance = 10 },
              children = { box("A", 10, 10, 20, "red"), box("B", 50, 10, 20, "red", { Canvas = { sortingOrder = 0 } }) } }
canvas = find("", E.Canvas)
canvas.worldCamera = camera
find("B").sceneObject.layer = 9
Test.frames()
Test.near(Test.pixel(10, 10), red)
Test.near(Test.pixel(29, 29), red)
Test.near(Test.pixel(30, 29), blue)
Test.near(Test.pixel(60, 20), blue)
local point = E.RectUtility.ScreenPointToLocalPoint(find("A"), E.Vector2(15, 28), camera)
Test.near(E.Vector3(point.x, point.y, 0), E.Vector3(5, 18, 0), 0.05)
canvas.renderMode = E.RenderMode.WorldSpace
camera.transform:Translate(E.Vector3(0, 0, -10))
Test.frames()
Test.near(Test.pixel(20, 20), blue)
Test.near(Test.pixel(60, 35), red)

assert(Test.logs() == "", Test.logs())
