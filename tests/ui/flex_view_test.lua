local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
local heard = screen.recorder()
screen.install {}

-- A view of 300 by 200 whose template is a text of width 280 that fits its height to its lines.
local made, last = 0, nil
local function open(settings)
  if last then E.Object.Destroy(last) end
  made = made + 1
  local name = "flex" .. made .. ".tpl"
  local root = E.SceneObject.Instantiate(Test.content { [name] = { children = {
    { name = "View", size = { 300, 200 }, RectMask = {}, Image = { color = "#1e293b" },
      XScrollRect = { content = "Content", horizontal = false },
      XFlexView = settings,
      children = { { name = "Content", size = 0 },
        { name = "Line", size = { 280, 0 }, ContentSizeFitter = { verticalFit = "PreferredSize" },
          Text = { fontSize = 18, color = "#f8fafc" } } } },
  } } }:Load(name), screen.layer)
  last = root
  Test.frames(1)
  local view = root.transform:Find("View"):GetComponent(XGUI.XFlexView)
  return view, root.transform:Find("View/Line"):GetComponent(E.Text)
end

local function positions(view)
  local at = {}
  for i = 0, view.ItemRects.Count - 1 do at[#at + 1] = string.format("%g", view.ItemRects[i].pos.y + 0) end
  return table.concat(at, " ")
end

do -- Each item is measured on the template: heights follow the content, with the gap below each one.
  local view = open { m_Template = "Line", rowSpace = 5 }
  local layout = view.m_Template:AddComponent(E.LayoutElement)
  local heights = { 40, 60, 40 }
  view.onRefreshRendererLua:Add(function(id, k)
    assert(id == view.contentRenderer.instanceID)
    layout.preferredHeight = heights[k + 1]
  end)
  view.onCreateRenderer:Add(function(render) heard:as("+")(render.index) end)
  view:Init()
  view:Init()
  assert(heard:take() == "+-1", "the measuring record is made once")
  view.totalCount = 0
  view:ForceRefresh()
  assert(view.ItemRects.Count == 0)
  view.totalCount = 3
  view:ForceRefresh()
  assert(positions(view) == "0 -45 -110", positions(view))
  assert(view.scrollRect.content.sizeDelta.y == 155 and not view.m_Template.activeSelf)
  view.totalCount = 0
  view:ForceRefresh()
  assert(view.ItemRects.Count == 3, "a count of 0 leaves the old rectangles")
end

do -- Only items in view have instances; they are reused, re-announced on every pass, and kept.
  local view = open { m_Template = "Line", rowSpace = 0 }
  local layout = view.m_Template:AddComponent(E.LayoutElement)
  view.onRefreshRendererLua:Add(function() layout.preferredHeight = 50 end)
  view.onCreateRenderer:Add(function(render) heard:as("+")(render.index) end)
  view.onUpdateRendererLua:Add(heard:as("u"))
  view.onRecycleRendererLua:Add(heard:as("r"))
  view:Init()
  heard:take()
  view.totalCount = 10
  view:ForceRefresh()
  Test.frames(1)
  local first = heard:take()
  assert(select(2, first:gsub("%+", "")) == 5, first)
  local content = view.scrollRect.content
  content.anchoredPosition = V(0, 120)
  Test.frames(2)
  local h = heard:take()
  assert(not h:find("%+") and select(2, h:gsub("r", "")) == 2, h)

  -- Lowering the count parks every instance from the fourth one made.
  view.totalCount = 4
  view:ForceRefresh()
  local active = 0
  for i = 0, content.childCount - 1 do if content:GetChild(i).sceneObject.activeSelf then active = active + 1 end end
  assert(active <= 4, active)

  -- A listener may clear the list in mid-pass.
  view.onUpdateRendererLua:Add(function() view:ClearAll() end)
  content.anchoredPosition = V(0, 0)
  view:ForceRefresh()
  view:OnUpdate()
  assert(view.ItemRects.Count == 0)
end

do -- A scroll to an end starts no pass; one between them does.
  local view = open { m_Template = "Line" }
  local layout = view.m_Template:AddComponent(E.LayoutElement)
  view.onRefreshRendererLua:Add(function() layout.preferredHeight = 100 end)
  view:Init()
  view.totalCount = 6
  view:ForceRefresh()
  Test.frames(2)
  heard:take()
  view.onUpdateRendererLua:Add(heard:as("u"))
  for _, case in ipairs { { 1, "" }, { 0, "" }, { 0.5, "u" } } do
    view.scrollRect.normalizedPosition = V(0, case[1])
    Test.frames(2)
    local h = heard:take()
    assert((h ~= "") == (case[2] ~= ""), case[1] .. ": " .. h)
  end
  view:ScrollToIndex(3, 0, 0, 0)
  Test.frames(2)
  assert(math.abs(view.scrollRect.content.anchoredPosition.y - 300) < 0.01, tostring(view.scrollRect.content.anchoredPosition))
end

do -- Missing parts are logged and skipped.
  local view = open {}
  view:Init()
  view.totalCount = 2
  view:ForceRefresh()
  local logs = Test.logs()
  assert(logs:find("no template to measure") and logs:find("Init has not run"), logs)
  view.totalCount = 1 << 21
  Test.fails(function() view:ForceRefresh() end, "more than the 1048576 that it measures")
end

do -- A chat of wrapped Chinese and Latin lines: heights differ, and no two lines overlap.
  local chat = {
    "你好！今天下午我们一起去城外的森林里打猎吧，听说那里出现了稀有的怪物。",
    "OK",
    "Sure, but bring potions: the last time we went there the wolves nearly finished us off.",
    "好的，我带上药水和弓箭。",
    "Meet at the north gate 北门见 at six.",
    "收到。",
  }
  local view, measure = open { m_Template = "Line", rowSpace = 6 }
  local rows = {}
  view.onRefreshRendererLua:Add(function(_, k) measure.text = chat[k + 1] end)
  view.onCreateRenderer:Add(function(render)
    if render.index >= 0 then rows[render.instanceID] = render end
  end)
  view.onUpdateRendererLua:Add(function(id)
    local render = rows[id]
    render.sceneObject:GetComponent(E.Text).text = chat[render.index + 1]
  end)
  view:Init()
  view.totalCount = #chat
  view:ForceRefresh()
  Test.frames(2)
  local heights, bottom = {}, 0
  for i = 0, view.ItemRects.Count - 1 do
    local item = view.ItemRects[i]
    heights[item.size.y] = true
    assert(-item.pos.y >= bottom, "line " .. i .. " overlaps the one above it")
    bottom = -item.pos.y + item.size.y
  end
  assert(next(heights, next(heights)), "the lines are all of one height")
  for id, render in pairs(rows) do
    if render.sceneObject.activeSelf and render.index >= 0 then
      assert(render.transform.sizeDelta.y == view.ItemRects[render.index].size.y, "an instance is laid out as measured")
    end
  end
  if os.getenv("FLEX_CHAT_SCREENSHOT") then Test.screenshot(os.getenv("FLEX_CHAT_SCREENSHOT")) end
end
