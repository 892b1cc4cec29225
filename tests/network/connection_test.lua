local wire = require "wire"
local manager, stream = wire.manager, wire.stream
local Time = Host.Engine.Time

do -- Sends without a connection are dropped, and reported at most once in six seconds.
  local reports = 0
  manager.onSendInvalid = function() reports = reports + 1 end
  for _ = 1, 14 do
    stream.Send("a", "b")
    Test.seconds(1.1)
  end
  assert(reports == 2 and stream.messageSendId == 1015)
end

local answers, beats, server = true, 0
server = Test.gameServer(function(request)
  beats = beats + (request.interface == "IKeepActive" and request.operation == "keepActive" and 1 or 0)
  server:Send(request.client, wire.Frame(answers and wire.Response(request.sendId, 0, "") or wire.Push("")))
end)

do -- Answers feed the heartbeat and pushes do not; a time-out is told once and leaves the socket open.
  wire.connect(server)
  Test.wait(function() return beats == 20 end)
  assert(#wire.disconnects == 0)
  answers = false
  local silentSince = Time.realTime
  assert(wire.waitForDisconnect() == "HeartbeatTimeOut")
  Test.near(Time.realTime - silentSince, 16.5, 1.5)
  Test.seconds(40)
  assert(#wire.disconnects == 1 and manager.activeNetworkInterface:Valid())
end

do -- A stay in the background is no time-out.
  local told = {}
  manager.onApplicationPause = function(paused) table.insert(told, paused) end
  wire.connect(server)
  Test.pause(true)
  Test.stall(60)
  Test.pause(false)
  Test.frames()
  assert(#told == 1)
  Test.seconds(1)
  assert(told[1] == true and told[2] == false and #wire.disconnects == 0)
  Test.near(Host.Network.NetworkManager.leaveTime, 61, 0.5)
end

do -- A server that hangs up is noticed by sending to it, which raises no signal.
  server:Drop(wire.connect(server))
  wire.waitForDisconnect()
end

do -- The closing step is told, and leaves a connection without socket or receiver.
  wire.connect(server)
  local connection = manager.activeNetworkInterface
  local socket = connection.socket
  assert(tostring(socket) == "127.0.0.1:" .. server.port and connection.netEvent and connection.networkReceiver)
  manager:OnDisable()
  assert(wire.waitForDisconnect() == "")
  assert(connection.isDispose and not (socket.isConnected or connection.socket or connection.networkReceiver))
end

do -- A refused connect is an event; an unknown host is an error.
  local closedPort = Test.gameServer().port
  collectgarbage()
  local failure
  manager.onConnectEvent = function(_, data) failure = data.error end
  manager:ConnectGate("127.0.0.1", closedPort)
  Test.wait(function() return failure end)
  assert(failure:find("refused") and not manager:IsConnecting())
  Test.fails(function() manager:ConnectGate("", 1) end, "cannot resolve")
end

do -- A thousand reconnects, from inside the callback and in mid-connect, leak no descriptor.
  Host.XLogger.s_DebugLevel = 3
  manager:Reset()
  Test.wait(function() return server.clientCount == 0 end)
  local before, connects = Test.descriptors(), 0
  manager.onConnectEvent = function()
    connects = connects + 2
    stream.Send("a", "b")
    if connects == 1000 then return manager:Reset() end
    manager:ConnectLogin("127.0.0.1", server.port)
    manager:ConnectGate("127.0.0.1", server.port)
  end
  manager:ConnectLogin("127.0.0.1", server.port)
  Test.wait(function() return connects == 1000 and server.clientCount == 0 and Test.descriptors() <= before end, 120)
end
