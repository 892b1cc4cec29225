local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
local heard = screen.recorder()
screen.install {}

-- Tabs 50 high over a child list of rows 40 high, 4 apart, first 300 high.
local made, last = 0, nil
local function open(count)
  if last then E.Object.Destroy(last) end
  made = made + 1
  local name = "tabs" .. made .. ".tpl"
  last = E.SceneObject.Instantiate(Test.content { [name] = { children = {
    { name = "View", size = { 200, 600 },
      XTabListView = { m_templateItem = "Tab", m_listViewRect = "List", m_childList = "List", totalCount = count or 4, viewChildCount = 5 },
      children = { { name = "Tab", size = { 200, 50 }, Image = {} },
        { name = "List", size = { 200, 300 }, XScrollRect = { content = "Content", horizontal = false },
          XListView = { template = "Row", m_Spacing = { 0, 4 } },
          children = { { name = "Content", size = 0 }, { name = "Row", size = { 200, 40 } } } } } },
  } } }:Load(name), screen.layer)
  Test.frames(1)
  local view = last.transform:Find("View"):GetComponent(XGUI.XTabListView)
  view.onCreateRenderer:Add(function(tab) heard:as("+")(tab.index) end)
  view.onUpdateRendererLua:Add(function() heard:as("u")() end)
  view.onRefresh:Add(heard:as("refresh"))
  return view, last.transform:Find("View/List")
end

local function at(view, tab) return view.itemList[tab].transform.anchoredPosition end

do -- Tabs are built once, in column; later refreshes announce only those that exist.
  local view = open(0)
  view:ForceRefresh()
  Test.frames(1)
  assert(view.itemList.Count == 0 and heard:take() == "")
  view.totalCount = 3
  view:ForceRefresh()
  Test.frames(1)
  assert(heard:take() == "+0 u +1 u +2 u")
  assert(at(view, 2) == V(0, -100) and view.listViewPosList[2] == V(0, -150) and view.animPosList[1] == V(0, -50))
  view.totalCount = 9
  view:ForceRefresh()
  Test.frames(1)
  assert(heard:take() == "u u u" and view.itemList.Count == 3)
  Test.fails(function() view:OpenExpanded(3, 1) end, "no tab 3")
  local crowded = open(5000)
  crowded:ForceRefresh()
  Test.frames(1)
  assert(crowded.itemList.Count == 0 and Test.logged("XTabListView: 5000 tabs are more than the 4096 that it builds") == 1)
end

do -- Opening a middle tab slides the ones below by the list's height, then puts the list under it.
  local view, list = open()
  view:ForceRefresh()
  Test.frames(1)
  heard:take()
  view:OpenExpanded(1, 2)
  assert(list.sizeDelta == V(200, 84) and list.anchoredPosition == V(5000, -5000))
  Test.seconds(0.1)
  assert(heard:take() == "" and at(view, 1) == V(0, -50))
  Test.seconds(0.15)
  assert(heard:take() == "refresh", "the first slide to end places the list, once")
  assert(list.anchoredPosition == V(0, -100) and at(view, 2) == V(0, -184) and at(view, 3) == V(0, -234))

  -- As many rows as the view shows give the list its first size.
  view:OpenExpanded(0, 7)
  Test.seconds(0.3)
  assert(list.sizeDelta == V(200, 300) and at(view, 1) == V(0, -350) and heard:take() == "refresh")

  -- The last tab has nothing below it: the list is placed at once.
  view:OpenExpanded(3, 1)
  assert(heard:take() == "refresh" and list.anchoredPosition == V(0, -200) and at(view, 1) == V(0, -50))

  -- Closing before a slide ends stops it: the list stays parked, and nothing is announced.
  view:OpenExpanded(0, 2)
  Test.seconds(0.1)
  view:CloseExpanded()
  Test.seconds(0.3)
  assert(heard:take() == "" and list.anchoredPosition == V(5000, -5000) and at(view, 2) == V(0, -100))

  -- A second opening within the slide's time stops the first one's slides.
  view:OpenExpanded(0, 2)
  Test.seconds(0.1)
  view:OpenExpanded(2, 2)
  Test.seconds(0.3)
  assert(heard:take() == "refresh" and list.anchoredPosition == V(0, -150), tostring(list.anchoredPosition))
  assert(at(view, 1) == V(0, -50) and at(view, 3) == V(0, -234))

  -- The destroy step takes the tabs with it.
  local tab = view.itemList[0].sceneObject
  view:OnDestroy()
  Test.frames(1)
  assert(tab:IsNull() and view.itemList.Count == 0)
end

do -- Scripts can make both kinds.
  local object = E.SceneObject("made")
  assert(object:AddComponent(XGUI.XTabView) and object:AddComponent(XGUI.XTabListView))
end
