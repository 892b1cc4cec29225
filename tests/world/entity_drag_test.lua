-- Dragging an entity between the floor slots of a small scene shown in a raw image, by the pointer.
-- ENTITY_DRAG_SCREENSHOTS names a folder for pictures of the preview.
local stage = require "stage"
local E = Host.Engine
local V, V2 = E.Vector3, E.Vector2

stage.install({})
stage.camera(V(0, 0, -100))
local floorLayer, entityLayer = E.Layers.NameToLayer("Floor"), E.Layers.NameToLayer("GMEntityLayer")
assert(floorLayer >= 0 and entityLayer >= 0, "the layers exist")

-- The board, far from the main camera: slots "A" and "B" on an open floor "Plane".
local board = E.SceneObject("board")
board.transform.position = V(500, 0, 0)
local function block(name, x, z, size, top, layer, color)
  local node = E.SceneObject.CreatePrimitive(E.PrimitiveType.Cube)
  node.name = name
  node.transform:SetParent(board.transform, false)
  node.transform.localScale = size
  node.transform.localPosition = V(x, top - size.y / 2, z)
  node.layer = layer
  if not node:GetComponent(E.Collider) then node:AddComponent(E.BoxCollider) end
  node:GetComponent(E.Renderer).material.color = color
  return node
end
block("Plane", 0, 0, V(20, 0.2, 12), -0.05, floorLayer, E.Color(0.2, 0.2, 0.2, 1))
block("A", -3, 0, V(2, 0.2, 2), 0.1, floorLayer, E.Color(0.1, 0.3, 0.9, 1))
block("B", 3, 0, V(2, 0.2, 2), 0.1, floorLayer, E.Color(0.1, 0.8, 0.2, 1))
local hero = block("hero", -3, 0, V(0.8, 1.2, 0.8), 1.3, entityLayer, E.Color(0.9, 0.2, 0.1, 1))

local eye = E.SceneObject("preview"):AddComponent(E.Camera)
eye.transform:SetParent(board.transform, false)
eye.transform.localPosition = V(0, 10, -6)
eye.transform:LookAt(board.transform.position)
eye.clearFlags, eye.backgroundColor = E.CameraClearFlags.SolidColor, E.Color.black

-- The interface: a raw image of 320 by 180 in the middle of a 640 by 360 screen.
E.SceneObject("events"):AddComponent(E.EventSystem)
local gui = E.SceneObject("gui"):AddComponent(E.Camera)
gui.sceneObject.tag, gui.orthographic, gui.depth = "GUICamera", true, 10
gui.clearFlags, gui.cullingMask = E.CameraClearFlags.Depth, 1 << E.Layers.NameToLayer("UI")
gui.transform.position = V(0, 0, -1000)
local screen = E.SceneObject("screen")
screen.layer = E.Layers.NameToLayer("UI")
local canvas = screen:AddComponent(E.Canvas)
canvas.renderMode, canvas.worldCamera = E.RenderMode.ScreenSpaceCamera, gui
screen:AddComponent(E.GraphicRaycaster)
local picture = E.SceneObject("picture", screen.transform)
picture.layer = screen.layer
local image = picture:AddComponent(E.RawImage)
picture.transform.pivot = V2(0, 0)
picture.transform.sizeDelta = V2(320, 180)
picture.transform.localPosition = V(-160, -90, 0)
picture:AddComponent(Host.EntityDragItem)
local manager = screen:AddComponent(Host.EntityDragManager)
manager.PreviewCamera = eye
manager:SetPreviewImage(image)
assert(Host.EntityDragManager.instance == manager and manager:GetRootCanvas() == screen:GetComponent(E.Canvas))
Test.frames(2)
assert(eye.targetTexture and image.texture == eye.targetTexture, "the preview renders into the picture")
assert(eye.targetTexture.width == 320 and eye.targetTexture.height == 180)

