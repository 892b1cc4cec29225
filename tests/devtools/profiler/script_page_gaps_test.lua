-- The script-backed pages when the scripts lack what they read: the page says why and shows nothing.
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine
screen.install {}
Test.resize(960, 540)

local function page(name, component)
  local object = E.SceneObject.Instantiate(E.Resources.Load(name, E.SceneObject), screen.layer)
  Test.frames(2)
  return object:GetComponent(component)
end

do -- No context module, a context without "__allView", or one that is no table: zero views, logged.
  for _, case in ipairs {
    { name = "no module", context = nil, logged = "game.framework.Context" },
    { name = "no views", context = function() return { views = { BagView = {} } } end, logged = "__allView" },
    { name = "no table", context = function() return true end, logged = "__allView" },
  } do
    package.loaded["game.framework.Context"] = nil
    package.preload["game.framework.Context"] = case.context
    local before = Test.logged(case.logged)
    local views = page("ModuleAllView", Host.XProfilerModuleAllView)
    assert(views.m_AllView.Count == 0 and views.m_SearchResult.Count == 0, case.name)
    assert(views.m_ListView.dataCount == 0 and views.m_NumText.text == "Views Count：0", case.name)
    assert(Test.logged(case.logged) > before, case.name)
  end
end

do -- "used_in" loses the script folder's path wherever it stands; an empty path removes nothing.
  local used = "/work/scripts/game/a.lua:3 /work/scripts/game/b.lua:9"
  perf = { snapshot = function() return { { name = "a", size = 1, type = 1, pointer = "p", used_in = used } } end }
  local memory = page("LuaMemoryPage", Host.XProfilerLuaMemoryPage)
  local saved = Host.LuaLoader.LuaPath
  for _, case in ipairs {
    { path = "/work/scripts/", shown = "game/a.lua:3 game/b.lua:9" },
    { path = "", shown = used },
  } do
    Host.LuaLoader.LuaPath = case.path
    memory:Refresh()
    Test.frames(2)
    local text = memory.m_List.listItems[0].transform:Find("Horizontal Layout/Text_5"):GetComponent(E.TextGraphic).text
    assert(text == case.shown, "'" .. case.path .. "': " .. text)
  end
  Host.LuaLoader.LuaPath = saved
end
