-- A script may keep a connection after its manager is destroyed, connect it again and drive it:
-- what arrives then has nobody to go to, and is an error of that connection, never a crash.
local wire = require "wire"
local manager, stream = wire.manager, wire.stream
local Frame, Push, Response, Text = wire.Frame, wire.Push, wire.Response, wire.Text

Host.Engine.Time.timeScale = 0
local server
server = Test.gameServer(function(request) server:Send(request.client, "") end)

local heard = {}
manager.onMessage = function() table.insert(heard, stream.ReadString()) end
server:Send(wire.connect(server), Frame(Push(Text("before"))))
local connection = manager.activeNetworkInterface
Test.wait(function() return #heard == 1 end)

Host.Engine.Object.Destroy(manager.sceneObject)
Test.frames(2)
local before = server.lastClient
connection:Connect("127.0.0.1", server.port)
Test.wait(function()
  connection:Update()
  return connection:Valid() and server.lastClient > before
end)
local client = server.lastClient
local errors = Test.logged("the network manager is gone")
for _, case in ipairs {
  { name = "a push is logged", bytes = Frame(Push(Text("after"))), open = true },
  { name = "a response ends the connection", bytes = Frame(Response(7, 0, Text("late"))), open = false },
} do
  server:Send(client, case.bytes)
  Test.wait(function()
    connection:Update()
    return Test.logged("the network manager is gone") > errors
  end)
  for _ = 1, 3 do connection:Update() end
  errors = Test.logged("the network manager is gone")
  assert(connection:Valid() == case.open, case.name)
end
assert(#heard == 1 and heard[1] == "before", table.concat(heard, " "))
