-- The screen with every graphic and control, and ways to aim at its parts.
local E = Host.Engine
local gallery = { content = Test.content("engine/canvas/gallery") }
local screen = E.SceneObject.Instantiate(gallery.content:Load("gallery"))
Test.frames()

function gallery.find(path, class)
  local found = assert(screen.transform:Find(path), path)
  return class and found:GetComponent(class) or found
end

-- The point of the screen at fractions of a part's rectangle; its middle by default.
function gallery.at(path, across, up)
  local corners = gallery.find(path):GetWorldCorners()
  local low, high = corners[0], corners[2]
  return low.x + (high.x - low.x) * (across or 0.5), low.y + (high.y - low.y) * (up or 0.5)
end

-- Waits for fades, and checks a pixel.
function gallery.expect(hex, x, y)
  Test.seconds(0.2)
  Test.near(Test.pixel(x, y), E.Color((hex >> 16) / 255, (hex >> 8 & 255) / 255, (hex & 255) / 255))
end

-- Returns a function that gives, and forgets, the values that the event has fired with.
function gallery.listen(event, label, heard)
  heard = heard or {}
  event:Add(function(value) heard[#heard + 1] = (label or "") .. tostring(value) end)
  return function()
    local all = table.concat(heard, " ")
    for i = #heard, 1, -1 do heard[i] = nil end
    return all
  end, heard
end

function gallery.add_rows(count)
  local content = gallery.find("Lists/Scroll/Content")
  for _ = 1, count do
    local row = E.SceneObject.Instantiate(gallery.content:Load("row"), content)
    row.name = "Row" .. content.childCount
    row:GetComponentInChildren(E.Text).text = ("任务 Quest %d"):format(content.childCount)
  end
end

return gallery
