-- The debug page, the script-backed pages, the press-and-hold repeater and the log store's edges.
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local panel = require "panel"
local at, tap = panel.at, panel.tap
local E = Host.Engine
local Logger = Host.XProfilerLoggerPage
screen.install {}
Test.resize(960, 540)

-- The scripts' side: an interface context, an interface manager and the profiling tools.
local opened, calls = {}, {}
package.preload["game.framework.Context"] = function()
  return { __allView = { BagView = {}, ShopView = {}, XeditorTimerProfilerView = {}, AuctionView = {}, bagSettings = {} } }
end
GUIManager = {
  getView = function(name) return opened[name] and { is_open = true } or nil end,
  openView = function(name) opened[name] = true end,
  closeView = function(name) opened[name] = nil end,
}
package.preload["perf.profiler"] = function()
  return { start = function() calls[#calls + 1] = "start" end, save = function() calls[#calls + 1] = "save" end }
end
local snapshot = {
  { name = "b", size = 30, type = 3, pointer = "0x1", used_in = ("u"):rep(1200) },
  { name = "a", size = 50, type = 0, pointer = "0x2", used_in = ("v"):rep(1000) },
  { name = "c", size = 10, type = 1, pointer = "0x3", used_in = "x" },
}
perf = { snapshot = function() return snapshot end }
function g_start_assertions(text) calls[#calls + 1] = "assert " .. text end

Host.XProfiler.ActivedProfiler(true)
assert(Host.XProfiler.resolution == E.Vector2(960, 540))
Host.XProfiler.resolution = E.Vector2(1920, 1080)
local profiler = E.SceneObject.Find("XProfiler"):GetComponent(Host.XProfiler)
profiler:Show()
Test.frames(2)
local menu = profiler.m_UISceneObject.transform:Find("Canvas/Root"):GetComponent(Host.XProfilerMainView)
local open = panel.open

do -- The view list: sorted, searched without regard to case, a tap opens and the next closes.
  local page = open(menu.m_Viewport, menu.m_ListViewMenu, 1, "ModuleAllView")
  local views = page:GetComponent(Host.XProfilerModuleAllView)
  local function names()
    local found = {}
    for i = 0, views.m_SearchResult.Count - 1 do found[#found + 1] = views.m_SearchResult[i] end
    return table.concat(found, " ")
  end
  assert(names() == "AuctionView bagSettings BagView ShopView XeditorTimerProfilerView", names())
  assert(views.m_NumText.text == "Views Count：5")
  views.m_SearchText.text = "BAG"
  assert(names() == "bagSettings BagView" and views.m_ListView.dataCount == 2 and views.m_NumText.text == "Views Count：5")
  Test.frames(2)
  local first = views.m_ListView.listItems[1]
  assert(first.transform:Find("Text"):GetComponent(E.TextGraphic).text == "BagView")
  tap(first.transform)
  assert(opened.BagView)
  tap(first.transform)
  assert(not opened.BagView)
  views.m_SearchText.text = ""
  assert(names() == "AuctionView bagSettings BagView ShopView XeditorTimerProfilerView")
end

do -- Lua memory: the snapshot in its order, type names, cut "used_in" texts, sorting by the heads.
  local sub = open(menu.m_Viewport, menu.m_ListViewMenu, 6, "LuaPage"):GetComponent(Host.XProfilerLuaPage)
  Test.wait(function() return sub.m_Viewport:GetViewInfo("LuaMemoryPage") and sub.m_Viewport:GetViewInfo("LuaMemoryPage").SceneObject end, 5)
  local page = sub.m_Viewport:GetViewInfo("LuaMemoryPage").SceneObject
  local memory = page:GetComponent(Host.XProfilerLuaMemoryPage)
  Test.frames(2)
  local function row(i, column)
    return memory.m_List.listItems[i].transform:Find("Horizontal Layout/Text_" .. column):GetComponent(E.TextGraphic).text
  end
  assert(row(0, 1) == "b" and row(0, 3) == "UPVALUE" and row(1, 3) == "" and row(2, 3) == "GLOBAL")
  assert(row(0, 5) == ("u"):rep(100) and row(1, 5) == ("v"):rep(1000) and row(0, 2) == "30")
  for _, case in ipairs {
    { head = 2, order = "a b c" }, { head = 3, order = "b c a" }, { head = 1, order = "c b a" }, { head = 4, order = "c b a" },
    { head = 5, order = "c b a" },
  } do
    tap(page.transform:Find("Horizontal Layout/ListView/Head/Button_" .. case.head))
    local order = row(0, 1) .. " " .. row(1, 1) .. " " .. row(2, 1)
    assert(order == case.order, case.head .. ": " .. order)
  end
  -- A snapshot that fails keeps the rows; a new one of the same length shows its rows.
  perf.snapshot = function() error("no tools") end
  memory:Refresh()
  assert(memory.m_ListDatas.Count == 3 and Test.logged("no tools") == 1)
  perf.snapshot = function() return { { name = "x", size = 1, type = 2, pointer = "", used_in = "" },
                                     { name = "y", size = 2, type = 4, pointer = "", used_in = "" },
                                     { name = "z", size = 3, type = 9, pointer = "", used_in = "" } } end
  memory:Refresh()
  Test.frames(2)
  assert(row(0, 1) == "x" and row(1, 3) == "LOCAL" and row(2, 3) == "")
end

local page = open(menu.m_Viewport, menu.m_ListViewMenu, 7, "DebugPage")
local debug = page:GetComponent(Host.XProfilerDebugPage)
do -- The buttons that hand over to the scripts.
  tap(page.transform:Find("SProfiler"))
  assert(page.transform:Find("SProfiler/Text"):GetComponent(E.TextGraphic).text == "StopSave")
  tap(page.transform:Find("SProfiler"))
  assert(page.transform:Find("SProfiler/Text"):GetComponent(E.TextGraphic).text == "LuaProfiler")
  page.transform:Find("LuaDebugBtn/InputField"):GetComponent(E.InputField).text = "hp > 0"
  tap(page.transform:Find("LuaDebugBtn"))
  assert(table.concat(calls, ", ") == "start, save, assert hp > 0", table.concat(calls, ", "))
  tap(page.transform:Find("TimerProfiler"))
  assert(opened.XeditorTimerProfilerView)
  tap(page.transform:Find("TimerProfiler"))
  assert(not opened.XeditorTimerProfilerView)
  tap(page.transform:Find("Hierarchy"))
  tap(page.transform:Find("Hierarchy"))
  Test.frames(2)
  local panels = 0
  local tagged = E.SceneObject.FindAllWithTag("Untagged")
  for i = 0, tagged.Count - 1 do
    if tagged[i].name == "RuntimeHierarchyRoot(Clone)" then panels = panels + 1 end
  end
  assert(panels == 2, panels)
end

do -- The resolution calculator keeps the source's ratio and truncates.
  local field = debug.m_Res_InputField
  assert(page.transform:Find("Resolution/Text"):GetComponent(E.TextGraphic).text == "1920 x 1080" and field.text == "1920 x 1080")
  for _, case in ipairs { { typed = "1280", shows = "1280 x 720" }, { typed = "1281", shows = "1281 x 720" },
                          { typed = "wide", shows = "1281 x 720" }, { typed = "", shows = "1281 x 720" } } do
    field.onEndEdit:Invoke(case.typed)
    assert(debug.m_Res_CurResolution.x == tonumber(case.shows:match("^%d+")), case.typed)
    if case.typed ~= "wide" then assert(field.text == case.shows, case.typed .. ": " .. field.text) end
  end
  tap(page.transform:Find("Resolution/AddButton"))
  assert(debug.m_Res_CurResolution.x == 1282, debug.m_Res_CurResolution.x)
  tap(page.transform:Find("Resolution/AddButton_2"))
  tap(page.transform:Find("Resolution/AddButton_2"))
  assert(debug.m_Res_CurResolution.x == 1280 and field.text == "1280 x 720")
  -- Held for five seconds: 1 a frame for the first three, 10 a frame after; the release adds its click.
  local add = page.transform:Find("Resolution/AddButton")
  Test.stall(0.25)
  Test.frames(1)
  local x, y = at(add)
  Test.press(x, y)
  local frames, slow, fast = 0, 0, 0
  local last = debug.m_Res_CurResolution.x
  for _ = 1, 50 do
    Test.seconds(0.1)
    local step = debug.m_Res_CurResolution.x - last
    last = debug.m_Res_CurResolution.x
    if step > 0 and step < 10 then slow = slow + 1 elseif step >= 10 then fast = fast + 1 end
    frames = frames + 1
  end
  Test.release()
  Test.frames(2)
  -- Steps of 1 from 0.2 s to 3 s after the press: some 28 tenths of a second; steps of 10 for the rest.
  assert(slow >= 26 and slow <= 29 and fast >= 19 and debug.m_Res_CurResolution.x > last, slow .. " " .. fast)
  -- A source of no width has no ratio to keep.
  Host.XProfiler.resolution = E.Vector2(0, 1080)
  debug:UpdateResolutionText()
  assert(field.text:find(" x 0$"), field.text)
end

do -- Inject: a plain host fetches a chunk and runs it as text; anything else sends nothing.
  local server = Test.server()
  server:Answer("/res/Inject/LuaMain.lua", { body = "injected = (injected or 0) + 1" })
  local host = server.url:match("^http://(.+)$")
  local field = debug.m_InjectText
  field.text = ""
  tap(page.transform:Find("InjectBtn"))
  Test.frames(5)
  assert(#server.paths == 0 and E.Preferences.GetString("XProfilerDebugPage.INjectCacheKey") == "")
  for _, typed in ipairs { "evil.host/path?x=", "user@" .. host, host .. "/../x", "[::1]:1", host .. ":99999" } do
    field.text = typed
    debug:OnClickInjectBtn()
  end
  Test.frames(5)
  assert(#server.paths == 0, #server.paths)
  field.text = host
  tap(page.transform:Find("InjectBtn"))
  if not Test.developmentBuild then
    -- What players get sends nothing, whatever is typed.
    Test.frames(20)
    assert(#server.paths == 0 and injected == nil and E.Preferences.GetString("XProfilerDebugPage.INjectCacheKey") == "")
    return
  end
  Test.wait(function() return injected == 1 end, 5)
  assert(E.Preferences.GetString("XProfilerDebugPage.INjectCacheKey") == host)
  -- A redirect, an error status, bytecode and a script error run nothing, and say why.
  for _, case in ipairs {
    { reply = { status = 302, headers = { Location = server.url .. "/other" } }, logged = "status 302" },
    { reply = { status = 500, body = "injected = 100" }, logged = "HTTP error 500" },
    { reply = { body = string.dump(function() injected = 100 end) }, logged = "precompiled" },
    { reply = { body = "error('from the chunk')" }, logged = "from the chunk" },
  } do
    server:Answer("/res/Inject/LuaMain.lua", case.reply)
    tap(page.transform:Find("InjectBtn"))
    -- A slow machine answers in more frames; the next reply is set only once this one is heard.
    Test.wait(function() return Test.logged(case.logged) >= 1 end, 30)
    assert(injected == 1, case.logged)
  end
  assert(Test.logged("status 302") == 1 and Test.logged("precompiled chunk") == 1 and Test.logged("from the chunk") == 1)
end

do -- The host typed last comes back with the next page.
  local fresh = E.SceneObject.Instantiate(E.Resources.Load("DebugPage", E.SceneObject), screen.layer)
  Test.frames(2)
  assert(fresh:GetComponent(Host.XProfilerDebugPage).m_InjectText.text == E.Preferences.GetString("XProfilerDebugPage.INjectCacheKey"))
end
