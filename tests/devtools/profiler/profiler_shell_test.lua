-- The profiler as a tester meets it: five taps on the touch button, the tabs, the log page, Escape.
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local panel = require "panel"
local at, tap, tapRight, shot = panel.at, panel.tap, panel.tapRight, panel.shot
local E = Host.Engine
local Logger = Host.XProfilerLoggerPage
screen.install {}
Test.resize(960, 540)
Host.XLogger.s_DebugLevel = 0

Host.XProfiler.ActivedProfiler(true)
Test.frames(2)
local profiler = E.SceneObject.Find("XProfiler"):GetComponent(Host.XProfiler)
local touch = profiler.m_TouchSceneObject
local touchButton = touch.transform:Find("Canvas/Root/Button")
assert(Logger.s_IsEnableLogger and touch.activeSelf and profiler.m_UISceneObject == nil)
assert(Host.XProfiler.resolution == E.Vector2(960, 540))

do -- Four taps change nothing that shows; the fifth opens the panel and hides the button.
  for _ = 1, 4 do tap(touchButton) end
  assert(profiler.m_ClickTouchCount == 4 and not profiler.m_IsShow and profiler.m_UISceneObject == nil)
  assert(profiler.m_DownloadDetailsGO == nil)
  tap(touchButton)
  assert(profiler.m_IsShow and profiler.m_ClickTouchCount == 0 and not touch.activeSelf)
  assert(profiler.m_DownloadDetailsGO.name == "DownloadDetails(Clone)" and profiler.m_DownloadDetailsGO.activeSelf)
  assert(profiler.m_UISceneObject.activeSelf and profiler.m_UISceneObject.name == "XProfiler(Clone)")
end

local root = profiler.m_UISceneObject.transform:Find("Canvas/Root")
local menu = root:GetComponent(Host.XProfilerMainView)
local function tabOf(list, index) return list.listItems[index].transform end
local function page(view) return menu.m_Viewport:GetViewInfo(view).SceneObject end

