local TimerManager = Host.TimerManager

local function counter()
  local state = { ticks = 0 }
  state.tick = function() state.ticks = state.ticks + 1 end
  return state
end

assert(TimerManager.AddFrame(function() end) == 100 and TimerManager.AddTimer(function() end) == 101)

for _, case in ipairs {
  { add = "AddTimer", arguments = { 2 },          seconds = 5.1, ticks = 1 },
  { add = "AddTimer", arguments = { 2, 0 },       seconds = 5.1, ticks = 2 },
  { add = "AddTimer", arguments = { 0.5, 3, 2 },  seconds = 1.9, ticks = 0 },
  { add = "AddTimer", arguments = { 0.5, 3, 2 },  seconds = 5.1, ticks = 3 },
  { add = "AddFrame", arguments = {},             seconds = 1,   ticks = 1 },
  { add = "AddFrame", arguments = { 0, 0, 0 },    seconds = 1,   ticks = 30 },
  { add = "AddFrame", arguments = { 10.9, 0, 5 }, seconds = 1,   ticks = 3 },
} do
  local count = counter()
  local id = TimerManager[case.add](count.tick, table.unpack(case.arguments))
  Test.seconds(case.seconds)
  assert(count.ticks == case.ticks, ("%s fired %d times"):format(table.concat(case.arguments, ", "), count.ticks))
  TimerManager.DelTimer(id)
end
Test.frames()
assert(TimerManager.AllTimer.Count == 0)

do -- Across a stall only a timer without `runback` makes up its count.
  local ending, patient = counter(), counter()
  TimerManager.AddTimer(ending.tick, 1, 5)
  TimerManager.AddTimer(TimerManager.TimerType.NORM, patient.tick, 1, 0, 5, false)
  Test.stall(10)
  Test.seconds(6)
  assert(ending.ticks == 1 and patient.ticks == 5)
end

do -- Deleted while pending it never fires; deleted in a pass it still fires in that pass.
  local pending, victim = counter(), counter()
  TimerManager.DelTimer(TimerManager.AddFrame(pending.tick))
  local ids = {}
  for i = 1, 2 do
    ids[i] = TimerManager.AddFrame(function() victim.tick() TimerManager.DelTimer(ids[3 - i]) end, 1, 0)
  end
  Test.frames(3)
  assert(pending.ticks == 0 and victim.ticks == 2)
end

do -- A restart keeps the count.
  local count = counter()
  local id = TimerManager.AddTimer(count.tick, 1, 3)
  assert(TimerManager.ResetStart(id) == -1)
  Test.seconds(2.9)
  TimerManager.SetTimerName(id, "countdown")
  TimerManager.SetTimerName(id, nil)
  assert(TimerManager.AllTimer[id].name == "countdown" and Test.logged("name is null  id = " .. id) == 1)
  assert(TimerManager.ResetStart(id) == id)
  Test.seconds(0.8)
  assert(count.ticks == 2)
  Test.seconds(5)
  assert(count.ticks == 3 and TimerManager.AllTimer[id] == nil)
end

do -- A one-shot timer whose callback fails stays, and fires an interval later.
  local calls = 0
  TimerManager.AddTimer(function()
    calls = calls + 1
    assert(calls > 1, "first tick")
  end)
  Test.seconds(1.5)
  assert(calls == 1 and Test.logged("first tick") == 1 and Test.logged("stack traceback") == 1)
  Test.seconds(5)
  assert(calls == 2)
end

do -- The watchdog fires once, after enough low samples in a row.
  local low = counter()
  local listener = Host.Engine.SceneObject("watchdog"):AddComponent(Host.XFPSListener)
  listener.onLowFrame, listener.triggerFrameCount, listener.triggerDuration = low.tick, 40, 0.9
  listener:StartListen()
  Test.frames(32)
  assert(low.ticks == 0)
  Test.frames(100)
  assert(low.ticks == 1 and not listener.litening)
  Test.near(listener.frameCount, 30)
end
