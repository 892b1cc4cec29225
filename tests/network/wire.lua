-- What the network tests share.
local wire = {
  manager = Host.Network.NetworkManager.Instance,
  stream = Host.Network.LuaSerialization,
  disconnects = {},
}
for _, name in ipairs { "Text", "Response", "Push", "Frame" } do wire[name] = Test.GameServer[name] end

wire.manager.onDisconnectedEvent = function(_, data) table.insert(wire.disconnects, data.error) end

-- Connects to `server` and returns the number that it gives the client.
function wire.connect(server)
  local before, outcome = server.lastClient, nil
  wire.disconnects = {}
  wire.manager.onConnectEvent = function(_, data) outcome = data.error end
  wire.manager:ConnectLogin("127.0.0.1", server.port)
  Test.wait(function() return outcome and server.lastClient > before end)
  assert(outcome == "", outcome)
  return server.lastClient
end

function wire.waitForDisconnect()
  Test.wait(function() return #wire.disconnects > 0 end)
  return wire.disconnects[1]
end

return wire
