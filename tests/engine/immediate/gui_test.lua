-- The immediate-mode interface: drawn from the top left, above canvases, anew each frame.
local E = Host.Engine
local GUI = E.GUI
Test.resize(200, 100)

local passes, clicks, draw = 0, 0, true
local red = E.GUIStyle(GUI.box)
red.background = GUI.whiteTexture
red.textColor = E.Color.white
local green = E.Texture2D(1, 1)
green:SetPixel(0, 0, E.Color.green)

GUI.onGUI:Add(function()
  passes = passes + 1
  if not draw then return end
  GUI.backgroundColor = E.Color.red
  GUI.Box(E.Rect(10, 10, 40, 20), "", red)  -- near the top
  GUI.backgroundColor = E.Color.white
  GUI.BeginArea(E.Rect(100, 50, 100, 50))
  GUI.DrawTexture(E.Rect(0, 0, 30, 30), green)
  GUI.EndArea()
  GUI.Label(E.Rect(10, 60, 190, 40), "<color=#0000ff><size=24>温度 ℃</size></color>")
  if GUI.Button(E.Rect(60, 10, 30, 20), "按") then clicks = clicks + 1 end
end)

Test.frames(2)
Test.near(Test.pixel(20, 80), E.Color.red)       -- 10 down from the top is 80 up from the bottom
Test.near(Test.pixel(110, 40), E.Color.green)    -- moved by its area
assert(GUI.drawnCount == 5, "drew " .. GUI.drawnCount)
local blue = 0
for x = 10, 100 do
  for y = 5, 40 do
    local p = Test.pixel(x, y)
    if p.b > 0.5 and p.r < 0.3 then blue = blue + 1 end
  end
end
assert(blue > 30, "the label's glyphs are missing: " .. blue)

Test.tap(75, 80)
Test.frames(2)
assert(clicks == 1, "clicks " .. clicks)
Test.tap(150, 10)
Test.frames(2)
assert(clicks == 1, "a tap elsewhere clicked")

-- The pass runs though nothing is drawn, and what was drawn goes.
draw = false
local before = passes
Test.frames(3)
assert(passes == before + 3 and GUI.drawnCount == 0)
Test.near(Test.pixel(20, 80), Test.pixel(190, 95))
GUI.onGUI:Clear()

-- What is drawn later lies above, also when a pass draws its pieces in another order than the last.
local cover = E.Texture2D(1, 1)
cover:SetPixel(0, 0, E.Color.red)
local textFirst = true
GUI.onGUI:Add(function()
  local label = E.Rect(10, 60, 190, 40)
  if textFirst then GUI.Label(label, "<color=#0000ff><size=24>温度 ℃</size></color>") end
  GUI.DrawTexture(label, cover)
  if not textFirst then GUI.Label(label, "<color=#0000ff><size=24>温度 ℃</size></color>") end
end)
local function bluePixels()
  local count = 0
  for x = 10, 100 do
    for y = 5, 40 do
      local p = Test.pixel(x, y)
      if p.b > 0.5 and p.r < 0.3 then count = count + 1 end
    end
  end
  return count
end
Test.frames(2)
assert(bluePixels() == 0, "the label shows through the texture drawn over it")
textFirst = false
Test.frames(2)
assert(bluePixels() > 30, "the label drawn last lies under the texture: " .. bluePixels())
textFirst = true
Test.frames(2)
assert(bluePixels() == 0, "the texture drawn last lies under the label")
GUI.onGUI:Clear()
Test.frames(1)

-- Outside a pass the calls are refused.
local ok, message = pcall(GUI.Label, E.Rect(0, 0, 10, 10), "x")
assert(not ok and message:find("onGUI"), message)
