-- Screens for the canvas tests.
local E = Host.Engine
local screens = {}
local shown

-- Replaces the screen. Returns a function that finds a transform of it, or a component there.
function screens.show(template)
  if shown then shown:SetActive(false) end
  template.Canvas = template.Canvas or { sortingOrder = 0 }
  local screen = E.SceneObject.Instantiate(Test.content { ["screen.tpl"] = template }:Load("screen"))
  shown = screen
  Test.frames()
  return function(path, class)
    local found = screen.transform:Find(path)
    return class and found:GetComponent(class) or found
  end
end

-- An object of a template, measured from the bottom left; with a colour, an image.
function screens.box(name, x, y, size, color, more)
  local node = more or {}
  node.name, node.anchor, node.position, node.size = name, "bottom-left", { x, y }, size
  node.Image = color and { color = color }
  return node
end

-- A sprite whose pixels come from a function of x and y.
function screens.sprite(size, border, paint)
  local texture = E.Texture2D(size, size)
  for y = 0, size - 1 do
    for x = 0, size - 1 do texture:SetPixel(x, y, paint(x, y)) end
  end
  return E.Sprite(texture, E.Rect(0, 0, size, size), nil, nil, E.Vector4(border, border, border, border))
end

return screens
