local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
screen.install {}

-- A list of `count` items 200 wide beside a ring of the given form.
local made, last = 0, nil
local function open(count, form, settings)
  if last then E.Object.Destroy(last) end
  made = made + 1
  local name = "ring" .. made .. ".tpl"
  local ring = settings or {}
  last = E.SceneObject.Instantiate(Test.content { [name] = { children = {
    { name = "Ring", size = { 360, 300 }, Image = { color = "#0f172a" },
      XScrollRect = { content = "Content", horizontal = false, vertical = false },
      XListView = { template = "Card" }, [form] = ring,
      children = { { name = "Content", size = 0 },
        { name = "Card", size = { 200, 100 }, Image = {} } } },
  } } }:Load(name), screen.layer)
  local list = last.transform:Find("Ring"):GetComponent(XGUI.XListView)
  list.dataCount = count
  Test.frames(3)
  return last.transform:Find("Ring"):GetComponent(Host[form]), list
end

local function slots(view)
  local x, scale, order = {}, {}, {}
  for i = 0, view.m_itemPosList.Count - 1 do
    local slot = view.m_itemPosList[i]
    x[#x + 1] = string.format("%g", slot.X + 0)
    scale[#scale + 1] = string.format("%.4g", slot.ScareTimes)
    order[#order + 1] = slot.Order
  end
  return table.concat(x, " "), table.concat(scale, " "), table.concat(order, " ")
end

do -- Slots round the ring: positions, scales and draw orders.
  local Ring = Host.XRotationPageView
  assert(Ring.GetX(0.25, 880) == 220 and Ring.GetX(0.75, 880) == -220 and Ring.GetX(2, 880) == 0)
  assert(Test.logged("系数错误") == 1)
  local view, list = open(4, "XRotationPageView", { m_itemSize = { 200, 100 }, m_offSetX = 20, m_scareMax = 1.5, m_scareMin = 0.5 })
  local x, scale, order = slots(view)
  assert(x == "0 220 0 -220" and scale == "1 0.75 0.5 0.75" and order == "3 1 0 2", x .. " | " .. scale .. " | " .. order)
  view.scareMax = 1.5
  Test.seconds(1.1)
  assert(list.listItems[1].transform.anchoredPosition == V(220, 0) and list.listItems[2].transform.localScale.x == 0.5)

  local three = open(3, "XRotationPageView", { m_itemSize = { 200, 100 }, m_offSetX = 20, m_scareMax = 1.5, m_scareMin = 0.5 })
  x, scale, order = slots(three)
  assert(x == string.format("0 %g %g", 880 / 6, -880 / 6) and order == "2 0 1", x .. " | " .. order)
end

do -- Turning: a drag to the right brings slot 2 to the front and reports it; ScrollToIndex turns one step.
  local view = open(3, "XRotationPageView", { m_itemSize = { 200, 100 }, m_scareMax = 1.5, m_scareMin = 0.5 })
  local heard, started = {}, {}
  view.onEndDragHandler:Add(function(index) heard[#heard + 1] = index end)
  view.onTweenStartCallBack = function(slot) started[#started + 1] = slot end
  Test.seconds(1.1)
  Test.drag(140, 320, 240, 320, 5)
  assert(heard[1] == 2, tostring(heard[1]))
  assert(view.m_itemPageList[2].index == 0 and #started == 3)
  Test.seconds(1)
  Test.drag(240, 320, 140, 320, 5)
  assert(heard[2] == 0 and view.m_itemPageList[0].index == 0, tostring(heard[2]))

  for _, case in ipairs { { from = 0, to = 2, step = 1 }, { from = 0, to = 1, step = -1 } } do
    view.m_selectItemIndex = case.from
    local was = view.m_itemPageList[0].index
    view:ScrollToIndex(case.to)
    assert((view.m_itemPageList[0].index - was) % 3 == case.step % 3, case.to)
  end
  -- The new draw order applies 0.2 s into the glide, not at its end.
  local function inOrder()
    for i = 0, view.m_itemPageList.Count - 1 do
      local page = view.m_itemPageList[i]
      if page.item.transform:GetSiblingIndex() ~= view.m_itemPosList[page.index].Order then return false end
    end
    return true
  end
  Test.seconds(1.1)
  view:ScrollToIndex(view.m_selectItemIndex + 1)
  Test.seconds(0.1)
  assert(not inOrder(), "the order changed at once")
  Test.seconds(0.15)
  assert(inOrder(), "the order has not changed 0.25 s in")
end

do -- The form of three: fixed slots, selections 1 to 3, and a call when three are there.
  local inits = 0
  local view, list = open(3, "XRotationPageView2", { m_itemConstPosList = { { 0, 0 }, { 120, 0 }, { -120, 0 } } })
  view.onInitCallBack = function() inits = inits + 1 end
  view.scareMax = 1
  assert(inits == 1 and view.m_selectItemIndex == 0)
  local heard = {}
  view.onEndDragHandler:Add(function(index) heard[#heard + 1] = index end)
  Test.drag(240, 320, 140, 320, 5)
  view.m_selectItemIndex = 0
  Test.drag(140, 320, 240, 320, 5)
  assert(heard[1] == 1 and heard[2] == 3, table.concat(heard, " "))
  view:ScrollToIndex(2)
  Test.seconds(1.1)
  assert(list.listItems[1].transform.anchoredPosition == V(0, 0) and list.listItems[2].transform.anchoredPosition == V(120, 0)
    and list.listItems[0].transform.anchoredPosition == V(-120, 0))
  view:ScrollToIndex(7)
  assert(view.m_selectItemIndex == 7)
end

do -- A listener of the start of a move may empty the list and recompute the ring: the move then stops.
  local view, list = open(3, "XRotationPageView2", { m_itemConstPosList = { { 0, 0 }, { 120, 0 }, { -120, 0 } } })
  view.scareMax = 1
  local emptied = false
  view.onTweenStartCallBack = function()
    if emptied then return end
    emptied = true
    list:ClearAll()
    view.scareMax = 2
  end
  local before = Test.logged("has no slot")
  view:ScrollToIndex(2)
  Test.seconds(1.1)
  assert(emptied and view.m_itemPosList.Count == 0 and view.m_itemPageList.Count == 0)
  assert(Test.logged("has no slot") == before + 1)
end
