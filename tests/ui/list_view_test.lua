local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
Test.resize(400, 600)
E.SceneObject("Events"):AddComponent(E.EventSystem)

-- A view of 300 by 460 in the middle of the screen, inside a scroll rectangle that runs sideways.
local screen, made = nil, 0
local function open(settings, item)
  if screen then screen:SetActive(false) end
  item = item or {}
  item.name, item.size, item.Image = "Item", item.size or { 300, 100 }, { color = "#ff0000" }
  settings.template = "Item"
  made = made + 1
  local name = "screen" .. made
  screen = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, GraphicRaycaster = {}, children = {
    { name = "Outer", size = { 400, 600 }, XScrollRect = { content = "Page", vertical = false }, children = {
      { name = "Page", size = { 800, 600 }, children = {
        { name = "List", size = { 300, 460 }, RectMask = {}, Image = { color = "#0000ff" }, XListView = settings,
          XScrollRect = { content = "Content", horizontal = false, m_Direction = 1, m_VerticalSlider = "Bar",
                          m_UpArrow = "Up", m_DownArrow = "Down" },
          children = { { name = "Content", size = 0 }, item, { name = "Bar", size = 0, XSlider = {} },
                       { name = "Up" }, { name = "Down" } } },
      } },
    } },
  } } }:Load(name))
  local list = screen.transform:Find("Outer/Page/List"):GetComponent(XGUI.XListView)
  Test.frames(1)
  return list, list.xScrollRect
end

