local E, Files, Lua = Host.Engine, Host.XFileUtility, Host.LuaEnvironment
local saved = E.Device.saveFolder .. "/A_AssetBundles/"

do -- Classes copy their base and their mixins.
  local Animal = class("Animal")
  function Animal:ctor(name) self.name = name end
  function Animal:speak() return "..." end
  local Dog = class(Animal, "Dog", { speak = function(self) return self.name .. " barks" end }, { legs = 4 }, nil, { wings = 2 })
  local rex = Dog("Rex")
  assert(rex:speak() == "Rex barks" and rex.legs == 4 and rex.wings == nil and Animal("x"):speak() == "...")
  assert(Dog.base == Animal and rex.__className == "Dog" and Test.logged("legs\t4") == 1)
  assert(class(Animal, "Cat", false, { legs = 4 }).legs == nil)
  print_war("low")
  assert(Test.logged("〉] WARNING [Lua]: low") == 1)
end

do -- Waiting from a script.
  local routine, calls = E.SceneObject("waiter"):AddComponent(Host.LuaRoutine), ""
  local function note(mark) return function() calls = calls .. mark end end
  routine:YieldAndCallback(E.Wait.Seconds(0.5), note "s")
  routine:YieldAndCallback(nil, note "f")
  assert(calls == "")
  Test.frames()
  routine:YieldAndCallback(E.Bundle.OpenFileAsync("nowhere"), note "w")
  Test.frames(2)
  assert(calls == "fw" and routine.sceneObject.hidden)
  Test.seconds(0.5)
  assert(calls == "fws")
end

do -- Collector tuning.
  local state = Lua.Instance.LuaEnv
  local ballast = ("x"):rep(2000000)
  Lua.Instance:GCOptimize()
  assert(Lua.Instance.baseMem >= 2 and state.collectorPause == 100 and Lua.LuaEnv.collectorStepMultiplier == 5000)
  Test.frames(5)
  assert(state.collectorStepMultiplier == 200 and #ballast > 0)
end

local function waitForStart(host) Test.wait(function() return host.initProgress == 10 or host.initError ~= "" end) end

do -- Without its code bundle the start says why it stops.
  local host = Test.restartLuaHost(true)
  host:LuaMain()
  waitForStart(host)
  assert(host.initProgress == 0.75 and host.initError:find("code bundle") and Test.logged("not exist luaScript=") == 1)
end

local content = {
  ["pack.json"] = { tempcode = { "game.inner" } },
  ["scripts/SportLibrary.asset"] = { SportLibrary = { list = { { curveId = 12 } } } },
  ["scripts/game/require.lua"] = "return { progress = 0, start = function() steps = steps .. ' start' end }",
  ["scripts/game/main.lua"] = "return { main = function() steps = steps .. ' main' end }",
  ["scripts/game/Shop.lua"] = "return 'bundle'",
  ["scripts/game/inner.lua"] = "return 'tempcode'",
  ["scripts/game/early.lua"] = "return 'preloaded'",
  ["scripts/game/broken.lua"] = "local x\nreturn x.y",
}
Test.pack(content)

do -- The staged start. Only a development build runs the developer's "x.lua" first.
  local first = Test.developmentBuild and "x" or "none"
  steps = "none"
  Files.WriteText(saved .. "x.lua", "steps = 'x' error('in x')")
  Files.WriteText(saved .. "require.log", "stale")
  Host.LuaLoader.recordRequire = true
  local host = Test.restartLuaHost(true)
  host:LuaMain()
  Test.wait(function() return steps == first .. " start" end)
  assert(Test.logged("launcher:1: in x") == (Test.developmentBuild and 1 or 0))
  assert(host.initProgress == 1 and Host.SportLibrary.sl:GetCurve(12))
  local startUp = require "game.require"
  startUp.progress, startUp.progressText = 1, "ready"
  Test.frames()
  assert(host.initProgress == 2 and host.initProgressText == "ready" and steps == first .. " start")
  Test.frames()
  assert(host.initProgress == 10 and steps == first .. " start main")

  assert(Host.HostLuaInterface.GetLanguage(7) == "⊙")
  function get_lan(id) return "text " .. id end
  Host.HostLuaInterface.InitAllInterface(Lua.LuaEnv)
  assert(Host.HostLuaInterface.GetLanguage(7) == "text 7")
end

do -- Where modules come from.
  Files.WriteText(Host.LuaLoader.LuaPath .. "game/Loose.lua", "return 'folder'")
  assert(require "game.Shop" == "bundle" and require "game.inner" == "tempcode" and require "game.Loose" == "folder")
  assert(luaCodeExist "game.shop" and not (luaCodeExist "game.Shop" or luaCodeExist "game.inner" or luaCodeExist "game.Loose"))
  Test.fails(function() require "game.nowhere" end, "not found")
  local log = Files.ReadStreamingFile(saved .. "require.log"):gsub("%[.-%] LOG ", ""):gsub("\n", " ")
  assert(log == "game.require game.main game.shop game.inner game.loose game.Loose game.nowhere game.nowhere ", log)

  Host.TimerManager.AddFrame(function() require "game.broken" end, 100)
  Test.frames(2)
  assert(Test.logs():find("game.broken:2: attempt to index.-stack traceback:.-lua_host_test.lua"))
end

do -- Preloading passes over what is loaded or missing, and outlasts its callback's error.
  local preloaded = {}
  Lua.onSyncScriptLoad = function(name) table.insert(preloaded, name) error("in callback") end
  for _, name in ipairs { "game.main", "", "game.early", "game.early", "game.gone" } do Lua.Instance:AddPreLoadScript(name) end
  Test.frames(12)
  assert(table.concat(preloaded) == "game.early" and Test.logged("PreLoadScript 不存在 game.gone") == 1)
  assert(require "game.early" == "preloaded")
end

do -- With local code the folder serves all; what was preloaded is served once.
  local host = Test.restartLuaHost(true, true)
  local file = Host.LuaLoader.LuaPath .. "game/Shop.lua"
  Files.WriteText(file, "return 'first'")
  host:AddPreLoadScript("game.Shop")
  package.loaded["game.Shop"] = nil
  Test.frames(8)
  Files.WriteText(file, "return 'second'")
  assert(require "game.Shop" == "first")
  package.loaded["game.Shop"] = nil
  assert(require "game.Shop" == "second" and luaCodeExist "game.Loose")
end

do -- A developer's bundle goes first, in a development build only. Its "tempcode" is too short to
   -- open, and its main module fails; what players get looks for the modules in the folder instead.
  local folder = Test.pack({
    ["scripts/tempcode.lua"] = "abc",
    ["scripts/game/main.lua"] = "error('bad main')",
  }, "developer")
  Files.WriteBytes(saved .. "devscript.lua", (Files.ReadStreamingFile(folder .. "/00/" .. ("0"):rep(32) .. ".asset")))
  package.loaded["game.main"] = nil
  local host = Test.restartLuaHost(false)
  host:LuaMain()
  waitForStart(host)
  local failure = Test.developmentBuild and "game.main:1: bad main" or "module 'game.main' not found"
  assert(host.initProgress == 2 and host.initError:find(failure, 1, true), host.initError)

  host.isLaunchMainLua = false
  host:LuaMain()
  Test.frames(3)
  assert(host.initProgress == 10 and host.isLaunchMainLua)
end