local heard = {}
local function note(...)
  local parts = {}
  for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
  heard[#heard + 1] = table.concat(parts, " ")
end
manager.PointDown = function(from) note("down", from) end
manager.draging = function(from, over) note("over", from, over) end
manager.dragSuccess = function(from, to) note("success", from, to) end
manager.dragFaile = function(from) note("fail", from) end
local function expect(name, lines)
  local got = table.concat(heard, "; ")
  assert(got == table.concat(lines, "; "), name .. ": " .. got)
  heard = {}
end

-- Where a point of the board shows on the screen, through the picture.
local function onScreen(x, z, y)
  local v = eye:WorldToViewportPoint(board.transform.position + V(x, y or 0.1, z))
  return 160 + v.x * 320, 90 + v.y * 180
end
local function shot(name)
  local folder = os.getenv("ENTITY_DRAG_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/entity-drag-" .. name .. ".png") end
end

local function drag(path)
  Test.press(onScreen(-3, 0, 1.3))
  Test.frames(2)
  for _, point in ipairs(path) do
    Test.move(onScreen(point[1], point[2]))
    Test.frames(3)
  end
end

stage.case("a drag from A over the open floor to B", function()
  shot("before")
  drag { { -1, 3 }, { 0, 4 }, { 3, 0 } }
  shot("over-b")
  Test.release()
  Test.frames()
  expect("A to B", { "down A", "over A B", "success A B" })
  Test.near(hero.transform.position.x, 503, 0.3)
  Test.near(hero.transform.position.z, 0, 0.3)
end)

stage.case("back over its own slot, and a drop outside the slots fails", function()
  hero.transform.position = V(497, 0.7, 0)
  Test.frames()
  drag { { 3, 0 }, { -3, 0.3 }, { 0, 4 } }
  Test.release()
  Test.frames()
  expect("back and out", { "down A", "over A B", "over nil nil", "fail A" })
end)

stage.case("a drop over no floor at all fails", function()
  hero.transform.position = V(497, 0.7, 0)
  Test.frames()
  drag { { 3, 0 } }
  for _, name in ipairs { "B", "Plane" } do board.transform:Find(name):GetComponent(E.Collider).enabled = false end
  Test.release()
  Test.frames()
  for _, name in ipairs { "B", "Plane" } do board.transform:Find(name):GetComponent(E.Collider).enabled = true end
  expect("no floor", { "down A", "over A B", "fail A" })
end)

stage.case("a click without moving fails, and a second press during a drag is ignored", function()
  hero.transform.position = V(497, 0.7, 0)
  Test.frames()
  Test.tap(onScreen(-3, 0, 1.3))
  Test.frames()
  expect("click", { "down A", "fail A" })
  -- A press on the empty floor picks nothing.
  Test.tap(onScreen(0, 4))
  Test.frames()
  expect("nothing picked", { "fail nil" })
  manager:PointerDown()
  expect("a press without a pick", {})
end)

stage.case("the texture follows the size it is given", function()
  local texture = eye.targetTexture
  manager:SetRenderTexture(320, 180)
  assert(eye.targetTexture == texture, "the same size keeps the texture")
  manager:SetRenderTexture(0, 180)
  assert(eye.targetTexture == nil)
  manager:SetRenderTexture(160, 90)
  assert(eye.targetTexture.width == 160 and image.texture == eye.targetTexture)
end)

stage.case("slot marks", function()
  local marks = E.SceneObject("marks"):AddComponent(Host.EntityDragSprite)
  local renderers, effects = {}, {}
  for i, slot in ipairs { "A", "B" } do
    renderers[i] = E.SceneObject("sprite" .. slot):AddComponent(E.SpriteRenderer)
    local effect = E.SceneObject(slot)
    E.SceneObject("marked", effect.transform)
    E.SceneObject("normal", effect.transform)
    effects[i] = effect.transform
  end
  local plain, marked = E.Sprite(E.Texture2D.black), E.Sprite(E.Texture2D.white)
  marks.sprites, marks.effect = renderers, effects
  marks.imgs = { plain }
  marks:SetSpriteImg({ "B" }) -- one look only: nothing changes
  assert(renderers[2].sprite == nil)
  marks.imgs = { plain, marked }
  marks:SetSpriteImg({ "B" })
  assert(renderers[1].sprite == plain and renderers[2].sprite == marked)
  marks:SetEffext({ "A" })
  assert(effects[1]:GetChild(0).sceneObject.activeSelf and not effects[1]:GetChild(1).sceneObject.activeSelf)
  assert(not effects[2]:GetChild(0).sceneObject.activeSelf and effects[2]:GetChild(1).sceneObject.activeSelf)
end)

stage.case("destroyed, the manager lets go of its callbacks and texture", function()
  manager.sceneObject:Destroy()
  Test.frames()
  assert(eye.targetTexture == nil)
  Test.tap(onScreen(-3, 0, 1.3))
  Test.frames()
  expect("after destruction", {})
end)