local function shown(list)
  local indexes = {}
  for index in pairs(list.listItems) do indexes[#indexes + 1] = index end
  table.sort(indexes)
  return table.concat(indexes, " ")
end

local function fill(list, count)
  list.dataCount = count
  Test.frames(1)
end

do -- A long list is dragged, flung and sent to an index with a handful of instances.
  local list, scroll = open { m_Spacing = { 0, 10 } }
  local bound = {}
  list.onUpdateRenderer:Add(function(item) bound[item.instanceID] = item.index end)
  fill(list, 10000)
  assert(shown(list) == "0 1 2 3 4" and list.content.sizeDelta == V(300, 10000 * 110 - 10))
  list.content.anchoredPosition = V(0, 225)
  Test.frames(1)
  assert(shown(list) == "2 3 4 5 6")
  Test.near(Test.pixel(200, 75), E.Color.red)
  Test.near(Test.pixel(200, 65), Test.pixel(5, 5))

  Test.drag(200, 100, 200, 500)
  local released = list.content.anchoredPosition.y
  Test.seconds(1)
  assert(released > 500 and list.content.anchoredPosition.y > released + 300, "it coasts, slider and all")

  for _, index in ipairs { 9990, 5000 } do
    list:ScrollToIndex(index, 0.5, true, 0, 0)
    assert(not scroll.inertia)
    Test.seconds(6)
    Test.near(list.content.anchoredPosition.y, index * 110 - 180, 0.2)
    assert(scroll.inertia and bound[list:GetItemRenderer(index).instanceID] == index)
  end
  assert(list.content.childCount <= 6)
  for _, case in ipairs { { 10, at = 1100 }, { 12, at = 1100 }, { 20, at = 1840 } } do
    list:ScrollToVisible(case[1], 0)
    Test.frames(2)
    Test.near(list.content.anchoredPosition.y, case.at, 0.2)
  end

  -- A sideways drag is the outer rectangle's.
  scroll.onDrag = function() error "not the list's drag" end
  Test.drag(300, 300, 150, 310)
  assert(list.transform.parent.anchoredPosition.x < -100 and Test.logged("not the list's drag") == 0)
  Test.near(list.content.anchoredPosition.y, 1840, 0.2)

  fill(list, -3)
  assert(list.dataCount == 0 and shown(list) == "" and list.content.sizeDelta == V(0, 0))
end

for _, case in ipairs {
  { constraint = "ColumnCount", count = 2, size = V(200, 150), third = V(100, -50), target = V(0, 50) },
  { constraint = "RowCount", count = 2, size = V(300, 100), third = V(100, -50), target = V(-100, 0) },
  { constraint = "RowCount", count = 0, size = V(0, 0), target = V(0, 0) },
} do
  local list = open({ m_ListLayout = "Grid", m_GridConstraint = case.constraint, m_GridConstraintCount = case.count },
    { size = { 100, 50 } })
  fill(list, 5)
  local third = list:GetItemRenderer(3)
  assert(list.content.sizeDelta == case.size and list:GetItemPositionByIndex(3) == case.target)
  assert((third and third.transform.anchoredPosition) == case.third)
end

do -- Creation is rationed, and a scroll that came meanwhile is made up for.
  local list = open { waitCreateCount = 2 }
  fill(list, 50)
  list.content.anchoredPosition = V(0, 1010)
  for _, expected in ipairs { "0 1", "0 1 2 3", "10 11 12 13 14" } do
    assert(shown(list) == expected, shown(list))
    Test.frames(1)
  end
end

do -- Listeners that fail, shrink, clear or destroy the list in mid-pass.
  for _, case in ipairs {
    { function() error "bad row" end, shown = "0 1 2 3 4" },
    { function(list) list.dataCount = 2 end, shown = "0 1" },
    { function(list) list:OnUpdate() end, shown = "0 1 2 3 4" },
    { function(list) list:ClearEvent() end, shown = "0 1 2 3 4" },
    { function(list) list.template = nil end, shown = "" },
    { function(list) list.sceneObject:DestroyImmediate() end },
  } do
    local list = open {}
    list.onUpdateRenderer:Add(function(item) if item.index == 3 then case[1](list) end end)
    fill(list, 9)
    Test.frames(1)
    assert(not case.shown or shown(list) == case.shown)
  end
  assert(Test.logged("bad row") == 1)
end

do -- Slots from a script; entries beyond them go under the content.
  local object = E.SceneObject("Slots")
  local list = object:AddComponent(XGUI.XListView)
  list.template = E.SceneObject("Item"):AddComponent(E.RectTransform).sceneObject
  list:CreateCustomByLua { { x = 10, y = 20, scale = 2 }, { x = 30, y = 40, scale = 1 } }
  for _ = 1, 2 do
    list:ForceRefresh()
    fill(list, 3)
    for index, parent in ipairs { "pos0", "pos1", "Slots" } do
      assert(list:GetItemRenderer(index - 1).transform.parent.name == parent)
    end
  end
  assert(object.transform.childCount == 3 and object.transform:Find("pos1").anchoredPosition == V(30, 40))
end

-- Dragging the first item's handle onto the fourth.
for _, plan in ipairs { "planA", "planB" } do
  local list = open({ OnEndDrag_Plan = plan }, { XListItemRenderDraw = { size = { 1, 100 }, drawObj = "Handle" },
    children = { { name = "Handle", size = 80 } } })
  list.onCreateRenderer:Add(function(item)
    item.sceneObject.name = tostring(item.index)
    item.sceneObject:GetComponent(Host.XListItemRenderDraw).listView = list
  end)
  local move
  list.onDrawPostRenderer:Add(function(from, to) move = from .. ">" .. to end)
  fill(list, 5)
  Test.frames(1)
  Test.drag(200, 480, 200, 220)
  assert(move == "0>3", move)
  assert(list:GetItemRenderer(0).transform:Find("Handle").anchoredPosition == V(0, 0))
end

do -- A scroll waits for the new count; a finish callback may set the next; edges report.
  local list, scroll = open {}
  list.dataCount = 20
  list:ScrollToIndex(19, 0, false, 0, 0)
  Test.frames(3)
  Test.near(list.content.anchoredPosition.y, 1540, 0.2)

  local calls, edges = {}, {}
  scroll:ScrollToTop(0.1, function()
    calls[#calls + 1] = "top"
    scroll:ScrollToTop(0.1, function() calls[#calls + 1] = "again" end)
  end)
  Test.seconds(2)
  scroll:ScrollToBottom(0.1, function() calls[#calls + 1] = "replaced" end)
  scroll:ScrollToBottom(0.1, function() calls[#calls + 1] = "bottom" end)
  Test.seconds(2)
  assert(table.concat(calls, " ") == "top again bottom")
  scroll.viewport = list.viewRect
  scroll:ScrollToPrevPage()
  Test.seconds(2)
  Test.near(list.content.anchoredPosition.y, 1080, 0.2)

  scroll.onScrollToTopMost = function() edges.top = true end
  scroll.onScrollToBottomMost = function() edges.bottom = true end
  list.transform:Find("Bar"):GetComponent(XGUI.XSlider).value = 1
  Test.frames(1)
  assert(shown(list) == "0 1 2 3 4" and edges.top and not edges.bottom)
  assert(scroll.DownArrow.activeSelf and not list.transform:Find("Up").sceneObject.activeSelf)
end

do -- A smooth scroll's step is the one that screens were tuned with.
  local list, scroll = open {}
  fill(list, 20)
  scroll:ScrollToPosition(V(0, 100), 0.1)
  Test.frames(1)
  Test.near(list.content.anchoredPosition.y, 14.514, 0.002)
end

do -- A template by name is loaded, and a reload that fails keeps it.
  Test.install { ["gui/row.tpl"] = { size = { 100, 40 } } }
  local list = E.SceneObject("Loaded"):AddComponent(XGUI.XListView)
  list.templateAsset, list.dataCount = "row.tpl", 10
  Test.wait(function() return list:GetItemRenderer(0) end)
  assert(list.itemSize == V(100, 40))
  local template, passes = list.template, 0
  list.onUpdatePost:Add(function() passes = passes + 1 end)
  list.templateAsset = "absent.tpl"
  list:LoadTemplateAsset()
  Test.wait(function() return passes == 1 end)
  assert(list.template == template)
end

do -- A list holds one reference to the template that it loaded last, and none once it is gone.
  Test.install { ["cells/first.tpl"] = { size = 30 }, ["cells/second.tpl"] = { size = 40 } }
  local list = E.SceneObject("Reloaded"):AddComponent(XGUI.XListView)
  local passes = 0
  list.onUpdatePost:Add(function() passes = passes + 1 end)
  Test.frames(1)
  for pass, case in ipairs { { "first.tpl", 1, 0 }, { "first.tpl", 1, 0 }, { "second.tpl", 0, 1 } } do
    list.templateAsset = case[1]
    list:LoadTemplateAsset()
    Test.wait(function() return passes == pass end)
    assert(Test.references("first.tpl") == case[2] and Test.references("second.tpl") == case[3])
  end
  E.Object.DestroyImmediate(list.sceneObject)
  assert(Test.references("second.tpl") == 0)
end

for _, layout in ipairs { "Horizontal", "Vertical", "Grid" } do -- Items without a size show nothing.
  local list = open({ m_ListLayout = layout }, { size = 0 })
  fill(list, 5)
  list:ScrollToIndex(3, 0, true, 0, 0)
  list:ScrollToVisible(4, 0)
  Test.frames(2)
  assert(shown(list) == "" and list.content.anchoredPosition == V(0, 0))
end

do -- A row scrolls to the left, and is centred.
  local list, scroll = open({ m_ListLayout = "Horizontal", m_Spacing = { 10, 0 } }, { size = { 100, 50 } })
  scroll.horizontal = true
  fill(list, 20)
  assert(shown(list) == "0 1 2" and list.content.sizeDelta == V(2190, 50))
  list:ScrollToVisible(5, 0)
  Test.frames(2)
  Test.near(list.content.anchoredPosition.x, -350, 0.2)
  assert(shown(list) == "3 4 5" and list:GetItemPositionByIndex(5) == V(-550, 0))
  scroll:ScrollToCenter(0)
  assert(list.content.anchoredPosition.x == -945 and not pcall(scroll.ScrollToCenter, scroll, 2))
end

-- What becomes of an item that is no longer wanted. The first is an instance made beforehand.
for _, case in ipairs {
  { settings = {}, shown = "", active = true, parked = true },
  { settings = { m_RecycleDeActive = true }, shown = "", active = false },
  { settings = { m_IsCacheItem = true }, shown = "0", active = true },
} do
  local list = open(case.settings)
  local ready = E.SceneObject.Instantiate(list.template, list.content)
  list.preCreateItemSceneObject:Add(ready)
  fill(list, 1)
  assert(list:GetItemRenderer(0).sceneObject == ready and list.preCreateItemSceneObject.Count == 0)
  fill(list, 0)
  assert(shown(list) == case.shown and ready.activeSelf == case.active)
  assert((ready.transform.localPosition.x == -9999) == (case.parked or false))
end

do -- The content shrinks as it is dragged down, and the last movement of a drag is reported.
  local list, scroll = open {}
  fill(list, 14)
  scroll.isScrollScale, scroll.inertia = true, false
  Test.drag(200, 100, 200, 400)
  local scrolled = list.content.anchoredPosition.y
  assert(scrolled > 100)
  Test.near(list.content.localScale.x, 1.2 - 0.2 * scrolled / 940, 0.001)

  local directions = {}
  scroll.onEndDragDirCallBack = function(direction) directions[#directions + 1] = direction end
  local pointer = E.PointerEventData()
  for _, release in ipairs { V(5, 5), V(-5, 5), V(0, -5), V(0, 0), V(0, 5) } do
    pointer.position, pointer.delta = V(0, 0), V(0, 1)
    scroll:OnBeginDrag(pointer)
    scroll:OnDrag(pointer)
    pointer.position = release
    scroll:OnEndDrag(pointer)
  end
  assert(table.concat(directions, " ") == "3 2 1 1 0")
end
