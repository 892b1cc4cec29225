-- The log store behind the log page: bounded, filtered, cut, and attached once.
local E = Host.Engine
local Logger = Host.XProfilerLoggerPage
local T = E.LogType

local function messages(list)
  local texts = {}
  for i = 0, list.Count - 1 do texts[#texts + 1] = list[i].p_Message end
  return table.concat(texts, " ")
end
local function add(text, kind) Logger.OnlogMessageReceived(text, "trace of " .. text, kind or T.Log) end
local function reset()
  Logger.m_FilterIndex = 0
  Logger.FilterLog()
  for _ = 1, Logger.m_MaxLogNum do add("") end
  Logger.m_MaxLogNum = 999
end

do -- The 1000th message evicts the first, from the shown list too.
  Logger.m_MaxLogNum = 999
  for i = 1, 1000 do add(tostring(i)) end
  local held = Logger.s_RecordLogs
  assert(held.Count == 999 and held[0].p_Message == "2" and held[998].p_Message == "1000")
  assert(Logger.s_ShowRecordLogs.Count == 999 and Logger.s_ShowRecordLogs[0].p_Message == "2")
end

do -- Filters, by index; with 3 a warning is held but not shown, and the change mark stays as it was.
  Logger.m_MaxLogNum = 10
  for _, case in ipairs {
    { filter = 0, shown = "l w e a x" }, { filter = 1, shown = "l" }, { filter = 2, shown = "w" },
    { filter = 3, shown = "e a x" }, { filter = 7, shown = "" },
  } do
    Logger.m_FilterIndex = 0
    Logger.FilterLog()
    for _, pair in ipairs { { "l", T.Log }, { "w", T.Warning }, { "e", T.Error }, { "a", T.Assert }, { "x", T.Exception } } do
      add(pair[1], pair[2])
    end
    Logger.m_FilterIndex = case.filter
    Logger.FilterLog()
    local shown = messages(Logger.s_ShowRecordLogs)
    assert(shown:sub(-#case.shown) == case.shown and Logger.s_IsChange, case.filter .. ": " .. shown)
  end
  Logger.m_FilterIndex = 3
  Logger.FilterLog()
  Logger.s_IsChange = false
  add("careful", T.Warning)
  assert(not Logger.s_IsChange and messages(Logger.s_RecordLogs):find("careful$"))
  -- Evicting a shown record changes the shown list, even when the new one is not shown.
  for _ = 1, 10 do add("err", T.Error) end
  Logger.s_IsChange = false
  add("quiet", T.Warning)
  assert(Logger.s_IsChange and Logger.s_ShowRecordLogs.Count == 9)
  reset()
end

do -- Longer than 2000 characters keeps the first 1999; a pair of halves is never split.
  for _, case in ipairs {
    { text = ("a"):rep(2000), kept = 2000 }, { text = ("a"):rep(2001), kept = 1999 },
    { text = ("a"):rep(1998) .. "😀" .. "b", kept = 1998 }, { text = ("a"):rep(1997) .. "😀" .. "bb", kept = 1999 },
  } do
    add(case.text)
    local stored = Logger.s_RecordLogs[Logger.s_RecordLogs.Count - 1].p_Message
    local units = 0
    for _, c in utf8.codes(stored) do units = units + (c > 0xFFFF and 2 or 1) end
    assert(units == case.kept and case.text:sub(1, #stored) == stored, #case.text .. ": " .. units)
  end
end

do -- Attaching twice hears each message once; detaching stops it.
  Logger.EnableLogger()
  Logger.EnableLogger()
  local before = Logger.s_RecordLogs.Count
  Host.XLogger.WARNING("once")
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == before + 1 and Logger.s_IsEnableLogger)
  Logger.DisabledLogger()
  Host.XLogger.WARNING("unheard")
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == before + 1 and Logger.s_IsEnableLogger)
  -- Made disabled, a new overlay attaches and detaches at once; enabled again, it does not attach.
  Host.XProfiler.ActivedProfiler(false)
  local profiler = E.SceneObject.Find("XProfiler"):GetComponent(Host.XProfiler)
  assert(not profiler.m_TouchSceneObject.activeSelf)
  Host.XProfiler.ActivedProfiler(true)
  assert(profiler.m_TouchSceneObject.activeSelf)
  Host.XLogger.WARNING("still unheard")
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == before + 1)
  Logger.EnableLogger()
end

do -- A destroyed log page takes the store with it and detaches the capture.
  local page = E.SceneObject("page"):AddComponent(Logger)
  Test.frames(1)
  E.Object.Destroy(page.sceneObject)
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == 0 and Logger.s_ShowRecordLogs.Count == 0)
  Host.XLogger.WARNING("after")
  Test.frames(2)
  assert(Logger.s_RecordLogs.Count == 0)
end

do -- The state strip: allocator and Lua figures, and a Lua peak that never falls.
  local strip = E.SceneObject.Instantiate(E.Resources.Load("XProfiler", E.SceneObject)).transform:Find("Canvas/Root/State")
  local state = strip:GetComponent(Host.XProfilerState)
  Test.frames(2)
  assert(state.m_ManagedText.text:find("^Used: [%d.]+ [KMG]?B  Heap: [%d.]+ [KMG]?B$"), state.m_ManagedText.text)
  assert(state.m_TotalText.text:find("^Allocated：.+\nUnusedReserved：.+\nReserved：.+$"), state.m_TotalText.text)
  assert(state.m_LuaText.text:find("^  Cur: .+\nHeap: .+$") and state.m_LuaSlider.value <= 1, state.m_LuaText.text)
  local garbage = {}
  for i = 1, 200000 do garbage[i] = { i } end
  state:Refresh()
  local peak = state.m_LuaPeak
  garbage = nil
  collectgarbage()
  state:Refresh()
  assert(state.m_LuaPeak == peak and state.m_LuaSlider.value < 1, state.m_LuaSlider.value)
end
