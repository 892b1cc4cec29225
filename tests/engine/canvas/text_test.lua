local E = Host.Engine
local screens = require "screens"
local show, box = screens.show, screens.box
Test.resize(160, 60)

local function count(matches)
  Test.frames()
  local found = 0
  for y = 0, 59 do
    for x = 0, 159 do
      if matches(Test.pixel(x, y)) then found = found + 1 end
    end
  end
  return found
end
local function isRed(c) return c.r > 0.9 and c.g < 0.1 and c.b < 0.1 end
local function isGreen(c) return c.g > 0.9 and c.r < 0.1 end
local function isBlue(c) return c.b > 0.9 and c.r < 0.1 end

local function column(x)
  Test.frames()
  local values = {}
  for y = 0, 59 do values[y + 1] = ("%.2f"):format(Test.pixel(x, y).r) end
  return table.concat(values, " ")
end

-- Under a canvas scale, and between pixels, plain text has the very pixels of a text of that size.
show { children = { box("T", 0, 0, { 160, 60 }, nil, { Text = { text = "三国", fontSize = 30 } }) } }
local unscaled = column(15)
show { CanvasScaler = { scaleFactor = 2.5 }, children = { box("T", 0.1, 0.1, { 64, 24 }, nil, { Text = { text = "三国", fontSize = 12 } }) } }
assert(unscaled:find("1.00") and column(15) == unscaled)

-- Rich text keeps an edge of a pixel however far it is enlarged.
show { children = { box("T", -20, -100, 20, nil, { scale = 12, RichText = { text = "一", fontSize = 20, alignment = "MiddleLeft" } }) } }
local enlarged = column(80)
assert(enlarged:find("1.00 1.00") and select(2, enlarged:gsub("0%.[1-8]", "")) <= 2, enlarged)

-- Colour tags, outline and gradient.
local find = show { children = { box("T", 0, 0, { 160, 60 }, nil, { RichText = { text = "<color=red>国</color>国", fontSize = 50 } }) } }
local rich = find("T", E.RichText)
local face = count(isRed)
assert(face > 300)
rich.outlineWidth, rich.outlineColor = 0.5, E.Color.blue
assert(count(isBlue) > 600 and count(isRed) >= face - 10)
assert(E.FontAsset.defaultAsset.material:GetFloat("_OutlineWidth") == 0)
rich.material, rich.text, rich.enableVertexGradient = nil, "■", true
rich.colorGradient = E.VertexGradient(E.Color.red, E.Color.red, E.Color.blue, E.Color.blue)
Test.frames()
assert(rich.mesh:GetVertex(1).color.r == 255 and rich.mesh:GetVertex(3).color.b == 255 and rich.mesh:GetVertex(3).color.r == 0)

-- Inline sprites fade, clone and vanish with their text.
local sprites = E.SpriteAsset()
sprites.sprites = { screens.sprite(4, 0, function() return E.Color.green end) }
rich.spriteAsset, rich.fontSize, rich.text = sprites, 20, "a<sprite=0>"
Test.near(count(isGreen), 400, 41)
rich.canvasRenderer:SetAlpha(0)
assert(count(isGreen) == 0)
local clone = E.SceneObject.Instantiate(rich.sceneObject, rich.transform.parent):GetComponent(E.RichText)
Test.near(count(isGreen), 400, 41)
assert(clone.subMeshes.Count == 1)
clone.enabled = false
assert(count(isGreen) == 0)

-- Links.
rich.text = "一<link=\"item:7\"><b>二</b>三</link>四"
assert(rich.links[0].id == "item:7" and rich.links[0].text == "二三")
for x, link in pairs { [10] = -1, [25] = 0, [55] = 0, [70] = -1, [150] = -1 } do
  assert(rich:FindIntersectingLink(E.Vector2(x, 50)) == link)
end
assert(rich:FindIntersectingLink(E.Vector2(25, 10)) == -1)

-- What a font lacks comes from another.
local latin = E.FontAsset()
latin.font = E.Font.FromSystem("DejaVu Sans")
assert(not latin.font:HasCharacter(utf8.codepoint("国")))
rich.font, rich.text, rich.fontSize, rich.enableVertexGradient = latin, "a<color=red>国", 50, false
rich.canvasRenderer:SetAlpha(1)
Test.near(count(isRed), face, face / 4)
assert(rich.mesh.vertexCount == 4)

-- A text outlasts the filling up of the glyphs' texture.
find = show { children = { box("T", 0, 0, { 160, 60 }, nil, { Text = { text = "三国", fontSize = 30 } }),
                           box("Filler", 500, 0, 100, nil, { Text = { fontSize = 100, verticalOverflow = "Overflow" } }) } }
local side, filler = find("T", E.Text).mainTexture.width, {}
for i = 1, 150 do filler[i] = utf8.char(0x6C00 + i) end
find("Filler", E.Text).text = table.concat(filler)
assert(column(15) == unscaled and find("T", E.Text).mainTexture.width > side)

Test.fails(function() Test.content { ["bad.ttf"] = "no font" }:Load("bad") end, "not a font")

-- Fonts and inline sprites as content.
local content = Test.content {
  ["icons.png"] = sprites.sprites[0].texture:EncodeToPNG(),
  ["icons.png.settings"] = { sprites = { { name = "coin", rect = { 0, 0, 4, 2 } } } },
  ["chat.sprites"] = { sprites = { "icons.png#coin" }, scale = 0.5 },
  ["glow.mat"] = { shader = "Canvas/DistanceField", keywords = { "UNDERLAY_ON" },
                   colors = { _UnderlayColor = "blue" }, floats = { _UnderlayOffsetX = 1 } },
  ["chat.font"] = { material = "glow.mat" },
  ["chat.tpl"] = { Canvas = { sortingOrder = 1 },
                   RichText = { font = "chat.font", spriteAsset = "chat.sprites", fontSize = 40, text = "国<sprite name=coin>" } },
}
E.SceneObject.Instantiate(content:Load("chat.tpl"))
Test.near(count(isGreen), 40 * 20, 61)
assert(count(isBlue) > 50)
