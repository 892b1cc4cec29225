local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color, Vector2 = E.Color, E.Vector2
local heard = screen.recorder()

-- IMAGE_EFFECT_SCREENSHOTS names a folder for pictures of the effects.
local function shoot(name)
  local folder = os.getenv("IMAGE_EFFECT_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

local clear = Color(1, 1, 1, 0)
screen.install {
  ["gui/tile.png"] = screen.picture(32, Color.red),
  ["gui/dot.png"] = screen.picture(1, Color.green),
  ["gui/halves.png"] = screen.picture(20, Color.red, Color.blue),
  ["gui/sliced.png"] = screen.picture(8, Color.red, Color.green, Color.blue),
  ["gui/sliced.png.settings"] = { border = { 8, 0, 8, 0 } },
  ["gui/window.png"] = screen.picture(20, Color.white, clear),
  ["gui/noise.png"] = screen.picture(20, Color.black, Color.white),
  ["gui/effects.tpl"] = { anchor = "stretch", children = {
    { name = "Tiles", position = { -100, 400 }, XTiledImage = { sprite = "tile.png", autoSetNativeSize = false } },
    { name = "Dots", position = { -100, 250 }, XTiledImage = { sprite = "dot.png", autoSetNativeSize = false } },
    { name = "Mirrored", position = { 0, 100 }, size = { 80, 40 }, Image = { sprite = "halves.png" },
      XMirrorImage = {} },
    { name = "MirroredSlices", position = { 0, 0 }, size = { 120, 40 }, Image = { sprite = "sliced.png", type = "Sliced" },
      XMirrorImage = { m_MirrorDirection = "Left" } },
    { name = "HalvedSlices", position = { 0, 50 }, size = { 120, 20 }, Image = { sprite = "sliced.png", type = "Sliced" },
      XMirrorImage = {} },
    { name = "Masked", position = { -100, -100 }, size = { 80, 80 }, Image = { sprite = "tile.png" },
      XMask = { sprite = "window.png" } },
    { name = "Turning", position = { 100, -100 }, size = { 80, 80 }, Image = { sprite = "tile.png" },
      XMask = { sprite = "window.png", maskRotateSpeed = 90 } },
    { name = "Dissolving", position = { 0, -250 }, size = { 160, 80 }, Image = { sprite = "tile.png" },
      XDissovle = { sprite = "noise.png", DissolveFactor1 = 0, DissolveFactor2 = 0, m_Duration = 1 } },
    { name = "Grayed", position = { 100, -250 }, size = { 40, 40 }, Image = { sprite = "tile.png" } },
    { name = "Catcher", position = { 0, -400 }, size = { 100, 100 }, XNoDrawingView = {}, Button = {} },
  } },
}
local root = screen.open("effects.tpl")
local function find(path, class) return screen.find(root, path, class) end
-- The quads of a mesh, as their lower left and upper right corners.
local function quads(graphic)
  Test.frames(1)
  local mesh, result = graphic.mesh, {}
  for n = 0, mesh.vertexCount - 4, 4 do
    result[#result + 1] = { low = mesh:GetVertex(n).position, high = mesh:GetVertex(n + 2).position }
  end
  return result
end

do -- A tiled image is a whole number of tiles, pulled together by the offset.
  local tiles = find("Tiles", XGUI.XTiledImage)
  tiles.Row, tiles.Column = 3, 2
  assert(tiles.transform.rect.width == 96 and tiles.transform.rect.height == 64)
  assert(tiles.OverrideSpriteSize == Vector2(32, 32))
  tiles.AdjustOffset = Vector2(2, 0)
  tiles:SetVerticesDirty()
  local made, left = quads(tiles), tiles.transform.rect.x
  assert(#made == 6)
  for i, start in ipairs { 0, 30, 60 } do Test.near(made[i].low.x - left, start) end
  tiles.OverrideSpriteSize = Vector2(10, 20)
  assert(tiles.transform.rect.width == 30 and tiles.transform.rect.height == 40)
end

do -- Too many tiles: the error at each rebuild, and larger tiles within the limit.
  local dots = find("Dots", XGUI.XTiledImage)
  dots.Row, dots.Column = 300, 300
  local made = quads(dots)
  assert(#made * 4 <= 65000 and #made > 1000, #made)
  assert(Test.logged('Too many sprite tiles on Image "Dots". The tile size will be increased.') == 1)
  dots:SetVerticesDirty()
  quads(dots)
  assert(Test.logged("Too many sprite tiles on Image") == 2)
  -- Long thin strips, both ways: still at least a tile, and still within the limit.
  for _, size in ipairs { { 100000, 0.00001 }, { 0.00001, 100000 }, { 1e9, 1 } } do
    dots.Row, dots.Column = size[1], size[2]
    made = quads(dots)
    assert(#made >= 1 and #made * 4 <= 65000, #made)
  end
end

do -- A mirrored image: the left half and its exact mirror, then four copies.
  local image = find("Mirrored", E.Image)
  local mirror = image:GetComponent(XGUI.XMirrorImage or Host.XMirrorImage)
  local made = quads(image)
  assert(#made == 2)
  Test.near(made[1].low.x, -40) Test.near(made[1].high.x, 0)
  -- The mirror's corners run in the other order.
  Test.near(made[2].low.x, 0) Test.near(made[2].high.x, 40)
  -- The whole sprite squeezed into the left half, and its mirror image beside it.
  for _, case in ipairs { { -30, Color.red }, { -10, Color.blue }, { 10, Color.blue }, { 30, Color.red } } do
    Test.near(screen.color(image, case[1], 0), case[2])
  end
  shoot("mirror")
  mirror.count = 2
  image:SetVerticesDirty()
  assert(#quads(image) == 4)
end

do -- Left on a sliced image mirrors the nine slices without squeezing them.
  local image = find("MirroredSlices", E.Image)
  local made = quads(image)
  assert(#made == 18, #made)
  Test.near(made[1].low.x, -60) Test.near(made[9].high.x, 60)
  -- The last slice, the upper right corner, comes first in the mirror, about the centre.
  Test.near(made[10].low.x, -60) Test.near(made[10].high.x, -52)
  -- Right squeezes the middle column to the centre and keeps the right cap's width beyond it.
  made = quads(find("HalvedSlices", E.Image))
  assert(#made == 18, #made)
  for quad = 1, 3 do Test.near(made[quad].low.x, -60) Test.near(made[quad].high.x, -52) end
  for quad = 4, 6 do Test.near(made[quad].low.x, -52) Test.near(made[quad].high.x, 0) end
  for quad = 7, 9 do Test.near(made[quad].low.x, 0) Test.near(made[quad].high.x, 8) end
end

do -- A mask cuts the graphic by its sprite's alpha; a turning mask moves over time.
  local masked = find("Masked", E.Image)
  local mask = masked:GetComponent(Host.XMask)
  assert(mask.material and masked.material == mask.material)
  assert(mask.material:GetTexture("_MaskTex").name == "window")
  Test.near(screen.color(masked, -20, 0), Color.red)
  Test.near(screen.color(masked, 20, 0), Color.black)
  local turning = find("Turning", E.Image)
  Test.near(turning:GetComponent(Host.XMask).material:GetFloat("_RotateSpeed"), 90)
  shoot("mask")
  -- Half a turn shows the other half.
  local before = screen.color(turning, 20, 30)
  Test.seconds(2)
  local after = screen.color(turning, 20, 30)
  assert(not (before == after), "the mask turned: " .. tostring(before) .. " " .. tostring(after))
end

do -- A grayed graphic stays gray under a mask.
  local grayed = find("Grayed", E.Image)
  Host.UiExtension.SetGray(grayed, true, 0)
  local mask = grayed.sceneObject:AddComponent(Host.XMask)
  mask.sprite = find("Masked", E.Image):GetComponent(Host.XMask).sprite
  Test.frames(2)
  assert(grayed.material == mask.material and mask.material:GetFloat("_Saturation") == 0)
  local gray = screen.color(grayed, -10, 0)
  assert(math.abs(gray.r - gray.g) < 0.02 and gray.r > 0.1, tostring(gray))
end

do -- A dissolve burns from power 0 to 1; switching on again restarts it, off restores the default.
  local image = find("Dissolving", E.Image)
  local dissolve = image:GetComponent(Host.XGUI.XDissovle)
  dissolve.isOn = true
  assert(image.material == dissolve.material)
  Test.seconds(0.5)
  local power = dissolve.material:GetFloat("_DissolvePower")
  assert(power > 0.2 and power < 0.9, power)
  shoot("dissolve")
  Test.near(screen.color(image, -60, 0), Color.black)
  Test.near(screen.color(image, 60, 0), Color.red)
  dissolve.isOn = true
  Test.frames(1)
  assert(dissolve.material:GetFloat("_DissolvePower") < power)
  dissolve.pEdgeColor = Color.green
  dissolve.pDissolveFactor1 = 0.25
  assert(dissolve.material:GetColor("_EdgeColor") == Color.green and dissolve.material:GetFloat("_DissolveFactor1") == 0.25)
  dissolve.pDissolveFactor1 = 0
  dissolve.isOn = false
  assert(image.material ~= dissolve.material)
  Test.seconds(1)
  Test.near(screen.color(image, -60, 0), Color.red)
end

do -- An invisible catcher takes clicks and draws nothing.
  local catcher = find("Catcher", E.Button)
  catcher.onClick:Add(heard:as("click"))
  screen.tap(catcher)
  assert(heard:take() == "click")
  Test.near(screen.color(catcher), Color.black)
  assert(catcher:GetComponent(XGUI.XNoDrawingView).mesh.vertexCount == 0)
end
