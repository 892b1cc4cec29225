local E = Host.Engine
local screens = require "screens"
local show, box = screens.show, screens.box
local red, green, blue, black, white = E.Color.red, E.Color.green, E.Color.blue, E.Color.black, E.Color.white
Test.resize(100, 100)

local function expect(cases)
  Test.frames()
  for _, case in ipairs(cases) do Test.near(Test.pixel(case[1], case[2]), case[3]) end
end

-- A blue border of 4 round a centre that is red on the left and green on the right.
local framed = screens.sprite(16, 4, function(x, y)
  if math.min(x, y) < 4 or math.max(x, y) >= 12 then return blue end
  return x < 8 and red or green
end)
framed.texture.filterMode = E.FilterMode.Point
local find = show { children = { box("A", 0, 0, 80, "white") } }
local image = find("A", E.Image)
image.sprite = framed
expect { { 19, 40, blue }, { 20, 40, red }, { 59, 40, green } }

image.type = E.ImageType.Sliced
expect { { 3, 40, blue }, { 4, 40, red }, { 75, 75, green }, { 75, 76, blue } }
assert(image.mesh.vertexCount == 36)
for index, corner in pairs { [0] = { 0, 0 }, [1] = { 0, 4 }, [6] = { 4, 76 }, [14] = { 76, 4 }, [24] = { 76, 0 }, [34] = { 80, 80 } } do
  Test.near(image.mesh:GetVertex(index).position, E.Vector3(corner[1], corner[2], 0))
end
image.fillCenter = false
expect { { 3, 40, blue }, { 40, 40, black } }

image.fillCenter, image.type = true, E.ImageType.Tiled
expect { { 7, 40, red }, { 8, 40, green }, { 12, 40, red }, { 75, 40, green }, { 76, 40, blue } }
image.transform.sizeDelta = E.Vector2(1e7, 1e7)
E.Canvas.ForceUpdateCanvases()
assert(image.mesh.vertexCount > 1000 and image.mesh.vertexCount <= 65000)

image.type, image.preserveAspect, image.transform.sizeDelta = E.ImageType.Simple, true, E.Vector2(80, 32)
expect { { 31, 16, blue }, { 32, 16, black } }
image:SetNativeSize()
assert(image.transform.sizeDelta == E.Vector2(16, 16))

-- Fills, by which of four points they cover: near the bottom, left, top and right.
image.sprite, image.type, image.transform.sizeDelta = nil, E.ImageType.Filled, E.Vector2(100, 100)
for _, case in ipairs {
  { "Horizontal", 0, true, 0.45, "BL" }, { "Vertical", 1, true, 0.45, "LT" },
  { "Radial90", 0, true, 0.5, "LT" }, { "Radial90", 2, false, 0.1, "T" },
  { "Radial180", 0, true, 0.4, "BL" }, { "Radial180", 3, false, 0.4, "T" },
  { "Radial360", 2, true, 0.1, "T" }, { "Radial360", 2, true, 0.6, "BTR" }, { "Radial360", 0, false, 0.3, "R" },
  { "Radial360", 1, true, 1, "BLTR" }, { "Radial360", 1, true, 0, "" },
} do
  image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount = E.FillMethod[case[1]], table.unpack(case, 2, 4)
  Test.frames()
  local covered = ""
  for _, probe in ipairs { { "B", 40, 3 }, { "L", 3, 60 }, { "T", 60, 96 }, { "R", 96, 40 } } do
    if Test.pixel(probe[2], probe[3]).r > 0.5 then covered = covered .. probe[1] end
  end
  assert(covered == case[5], ("%s from %d covers %s"):format(case[1], case[2], covered))
end

-- Raw images and mesh effects.
find = show { children = { box("Raw", 10, 10, 40, nil, { RawImage = { uvRect = { 0.25, 0.25, 0.5, 0.5 } },
                                                        Shadow = { effectColor = "white", effectDistance = { 5, -5 } } }) } }
find("Raw", E.RawImage).texture = framed.texture
expect { { 10, 30, red }, { 49, 30, green }, { 52, 30, green }, { 12, 7, black } }
find("Raw", E.Shadow).enabled = false
expect { { 52, 30, black } }
find("Raw", E.RawImage).texture = nil
find("Raw").sceneObject:AddComponent(E.Outline).effectColor = blue
expect { { 9, 30, blue }, { 30, 50, blue }, { 10, 30, white }, { 8, 30, black } }

-- Batches pass each other only where they do not overlap, also after a move.
find = show { children = { box("A", 0, 0, 20, "red"), box("B", 0, 0, 30, "white"), box("C", 50, 0, 20, "red") } }
find("B", E.Image).sprite = framed
Test.frames()
assert(E.Graphics.drawCalls == 2)
find("C").anchoredPosition = E.Vector2(25, 0)
expect { { 27, 10, red }, { 2, 10, blue } }
assert(E.Graphics.drawCalls == 3)

-- A mask has the shape of its sprite.
local wedge = screens.sprite(16, 0, function(x, y) return E.Color(1, 1, 1, x > y and 1 or 0) end)
find = show { children = { box("Mask", 0, 0, 64, "white", { Mask = { showMaskGraphic = false }, children = { box("A", 0, 0, 90, "red") } }) } }
find("Mask", E.Image).sprite = wedge
expect { { 50, 10, red }, { 10, 50, black }, { 70, 10, black } }

-- A rectangle without area, or with a negative height, gives no NaN.
for _, case in ipairs { { size = 50, scale = 0 }, { size = { 50, -50 } }, { size = 0 } } do
  find = show { children = { box("View", 0, 0, case.size, nil, { scale = case.scale, ScrollRect = { content = "/View/A" },
    children = { { name = "A", anchor = "stretch", margin = 0, Image = { preserveAspect = true } } } }) } }
  image = find("View/A", E.Image)
  image.sprite = framed
  for _, type in ipairs { "Simple", "Sliced", "Tiled", "Filled" } do
    image.type = E.ImageType[type]
    Test.frames()
    local sum = find("View", E.ScrollRect).normalizedPosition.y + image.transform:InverseTransformPoint(E.Vector3.one).y
    for index = 0, image.mesh.vertexCount - 1 do
      local vertex = image.mesh:GetVertex(index)
      sum = sum + vertex.position.magnitude + vertex.uv.magnitude
    end
    assert(math.abs(sum) < math.huge, type)
  end
end

assert(Test.logs() == "", Test.logs())
