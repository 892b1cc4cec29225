local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
Test.resize(800, 600)

-- A row of 600 by 200 whose viewport starts at its left edge; items of 200 by 100 with a child "Icon".
local made = 0
local function carousel(aid)
  made = made + 1
  local name = "carousel" .. made
  local root = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, children = {
    { name = "Row", size = { 600, 200 }, pivot = { 0, 0.5 }, XScrollRect = { content = "Content", vertical = false },
      XListView = { template = "Item", m_ListLayout = "Horizontal" }, XScroRectAid = aid,
      children = { { name = "Content", size = 0 }, { name = "Item", size = { 200, 100 }, children = { { name = "Icon", size = 50 } } } } },
  } } }:Load(name))
  Test.frames(1)
  local row = root.transform:Find("Row")
  local list = row:GetComponent(XGUI.XListView)
  list.dataCount = 20
  Test.frames(2)
  return list, row:GetComponent(Host.XScroRectAid), root
end

local function icon(list, index) return list:GetItemRenderer(index).transform:Find("Icon").localScale.x end

do -- Items grow toward the middle, and shrink beyond it with the buffer; the middle one is drawn on top.
  for _, case in ipairs {
    { IsBuffer = true, scales = { 1.0, 1.3, 1.0, 0.8 } },
    { IsBuffer = false, scales = { 1, 1.3, 1, 1 } },
  } do
    local list, aid, root = carousel { Target = "Icon", mulriple = 1.3, IsBuffer = case.IsBuffer, IsOverlay = true }
    Test.frames(60)
    for index, scale in ipairs(case.scales) do Test.near(icon(list, index - 1), scale, 0.002) end
    local content = list.content
    assert(list:GetItemRenderer(1).transform:GetSiblingIndex() == content.childCount - 1)
    assert(list:GetItemRenderer(2).transform:GetSiblingIndex() == content.childCount - 2)
    E.Object.DestroyImmediate(root)
  end
end

do -- A drag ends with the item nearest the middle glided there; with none shown, with an end.
  local list, aid, root = carousel { isAdsorb = true }
  local ends, began = {}, 0
  aid.onEndDragHandler:Add(function(index) ends[#ends + 1] = index end)
  aid.onBeginDragHandler = function() began = began + 1 end
  local pointer = E.PointerEventData()
  list.content.anchoredPosition = V(-150, 0)
  Test.frames(1)
  aid:OnBeginDrag(pointer)
  aid:OnEndDrag(pointer)
  Test.seconds(1)
  Test.near(list.content.anchoredPosition.x, -200, 0.2)
  for _, case in ipairs { { 2000, 0 }, { -5000, 19 } } do
    list.content.anchoredPosition = V(case[1], 0)
    list:ForceRefresh()
    Test.frames(1)
    assert(list.listItems.Count == 0)
    aid:OnEndDrag(pointer)
  end
  assert(table.concat(ends, " ") == "2 0 19" and began == 1, table.concat(ends, " "))
  E.Object.DestroyImmediate(root)
end

do -- Navigation glides an object to the viewport's middle, along the axes that can move.
  local root = E.SceneObject.Instantiate(Test.content { ["nav.tpl"] = { Canvas = {}, children = {
    { name = "Scroll", size = { 400, 400 }, ScrollRect = { content = "Viewport/Content", viewport = "Viewport" },
      XScrollViewNevigation = {},
      children = { { name = "Viewport", anchor = "stretch", children = {
        { name = "Content", anchor = "top-left", size = { 400, 1200 }, children = {
          { name = "Middle", anchor = "top-left", size = 100, position = { 150, -150 } },
          { name = "Far", anchor = "top-left", size = 100, position = { 150, -950 } } } } } } } },
  } } }:Load("nav"))
  Test.frames(1)
  local scroll = root.transform:Find("Scroll")
  local nav, rect = scroll:GetComponent(Host.XScrollViewNevigation), scroll:GetComponent(E.ScrollRect)
  local done = 0
  nav:Nevigate(root.transform:Find("Scroll/Viewport/Content/Middle").sceneObject, 0.3, function() done = done + 1 end)
  Test.seconds(0.5)
  assert(done == 1 and rect.normalizedPosition == V(0, 1))
  nav:Nevigate(root.transform:Find("Scroll/Viewport/Content/Far").sceneObject, 0.3, nil)
  Test.seconds(0.5)
  Test.near(rect.verticalNormalizedPosition, 1 - 800 / 800, 0.01)
  Test.near(rect.content.anchoredPosition.y, 800, 0.5)
  nav:Nevigate(nil, 0.3, nil)
end
