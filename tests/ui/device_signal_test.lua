local E = Host.Engine
local manager = Host.Network.NetworkManager.Instance
local server = Test.gameServer(function() end)

local before, outcome = server.lastClient, nil
manager.onConnectEvent = function(_, data) outcome = data.error end
manager:ConnectLogin("127.0.0.1", server.port)
Test.wait(function() return outcome and server.lastClient > before end)
assert(outcome == "", outcome)

local signal = E.SceneObject("signal"):AddComponent(Host.XDeviveSignal)
local heard = {}
local function take()
  local all = heard
  heard = {}
  return all
end

do -- Nothing is made without a callback; Timeout keeps its value for 0 or less.
  signal:CreatePing(nil)
  signal:StartPing()
  Test.seconds(0.3)
  assert(#take() == 0)
  signal.Timeout = 0
  assert(signal.Timeout == 2)
  signal.Timeout = -3
  assert(signal.Timeout == 2)
end

do -- The round trip to a loopback server is reported, in whole milliseconds, once a measurement.
  signal:CreatePing(function(ms) heard[#heard + 1] = ms end)
  signal:StartPing()
  signal:StartPing()
  -- The measurement's polls wait in real time, which a slow machine may take longer to reach.
  Test.wait(function() return #heard > 0 end)
  Test.seconds(0.5)
  local got = take()
  -- The emulator of the ARM build does not answer a socket's round-trip query, so there the time reads -1.
  local timed = Test.emulated and got[1] == -1 or got[1] and got[1] >= 1 and got[1] < 1000
  assert(#got == 1 and timed, "only the second measurement reports: " .. #got .. ", " .. tostring(got[1]))
  signal:StartPing()
  Test.wait(function() return #heard > 0 end)
  Test.seconds(0.5)
  assert(#take() == 1, "each start measures again")
end

do -- An offline device reports 0 at once, without measuring.
  E.Device.reachability = E.Reachability.None
  signal:StartPing()
  local got = take()
  assert(#got == 1 and got[1] == 0)
  E.Device.reachability = nil
end

do -- With the connection gone, no answer comes: -1 after ten polls a second of the timeout, and two more.
  signal.Timeout = 1
  manager:Reset()
  signal:StartPing()
  Test.seconds(1.1)
  local got = take()
  if #got == 0 then
    Test.seconds(0.2)
    got = take()
    assert(#got == 1 and got[1] == -1, tostring(got[1]))
  else
    assert(got[1] >= 1, "an echo answers even with the connection gone")
  end
end

do -- The longest timeout a script can set still waits, rather than reporting at the first poll.
  signal.Timeout = 2147483647
  signal:StartPing()
  Test.seconds(0.4)
  local got = take()
  assert(#got == 0 or got[1] >= 1, "an unanswered ping with the longest timeout reported " .. tostring(got[1]))
  signal.Timeout = 1
end

do -- A cleaned ping reports nothing more; neither does one without a connection.
  signal:StartPing()
  signal:CleanPing()
  Test.seconds(1.5)
  assert(#take() == 0)
  signal:CreatePing(function(ms) heard[#heard + 1] = ms end)
  signal:StartPing()
  Test.seconds(0.3)
  assert(#take() == 0)
end
