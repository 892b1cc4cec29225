local screen = require "screen"
local E = Host.Engine
local V, V3 = E.Vector2, E.Vector3
screen.install { ["rows/cell.tpl"] = { size = { 100, 50 } } }

local function loader(settings)
  local object = E.SceneObject("grid", screen.layer)
  object:AddComponent(E.RectTransform)
  local list = object:AddComponent(Host.XLayoutLoaderList)
  for key, value in pairs(settings) do list[key] = value end
  list.templateAsset = "cell.tpl"
  list:StartLoad()
  Test.wait(function() return list.m_Template end)
  return list
end

local function placed(list)
  local at = {}
  for i = 0, list.listItems.Count - 1 do
    local item = list.listItems[i]
    at[#at + 1] = string.format("%s(%g,%g)", item.sceneObject.name, item.transform.anchoredPosition.x, item.transform.anchoredPosition.y + 0)
  end
  return table.concat(at, " ")
end

do -- A grid of five, three to a row or to a column, sized to fit and reported.
  local RowCount, ColumnCount = Host.XLayoutLoaderList.GridConstraint.RowCount, Host.XLayoutLoaderList.GridConstraint.ColumnCount
  for _, case in ipairs {
    { RowCount, "ItemClone_0(0,0) ItemClone_1(110,0) ItemClone_2(220,0) ItemClone_3(0,-55) ItemClone_4(110,-55)" },
    { ColumnCount, "ItemClone_0(0,0) ItemClone_1(0,-55) ItemClone_2(0,-110) ItemClone_3(110,0) ItemClone_4(110,-55)" },
  } do
    local list = loader { m_ListLayout = Host.XLayoutLoaderList.ListLayout.Grid, m_GridConstraint = case[1], m_GridConstraintCount = 3 }
    list.Spacing = V(10, 5)
    local reported
    list.UpdateContentSize = function(w, h) reported = w .. "x" .. h end
    list.dataCount = 5
    Test.frames(2)
    assert(placed(list) == case[2], placed(list))
    assert(list.content.sizeDelta == V(210, 105) and reported == "210.0x105.0", tostring(reported))
    assert(list.content.name == "Content" and list.content.parent == list.transform)
  end
end

do -- In a column it pins anchors and scale but places nothing; spacing starts a pass only when it changes.
  local list = loader { m_ChildScale = V3(0.5, 0.5, 1) }
  local reported, passes = false, 0
  list.UpdateContentSize = function() reported = true end
  list.onCompleteLua:Add(function() passes = passes + 1 end)
  list.dataCount = 2
  Test.frames(2)
  local item = list.listItems[1].transform
  assert(item.pivot == V(0, 1) and item.anchorMin == V(0, 1) and item.localScale == V3(0.5, 0.5, 1) and not reported)
  assert(passes == 1)
  list.horizontalSpacing = 0
  list.Spacing = V(4, 4)
  Test.frames(2)
  assert(passes == 1)
  list.verticalSpacing = 8
  Test.frames(2)
  assert(passes == 2 and list.Spacing == V(4, 8))
end

do -- A circle layout puts its active children on its ellipse, clockwise from the top.
  local object = E.SceneObject("circle", screen.layer)
  object:AddComponent(E.RectTransform).sizeDelta = V(200, 100)
  local children = {}
  for i = 1, 5 do
    children[i] = E.SceneObject("c" .. i, object.transform):AddComponent(E.RectTransform)
  end
  children[5].localPosition = V3(7, 7, 0)
  children[5].sceneObject:SetActive(false)
  local circle = object:AddComponent(Host.XCircleLayout)
  circle:RefreshLayout()
  local expected = { V3(0, 50, 0), V3(100, 0, 0), V3(0, -50, 0), V3(-100, 0, 0) }
  for i = 1, 4 do
    assert((children[i].localPosition - expected[i]).magnitude < 1e-3, i .. ": " .. tostring(children[i].localPosition))
  end
  assert(children[5].localPosition == V3(7, 7, 0))
  for i = 2, 4 do children[i].sceneObject:SetActive(false) end
  circle:RefreshLayout()
  assert((children[1].localPosition - V3(0, 50, 0)).magnitude < 1e-3)
end

do -- A count of 0 keeps everything in one line, a negative one runs the other way; nothing divides by zero.
  local RowCount = Host.XLayoutLoaderList.GridConstraint.RowCount
  for _, case in ipairs {
    { n = 0, placed = "ItemClone_0(0,0) ItemClone_1(110,0) ItemClone_2(220,0)", size = V(320, 50) },
    { n = -1, placed = "ItemClone_0(0,0) ItemClone_1(0,55) ItemClone_2(0,110)", size = V(100, 160) },
    { n = 1, placed = "ItemClone_0(0,0) ItemClone_1(0,-55) ItemClone_2(0,-110)", size = V(100, 160) },
  } do
    local list = loader { m_ListLayout = Host.XLayoutLoaderList.ListLayout.Grid, m_GridConstraint = RowCount, m_GridConstraintCount = case.n }
    list.Spacing = V(10, 5)
    list.dataCount = 3
    Test.frames(2)
    assert(placed(list) == case.placed, case.n .. ": " .. placed(list))
    assert(list.content.sizeDelta == case.size, case.n .. ": " .. tostring(list.content.sizeDelta))
  end
end

do -- A "Content" child of its own is kept, unscaled, unturned and pinned to the top left corner.
  local object = E.SceneObject("own", screen.layer)
  object:AddComponent(E.RectTransform)
  local own = E.SceneObject("Content", object.transform):AddComponent(E.RectTransform)
  own.localPosition, own.localScale, own.localEulerAngles = V3(30, 40, 0), V3(2, 2, 2), V3(0, 0, 30)
  local list = object:AddComponent(Host.XLayoutLoaderList)
  assert(list.content == own and object.transform.childCount == 1)
  assert(own.localPosition.z == 0 and own.localScale == V3(1, 1, 1) and own.localEulerAngles.z == 0)
  assert(own.pivot == V(0, 1) and own.anchorMax == V(0, 1) and own.anchoredPosition == V(0, 0))
end

do -- The engine's layout pass places a circle's children; a new child alone moves nothing.
  local object = E.SceneObject("circle2", screen.layer)
  local rect = object:AddComponent(E.RectTransform)
  rect.sizeDelta = V(200, 100)
  local first = E.SceneObject("a", object.transform):AddComponent(E.RectTransform)
  local circle = object:AddComponent(Host.XCircleLayout)
  Test.frames(2)
  assert((first.localPosition - V3(0, 50, 0)).magnitude < 1e-3 and circle.radiusX == 100 and circle.radiusY == 50)
  local second = E.SceneObject("b", object.transform):AddComponent(E.RectTransform)
  second.localPosition = V3(5, 5, 0)
  Test.frames(2)
  assert(second.localPosition == V3(5, 5, 0) and (first.localPosition - V3(0, 50, 0)).magnitude < 1e-3)
  E.LayoutRebuilder.MarkLayoutForRebuild(rect)
  Test.frames(2)
  assert((second.localPosition - V3(0, -50, 0)).magnitude < 1e-3, tostring(second.localPosition))
  assert(math.abs(circle.radian - math.pi) < 1e-5)
end
