local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
local heard = require("screen").recorder()
Test.resize(400, 600)

-- A view of 300 by 400 with two templates, A 50 high and B 80, and a scroll rectangle when asked.
local made = 0
local function open(settings, scroll)
  made = made + 1
  local name = "irregular" .. made
  settings.m_Template = settings.m_Template or { "A", "B" }
  local root = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, children = {
    { name = "View", size = { 300, 400 }, XIrregularView = settings, XScrollRect = scroll,
      children = { { name = "Content", size = 0 }, { name = "A", size = { 100, 50 } }, { name = "B", size = { 100, 80 } } } },
  } } }:Load(name))
  Test.frames(1)
  return root.transform:Find("View"):GetComponent(XGUI.XIrregularView), root
end

local function positions(view)
  local at = {}
  for i = 0, view.listItems.Count - 1 do at[#at + 1] = tostring(view.listItems[i].pos) end
  return table.concat(at, " ")
end

local function listen(view)
  local index = {}
  view.onCreateRenderer:Add(function(render, template) heard:as("+")(template) end)
  view.onUpdateRendererLua:Add(function(id) heard:as("")(view.listItems[0] and id and "u" or "?") end)
  view.onRecycleRendererLua:Add(function() heard:as("r")() end)
  view.onUpdatePost:Add(heard:as("post"))
  return index
end

do -- Templates are named from 1; rectangles follow the layout, with no gap after the last item.
  local view = open { ySpace = 10, xSpace = 10 }
  view:SetFormat("1,2,1")
  assert(view.templateIndexs[0] == 0 and view.templateIndexs[1] == 1 and view.templateIndexs[2] == 0)
  Test.fails(function() view:SetFormat("1,x") end, "is not a whole number")
  view:SetFormat("")
  assert(view.templateIndexs.Count == 3)
  for _, case in ipairs {
    { "Vertical", "(0, 0) (0, -60) (0, -150)", V(300, 200) },
    { "Horizontal", "(0, 0) (110, 0) (220, 0)", V(320, 400) },
    { "Grid", "(0, 0) (110, 0) (0, -90)", V(300, 140) },
    { "Custom", "(0, 0) (0, 0) (0, 0)", V(300, 400) },
  } do
    view:SetListLayOut(XGUI.XListView.ListLayout[case[1]])
    view.totalCount = 3
    view:ForceRefresh()
    assert(positions(view) == case[2] and view.content.sizeDelta == case[3], case[1] .. ": " .. positions(view) .. tostring(view.content.sizeDelta))
  end
end

do -- Only items in view have instances, parked by template and reused; a scroll to an end shows nothing new.
  local view = open({ ySpace = 0 }, { content = "Content", horizontal = false })
  listen(view)
  view.templateIndexs = { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1 }
  view.totalCount = 16
  view:ForceRefresh()
  Test.frames(2)
  local h = heard:take()
  assert(h == "+1 u +2 u +1 u +2 u +1 u +2 u +1 u post0", h)
  view.content.anchoredPosition = V(0, 200)
  Test.frames(2)
  h = heard:take()
  assert(h == "r r r u u +2 u post0", h)
  view.content.anchoredPosition = V(0, 0)
  Test.frames(2)
  assert(heard:take() == "")

  -- A refresh parks and binds again, with no recycling; a listener may refresh in mid-pass.
  local once = false
  view.onUpdateRendererLua:Add(function() if not once then once = true view:ForceRefresh() end end)
  view:ForceRefresh()
  Test.frames(2)
  h = heard:take()
  assert(not h:find("r") and not h:find("+") and h:find("post0"), h)
  assert(view.content.childCount == 8)
end

do -- An item that names no template is logged and left empty.
  local view = open({ m_Template = { "A" } }, { content = "Content", horizontal = false })
  view.templateIndexs = { 0, 4, 0 }
  view.totalCount = 3
  view:ForceRefresh()
  Test.frames(2)
  assert(Test.logged("names template 5, which does not exist") == 1 and view.listItems[1].render == nil)
  assert(view.listItems[2].render ~= nil and view.listItems[2].pos == V(0, -50))
  view.totalCount = 1 << 21
  Test.fails(function() view:ForceRefresh() end, "items are more than the 1048576 that it lays out")
end
