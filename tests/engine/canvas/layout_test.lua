local E = Host.Engine
local show = require("screens").show

-- "left,top widthxheight" of each active child, from the top left of the parent.
local function places(parent)
  local all = {}
  for i = 0, parent.childCount - 1 do
    local child = parent:GetChild(i)
    if child.sceneObject.activeSelf then
      all[#all + 1] = ("%g,%g %gx%g"):format(child.offsetMin.x, 0 - child.offsetMax.y, child.rect.width, child.rect.height)
    end
  end
  return table.concat(all, "; ")
end

local function bare(count)
  local children = {}
  for i = 1, count do children[i] = { name = "c" .. i, size = { 20, 10 } } end
  return children
end

local function wanting()
  return { { name = "a", size = 5, LayoutElement = { minWidth = 20, preferredWidth = 60 } },
           { name = "b", size = 5, LayoutElement = { preferredWidth = 40, flexibleWidth = 1 } } }
end

for _, case in ipairs {
  { "HorizontalLayoutGroup", { spacing = 5, padding = { 1, 2, 3, 4 } }, 100, bare(2), "1,4 20x10; 26,4 20x10" },
  { "VerticalLayoutGroup", { childAlignment = "LowerCenter" }, 100, bare(2), "40,80 20x10; 40,90 20x10" },
  { "HorizontalLayoutGroup", { childControlWidth = true }, 200, wanting(), "0,0 60x5; 60,0 140x5" },
  { "HorizontalLayoutGroup", { childControlWidth = true }, 60, wanting(), "0,0 40x5; 40,0 20x5" },
  { "HorizontalLayoutGroup", { childControlWidth = true }, 10, wanting(), "0,0 20x5; 20,0 0x5" },
  { "GridLayoutGroup", { cellSize = { 45, 10 }, spacing = { 10, 2 } }, 100, bare(3), "0,0 45x10; 55,0 45x10; 0,12 45x10" },
  { "GridLayoutGroup", { cellSize = { 10, 10 }, constraint = "FixedRowCount", startAxis = "Vertical", startCorner = "UpperRight" },
    100, bare(3), "10,0 10x10; 10,10 10x10; 0,0 10x10" },
} do
  local group = show { children = { { name = "group", size = case[3], [case[1]] = case[2], children = case[4] } } } "group"
  assert(places(group) == case[5], places(group))
end

do -- Changes to bare children are seen in the same frame, and at once on request.
  local group = show { children = { { name = "group", size = 100, children = bare(3), VerticalLayoutGroup = { spacing = 0 },
                                      ContentSizeFitter = { verticalFit = "PreferredSize" } } } } "group"
  group:GetChild(0).sceneObject:SetActive(false)
  group:GetChild(1).sizeDelta = E.Vector2(20, 30)
  assert(group.rect.height == 30)
  Test.frames()
  assert(places(group) == "0,0 20x30; 0,30 20x10" and group.rect.height == 40)
  group:GetChild(1).sceneObject:AddComponent(E.LayoutElement).ignoreLayout = true
  E.LayoutRebuilder.ForceRebuildLayoutImmediate(group.parent)
  assert(group.rect.height == 10)
end

do -- A speech bubble in a list: the text wraps at the width that it is given, and all round it grow.
  local fills = { childControlWidth = true, childControlHeight = true, childForceExpandWidth = true, padding = { 5, 5, 5, 5 } }
  local find = show { children = { { name = "list", size = 120, VerticalLayoutGroup = fills, ContentSizeFitter = { verticalFit = "PreferredSize" },
    children = { { name = "bubble", VerticalLayoutGroup = fills, children = { { name = "text", Text = { text = "hi" } } } } } } } }
  local text = find("list/bubble/text", E.Text)
  text.text = ("many words "):rep(10)
  Test.frames()
  assert(text.transform.rect.width == 100 and text.lineCount > 4)
  Test.near(find("list").rect.height, text.preferredHeight + 20)
end