do -- The first tab opens the device page; each tab shows its page, and the sub-menus their first.
  Test.wait(function() return menu.m_Viewport:GetViewInfo("DeviceInfo") and page("DeviceInfo") end, 5)
  Test.frames(2)
  local device = page("DeviceInfo"):GetComponent(Host.XProfilerDevice)
  assert(device.m_Text.text:find("deviceName\n", 1, true) == 1 and device.m_TextValue.text:find("960\n540\n", 1, true))
  shot("device")
  local labels = {}
  for i = 0, 7 do labels[#labels + 1] = tabOf(menu.m_ListViewMenu, i):Find("Text"):GetComponent(E.TextGraphic).text end
  assert(table.concat(labels, " ") == "设备信息 功能视图 日志 网络 资源 对象池 LUA 调试", table.concat(labels, " "))
  for index, view in pairs { [1] = "ModuleAllView", [3] = "NetworkPage", [6] = "LuaPage", [7] = "DebugPage" } do
    tap(tabOf(menu.m_ListViewMenu, index))
    Test.wait(function() return menu.m_Viewport:GetViewInfo(view) and page(view) end, 5)
    assert(menu.m_Viewport.activeView == view)
    shot(view)
  end
  for index, case in pairs { [4] = { "AssetPage", Host.XProfilerAssetPage, "AssetCachePage", "AssetBundlePage" },
                             [5] = { "ObjectPoolPage", Host.XProfilerObjectPoolPage, "ObjectPoolHostPage", "ObjectPoolGOPPage" } } do
    tap(tabOf(menu.m_ListViewMenu, index))
    Test.wait(function() return menu.m_Viewport:GetViewInfo(case[1]) and page(case[1]) end, 5)
    local sub = page(case[1]):GetComponent(case[2])
    Test.wait(function() return sub.m_Viewport.activeView == case[3] and sub.m_Viewport:GetViewInfo(case[3]).SceneObject end, 5)
    shot(case[3])
    tapRight(tabOf(sub.m_ListView, 1))
    Test.wait(function() return sub.m_Viewport:GetViewInfo(case[4]) and sub.m_Viewport:GetViewInfo(case[4]).SceneObject end, 5)
    assert(sub.m_Viewport.activeView == case[4])
    shot(case[4])
  end
end

local logger
do -- The log page: 1,200 mixed lines, a filter for errors, red lines, and a traceback in the details.
  tap(tabOf(menu.m_ListViewMenu, 2))
  Test.wait(function() return menu.m_Viewport:GetViewInfo("LoggerPage") and page("LoggerPage") end, 5)
  logger = page("LoggerPage"):GetComponent(Logger)
  -- Messages longer than a row keep to one line of it, and the details pane has the rest.
  tap(page("LoggerPage").transform:Find("Horizontal Layout/Buttons/clear"))
  local reply = 'XWebAPI reply: {"code":0,"msg":"ok","data":{"servers":[{"id":1,"name":"Meadow","host":"127.0.0.1",'
    .. '"port":4000}],"notice":"welcome back, the realm is open until the moon sets over the hills"}}'
  local path = "cannot open " .. ("/a/folder/deep/in/the/save"):rep(8) .. "/settings.json: no such file"
  for _, case in ipairs { { "INFO", "short one" }, { "INFO", reply }, { "WARNING", "short two" }, { "ERROR", path },
                          { "WARNING", "first line\nsecond line\nthird line" }, { "INFO", "short three" } } do
    Host.XLogger[case[1]](case[2])
  end
  Test.frames(3)
  local items = logger.m_LogList.listItems
  assert(items.Count == 6, items.Count)
  local wraps = items[1].transform:Find("Text"):GetComponent(E.TextGraphic)
  wraps.verticalOverflow = E.VerticalWrapMode.Overflow
  assert(wraps.preferredHeight > 1.5 * items[1].transform.rect.height, "the reply wraps to more lines than a row holds")
  wraps.verticalOverflow = E.VerticalWrapMode.Ellipsis
  -- Along the top and bottom edges of every row, and in the gaps between rows, nothing of a text is drawn.
  local function bright(x, y)
    local p = Test.pixel(x, y)
    return math.max(p.r, p.g, p.b) > 0.6
  end
  for i = 0, 5 do
    local row = items[i].transform
    local low = row:TransformPoint(E.Vector3(row.rect.x, row.rect.y, 0))
    local high = row:TransformPoint(E.Vector3(row.rect.xMax, row.rect.yMax, 0))
    for _, y in ipairs { math.ceil(low.y), math.floor(high.y) - 1, math.floor(low.y) - 1 } do
      for x = math.ceil(low.x), math.floor(high.x) - 1 do
        assert(not bright(x, y), ("row %d draws at %d, %d, outside its line"):format(i, x, y))
      end
    end
  end
  tapRight(items[1].transform)
  assert(logger.m_DetailsText.text:find(reply, 1, true), logger.m_DetailsText.text)
  shot("LoggerPage_long")
  for i = 1, 1200 do
    if i % 3 == 0 then Host.XLogger.ERROR("broken " .. i)
    elseif i % 3 == 1 then Host.XLogger.WARNING("careful " .. i)
    else Host.XLogger.INFO("note " .. i) end
  end
  Test.frames(3)
  assert(Logger.s_RecordLogs.Count == 999 and Logger.s_ShowRecordLogs.Count == 999)
  assert(Logger.s_RecordLogs[998].p_Message:find("broken 1200", 1, true))
  shot("LoggerPage")
  local buttons = page("LoggerPage").transform:Find("Horizontal Layout/Buttons")
  tap(buttons:Find("btn3"))
  assert(Logger.m_FilterIndex == 3 and Logger.s_ShowRecordLogs.Count == 333, Logger.s_ShowRecordLogs.Count)
  for i = 0, Logger.s_ShowRecordLogs.Count - 1 do assert(Logger.s_ShowRecordLogs[i].p_LogType == E.LogType.Error) end
  tap(buttons:Find("top"))
  Test.seconds(0.3)
  local first = logger.m_LogList.listItems[0].transform
  local text = first:Find("Text"):GetComponent(E.TextGraphic)
  assert(text.text:find("^<color=#FF0000>.*broken 204</color>$"), text.text)
  tapRight(first)
  local details = logger.m_DetailsText.text
  assert(details:find("broken 204", 1, true) and details:find("stack traceback", 1, true), details)
  assert(details:find("profiler_shell_test.lua", 1, true), details)
  shot("LoggerPage_errors")
  local red = 0
  local x0, y0 = at(first)
  for x = 10, 560, 2 do
    local pixel = Test.pixel(x, math.floor(y0))
    if pixel.r > 0.8 and pixel.g < 0.3 and pixel.b < 0.3 then red = red + 1 end
  end
  assert(red > 10, "red pixels " .. red)
  tap(buttons:Find("btn2"))
  assert(Logger.s_ShowRecordLogs.Count == 333 and Logger.s_ShowRecordLogs[0].p_LogType == E.LogType.Warning)
  tap(buttons:Find("btn0"))
  assert(Logger.s_ShowRecordLogs.Count == 999)
  tap(buttons:Find("clear"))
  assert(Logger.s_RecordLogs.Count == 0 and Logger.s_ShowRecordLogs.Count == 0 and logger.m_DetailsText.text == details)
end

do -- Escape closes the panel and brings the button back; five more taps open it again.
  Test.key(E.KeyCode.Escape)
  Test.frames(2)
  assert(not profiler.m_IsShow and not profiler.m_UISceneObject.activeSelf and touch.activeSelf)
  -- The shell keeps the download overlay, and makes no second one.
  local overlay = profiler.m_DownloadDetailsGO
  assert(overlay.activeSelf)
  profiler:ShowDownloadDetails()
  assert(profiler.m_DownloadDetailsGO == overlay)
  shot("closed")
  for _ = 1, 4 do tap(touchButton) end
  assert(not profiler.m_IsShow)
  tap(touchButton)
  assert(profiler.m_IsShow and profiler.m_UISceneObject.activeSelf)
  -- Disabling leaves an open panel open, and closing it then keeps the button hidden.
  Host.XProfiler.ActivedProfiler(false)
  assert(profiler.m_IsShow and not touch.activeSelf and not profiler.m_IsEnabled)
  tap(root:Find("ListView/closeBtn"))
  assert(not profiler.m_IsShow and not touch.activeSelf)
  -- Escape while disabled and closed shows nothing; enabling shows the button but does not capture.
  Test.key(E.KeyCode.Escape)
  Test.frames(2)
  assert(not touch.activeSelf)
  Host.XProfiler.ActivedProfiler(true)
  assert(touch.activeSelf)
  local before = Logger.s_RecordLogs.Count
  Host.XLogger.ERROR("unheard")
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == before)
end
