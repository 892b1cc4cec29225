local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
local heard = screen.recorder()
screen.install {
  ["gui/GUI_Good_Item.tpl"] = { size = { 100, 86 }, Image = { color = "#fbbf24" } },
  ["gui/gem.tpl"] = { size = { 100, 86 }, Image = { color = "#38bdf8" } },
}

-- A view of 640 by 300 whose items come from the default template, loaded at its start.
local made, last = 0, nil
local function open(settings)
  if last then E.Object.Destroy(last) end
  made = made + 1
  local name = "gifts" .. made .. ".tpl"
  last = E.SceneObject.Instantiate(Test.content { [name] = { children = {
    { name = "View", size = { 640, 300 }, RectMask = {}, Image = { color = "#1e293b" },
      XScrollRect = { content = "Content", horizontal = false }, XGiftView = settings or {},
      children = { { name = "Content", size = 0, anchor = "top-left", pivot = { 0, 1 } } } },
  } } }:Load(name), screen.layer)
  Test.frames(1)
  local view = last.transform:Find("View"):GetComponent(XGUI.XGiftView)
  Test.wait(function() return view.template ~= nil end)
  view.onCreateRenderer:Add(function(item) heard:as("+")(item.index) end)
  view.onUpdateRendererLua:Add(function() heard:as("u")() end)
  view.onRecycleRendererLua:Add(function() heard:as("r")() end)
  return view
end

local function placed(view)
  local content, at = view.m_ScrollView.content, {}
  for i = 0, content.childCount - 1 do
    local child = content:GetChild(i)
    if child.sceneObject.activeSelf and child.localPosition.x > -999 then
      at[#at + 1] = string.format("%g,%g", child.localPosition.x, child.localPosition.y + 0)
    end
  end
  return table.concat(at, " ")
end

do -- Items appear one by one, five to a line, the short last line centred; each is announced twice.
  local view = open()
  view.totalRow = 5
  view.dataCount = 7
  view:PlayGiftAnim()
  local first = heard:take()
  assert(first == "+0 u u", "the first appears at once: " .. first)
  Test.wait(function() return view.IsAnimationEnd end)
  assert(placed(view) == "0,0 128,0 256,0 384,0 512,0 192,-100 320,-100", placed(view))
  assert(heard:take() == "+1 u u +2 u u +3 u u +4 u u +5 u u +6 u u")
  assert(view.itemSize == V(100, 86) and view.m_ScrollView.content.sizeDelta == V(612, 186))
  if os.getenv("GIFT_SCREENSHOT") then Test.screenshot(os.getenv("GIFT_SCREENSHOT")) end

  -- A play under way starts again from the first item.
  view:PlayGiftAnim()
  Test.seconds(0.15)
  view:PlayGiftAnim()
  assert(placed(view) == "0,0", placed(view))

  -- A count of 0 takes every item back.
  heard:take()
  view.dataCount = 0
  assert(placed(view) == "" and heard:take() == "r")
end

do -- Intervals: 0.12 s below m_FastCount items, 0.08 s from it on.
  for _, case in ipairs { { count = 9, interval = 0.12 }, { count = 10, interval = 0.08 } } do
    local view = open()
    local times = {}
    view.onCreateRenderer:Add(function() times[#times + 1] = E.Time.time end)
    view.totalRow = 5
    view.dataCount = case.count
    view:PlayGiftAnim()
    Test.wait(function() return view.IsAnimationEnd end)
    local interval = (times[#times] - times[1]) / (case.count - 1)
    assert(#times == case.count and interval >= case.interval - 1e-4 and interval < case.interval + E.Time.deltaTime, case.count .. ": " .. interval)
  end
end

do -- A line length of 0 in mid-reveal ends it and takes the items back.
  local view = open()
  view.totalRow = 2
  view.dataCount = 6
  view:PlayGiftAnim()
  Test.seconds(0.2)
  view.totalRow = 0
  Test.seconds(1)
  assert(placed(view) == "" and not view.IsAnimationEnd)
end

do -- A line length of 0 set by a placing listener takes the item back for good: a later play shows every item.
  local view = open()
  view.totalRow = 2
  view.dataCount = 3
  local once = true
  view.onUpdateRenderer:Add(function()
    if once then once = false; view.totalRow = 0 end
  end)
  view:PlayGiftAnim()
  Test.seconds(0.5)
  assert(placed(view) == "", placed(view))
  view.totalRow = 3
  view:PlayGiftAnim()
  Test.wait(function() return view.IsAnimationEnd end)
  view:PlayGiftAnim()
  Test.wait(function() return view.IsAnimationEnd end)
  local at = {}
  for spot in placed(view):gmatch("%S+") do at[#at + 1] = spot end
  table.sort(at)
  assert(table.concat(at, " ") == "0,0 128,0 256,0", placed(view))
end

do -- After the reveal, items scrolled out are taken back, and made again once when they return.
  local view = open()
  view.totalRow = 5
  view.dataCount = 30
  view:PlayGiftAnim()
  Test.wait(function() return view.IsAnimationEnd end)
  Test.frames(5)
  heard:take()
  view.m_ScrollView.content.anchoredPosition = V(0, 0)
  Test.frames(2)
  local h = heard:take()
  assert(h:find("r") and h:find("u") and not h:find("%+"), h)
  local returned = select(2, h:gsub("u", ""))
  local rows = 0
  for _ in placed(view):gmatch(",") do rows = rows + 1 end
  assert(returned <= rows, "an item made again is announced once: " .. h)
end

do -- Another template is loaded by name and used; at the end its reference is given back, with no onDestroy.
  local view = open { templateAsset = "gem.tpl" }
  Test.wait(function() return view.template ~= nil and view.template.name == "gem" end)
  assert(Test.references("gem.tpl") == 1)
  view.templateAsset = "gem.tpl"
  view:LoadTemplateAsset()
  Test.wait(function() return Test.references("gem.tpl") == 1 and view.template ~= nil end)
  local fired = false
  view.onDestroy:Add(function() fired = true end)
  E.Object.Destroy(last)
  last = nil
  Test.frames(2)
  assert(Test.references("gem.tpl") == 0 and not fired)
end
