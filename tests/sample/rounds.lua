-- Plays the sample round after round: each round enters the meadow, watches the opening cut-scene to
-- its end, opens and closes every screen, and leaves. Out of the meadow after the last round, the
-- client holds what it held after the first few. SAMPLE_ROUNDS sets how many are counted (200 for the
-- full pass).
local Engine, XScene = Host.Engine, Host.XScene
local ROUNDS, WARM_UP = tonumber(os.getenv("SAMPLE_ROUNDS") or "8"), 3
local CUTSCENE_PACE = 4  -- the cut-scene plays whole, but faster
local HEAP_KB = 64  -- what the Lua heap may differ by after a full collection
-- What the release client may hold at its peak (VmHWM), with the software renderer. The peak is
-- reached in the first rounds and does not grow with their number; the test prints it.
local PEAK_MB = 300
-- The game's own modules, once the update has brought its scripts.
local meadow, cutscene, panel

local function find(name)
  Test.wait(function() return Engine.SceneObject.Find(name) end, 60)
  return Engine.SceneObject.Find(name).transform
end
local function centreOf(node) return node:TransformPoint(Engine.Vector3(node.rect.center.x, node.rect.center.y, 0)) end
local function press(node)
  local centre = centreOf(node)
  Test.tap(centre.x, centre.y)
end
local function tap(name)
  local node = find(name)
  Test.seconds(0.3)  -- the screens fade in before they take a tap
  press(node)
end

-- Leaving unloads the meadow, with the panel and the figures in it.
local function leave()
  XScene.UnLoadAllScene()
  Test.wait(function() return not XScene.ContainsScene("meadow.scene") end, 30)
  Test.frames(2)
end

-- Entering loads it again and, as on the first entry of a run, plays the cut-scene before the panel.
local function enter()
  local opened = false
  cutscene.played = false
  meadow.enter(function(scene)
    cutscene.play(function()
      panel.open(scene)
      opened = true
    end)
  end, panel.close)
  Test.wait(function() return cutscene.story ~= nil end, 60)
  Engine.Time.timeScale = CUTSCENE_PACE
  Test.wait(function() return opened end, 60)
  Engine.Time.timeScale = 1
  assert(not cutscene.skipped, "the cut-scene played to its end")
end

local function character()
  tap "Character"
  local stage = require("game.character").stage
  Test.wait(function() return stage:Anim_GetAnimator(0, false) ~= nil end, 30)
  Test.frames(2)
  tap "Close"
  Test.frames(2)
  assert(not Engine.SceneObject.Find("Sheet"), "the character screen closed")
end

local function letters()
  tap "Letters"
  find "Chat"
  Test.frames(2)
  tap "Close"
  Test.frames(2)
  assert(not Engine.SceneObject.Find("Chat"), "the letters screen closed")
end

-- The development build's profiler, from its touch button; a release build has none.
local function named(name) return Engine.SceneObject.Find(name) or Engine.SceneObject.Find(name .. "(Clone)") end
local function profiler()
  if not Test.developmentBuild then return end
  local touch = assert(named "MobileTouch", "the development build has the profiler's touch button")
  local button = touch.transform:Find("Canvas/Root/Button")
  -- The button wants a few taps in a row.
  for _ = 1, 10 do
    if not button.sceneObject.activeInHierarchy then break end
    press(button)
    Test.frames(1)
  end
  local panelObject = named "XProfiler"
  assert(panelObject and panelObject.activeInHierarchy, "the taps opened the profiler")
  press(panelObject.transform:Find("Canvas/Root/ListView/closeBtn"))
  Test.frames(2)
  assert(not panelObject.activeInHierarchy, "the profiler closed")
end

local function round()
  enter()
  character()
  letters()
  profiler()
  leave()
end

-- What a leak would grow, once pools and idle bundles have let go of what waited there (their
-- sweeps come every 60 frames) and the collector has run.
local function census()
  Engine.Time.timeScale = 100
  Test.seconds(3)
  Engine.Time.timeScale = 1
  collectgarbage()
  collectgarbage()
  Test.frames(2)
  return {
    objects = Test.objects(), assets = Test.cachedAssets(), references = Test.assetReferences(),
    gl = Test.glObjects(), lua = Test.heldValues(), descriptors = Test.descriptors(),
    heap = collectgarbage("count"),
  }
end
local function show(counts)
  return ("%d objects, %d cached assets with %d references, %d GL objects, %d Lua references, %d descriptors, %.0f KB of Lua heap")
    :format(counts.objects, counts.assets, counts.references, counts.gl, counts.lua, counts.descriptors, counts.heap)
end

-- The way in, as a player takes it: the update, the login, the realm, and the first cut-scene.
Test.boot()
tap "sure"
tap "Login"
tap "Amber Hills"
meadow, cutscene, panel = require "game.meadow", require "game.cutscene", require "game.panel"
Test.wait(function() return cutscene.story ~= nil end, 60)
Test.wait(function() return cutscene.story == nil end, 60)
find "News"
leave()

for _ = 1, WARM_UP do round() end
local before = census()
print("after the warm-up: " .. show(before))
for number = 1, ROUNDS do
  local ok, failure = xpcall(round, debug.traceback)
  if not ok then error(("round %d: %s"):format(number, failure), 0) end
end
local after = census()
print(("after %d rounds: %s"):format(ROUNDS, show(after)))
for _, name in ipairs { "objects", "assets", "references", "gl", "lua", "descriptors" } do
  assert(after[name] == before[name], ("%s: %d after the warm-up, %d after %d rounds"):format(name, before[name], after[name], ROUNDS))
end
assert(after.heap - before.heap < HEAP_KB, ("the Lua heap grew by %.0f KB"):format(after.heap - before.heap))
assert(Test.logged("ERROR") == 0 and Test.logged("stack traceback") == 0, "errors were logged")
local status = io.open("/proc/self/status"):read("a")
local peak = tonumber(status:match("VmHWM:%s*(%d+) kB")) / 1024
print(("peak memory: %.0f MB"):format(peak))
-- The development builds are not optimised, and the address build's checker holds freed memory back.
if not Test.developmentBuild then
  assert(peak < PEAK_MB, ("the release client peaked at %.0f MB"):format(peak))
end
