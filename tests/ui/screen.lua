-- What the widget tests share: a package with the shader bundle, and the interface root on a screen
-- where two units of a canvas are one pixel.
local E = Host.Engine
local screen = {}

-- A PNG of one row of colours, each a square of `size` pixels.
function screen.picture(size, ...)
  local colors = { ... }
  local texture = E.Texture2D(size * #colors, size)
  for x = 0, texture.width - 1 do
    for y = 0, size - 1 do texture:SetPixel(x, y, colors[x // size + 1]) end
  end
  return texture:EncodeToPNG()
end

function screen.install(files)
  for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
  Test.resize(360, 640)
  Test.install(files)
  local gui = Host.XGUIManager.Instance
  gui:AddComponent(Host.XShader)
  gui:Initialize()
  Test.wait(function() return Host.XShader.isInitSuccessful and gui.isInit end)
  screen.layer = gui:LuaInitLayer(0, "Screens", 10).transform
  gui:Clearunnecessary()
end

-- Instantiates a template of the package in the layer.
function screen.open(name)
  local handle = Host.AssetManagement.AssetUtility.LoadAsset(name, E.SceneObject)
  Test.wait(function() return handle:IsDone() end)
  local root = handle:Instantiate(screen.layer)
  Test.frames(2)
  return root
end

function screen.find(root, path, class) return root.transform:Find(path):GetComponent(class) end

-- The pixel at which a point of a node lies; its pivot without one.
function screen.point(node, x, y)
  local point = node.transform:GetLocalToScreenPoint(E.Vector3(x or 0, y or 0, 0))
  return point.x, point.y
end

function screen.color(node, x, y)
  Test.frames(1)
  return Test.pixel(screen.point(node, x, y))
end

-- How many pixels of a node's rectangle have about that colour.
function screen.count(node, color)
  Test.frames(1)
  local low, high, count = node.transform:GetScreenPointCorner(0), node.transform:GetScreenPointCorner(2), 0
  for x = low.x, high.x - 1 do
    for y = low.y, high.y - 1 do
      local pixel = Test.pixel(x, y)
      if math.abs(pixel.r - color.r) + math.abs(pixel.g - color.g) + math.abs(pixel.b - color.b) < 0.1 then
        count = count + 1
      end
    end
  end
  return count
end

-- After the buttons' interval.
function screen.tap(node, x, y)
  Test.stall(0.25)
  Test.tap(screen.point(node, x, y))
end

-- Notes what listeners hear: `heard:as("x")` is a listener, `heard:take()` all since the last time.
function screen.recorder()
  local heard = {}
  function heard:as(name)
    return function(value) self[#self + 1] = name .. (value ~= nil and tostring(value) or "") end
  end
  function heard:take()
    local text = table.concat(self, " ")
    for i = #self, 1, -1 do self[i] = nil end
    return text
  end
  return heard
end

return screen
