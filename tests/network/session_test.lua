-- From the login server to the gate, as a game's scripts go.
local wire = require "wire"
local manager, stream = wire.manager, wire.stream
local Profiler, InterfaceType = Host.Network.NetworkProfiler, Host.Network.NetworkManager.InterfaceType

local values = {
  { "Byte", 255 }, { "Size", 70000 }, { "Bool", true }, { "Short", -32768 }, { "UShort", 65535 },
  { "Int", -0x80000000 }, { "Long", math.maxinteger }, { "Long", math.mininteger }, { "Float", 0.25 },
  { "Double", 0.1 }, { "String", ("石"):rep(100) }, { "String", "" },
}
local encoded = "\xFF" .. string.pack("<BiBhHijjfd", 255, 70000, 1, -32768, 65535, -0x80000000, math.maxinteger,
  math.mininteger, 0.25, 0.1) .. wire.Text(("石"):rep(100)) .. "\0"

local login, gate
local requests = {}
-- Heartbeats are answered but not kept, so that the last request kept is the test's own.
login = Test.gameServer(function(request)
  if request.interface ~= "IKeepActive" then table.insert(requests, request) end
  login:Send(request.client, wire.Frame(wire.Response(request.sendId, 0, request.arguments)))
end)
gate = Test.gameServer(function(request)
  local refusal = wire.Response(request.sendId, request.operation == "enter" and 2 or 0, "")
  gate:Send(request.client, wire.Frame(refusal .. (request.operation == "enter" and wire.Push("\7\0\0\2hi") or "")))
end)

local trace = {}
local function note(...) table.insert(trace, table.concat({ ... }, " ")) end

manager.onConnectEvent = function(kind, data)
  note("connect", kind, tostring(data))
  if kind == InterfaceType.GATE then return manager:NetworkInvoke("IGate", "enter", error) end
  for _, value in ipairs(values) do stream["Write" .. value[1]](value[2]) end
  manager:NetworkInvoke("ILogin", "echo", function()
    for _, value in ipairs(values) do assert(stream["Read" .. value[1]]() == value[2], value[1]) end
    manager:ConnectGate("localhost", gate.port)
  end)
end
manager.onMessageInvoke = function(state) note("response", state) end
manager.onMessage = function() note("push", stream.ReadSize(), stream.ReadShort(), stream.ReadString()) end

Profiler.Enabled = true
manager:ConnectLogin("127.0.0.1", login.port)
Test.wait(function() return #trace == 4 and login.clientCount == 0 end)
assert(table.concat(trace, ", ") == "connect 0 , connect 1 , response 2, push 7 0 hi")
assert(requests[1].sendId == 1001 and requests[1].interface == "ILogin" and requests[1].arguments == encoded)
assert(manager.loginNetworkInterface == nil and manager.activeNetworkInterface.remoteAddress == "127.0.0.1")
assert(manager:IsConnecting() and #wire.disconnects == 0 and Test.logged("WARNING") == 0)

local enter = Profiler.allInvokeInfo["IGate::enter"]
assert(enter.p_CallNum == 1 and enter.p_ReqSize == 32 and enter.p_ReceiverSize == 17)
assert(Profiler.allCallInfo[7].p_TotalReceiverSize == 9 and Profiler.totalSenderBytes > #encoded)
assert(Profiler.ToOutinptString():find("|     7" .. (" "):rep(29) .. "|   1 ", 1, true))

-- Far more than the ring holds goes out whole and in order, as long as the worker can keep up. The
-- server may have read a round before the worker counts it as sent, so two rounds fit the ring.
wire.connect(login)
requests = {}
manager.onMessageInvoke = function() stream.ReadString() end
for round = 1, 20 do
  for i = 1, 3 do
    stream.WriteString(tostring(round * i):rep(600))
    stream.Send("IBulk", "send")
  end
  local function bulk()
    local found = {}
    for _, request in ipairs(requests) do found[#found + 1] = request.interface == "IBulk" and request or nil end
    return found
  end
  Test.wait(function() return #bulk() == 3 * round end)
  assert(bulk()[3 * round].arguments == wire.Text(tostring(round * 3):rep(600)))
end

-- A head written by a call of its own goes in front of the next request's, under the same send id.
local id = stream.messageSendId
stream.MakeMessageBodyHead("IFirst", "head")
stream.WriteInt(5)
stream.Send("ISecond", "send")
local nextId = stream.messageSendId
Test.wait(function() return requests[#requests].interface == "IFirst" end)
local second = "\0" .. string.pack("<iB", id, 1) .. wire.Text("ISecond") .. wire.Text("send") .. string.pack("<iBi", 0, 0, 5)
assert(requests[#requests].sendId == id and requests[#requests].operation == "head")
assert(requests[#requests].arguments == second and nextId == id + 1)

-- A frame of 8191 bytes fits an empty ring; one byte more ends the connection.
local function sendFrameOf(length)
  stream.WriteString(("x"):rep(length - 33))
  stream.Send("a", "b")
end
wire.connect(login)
sendFrameOf(8191)
Test.wait(function() return requests[#requests].interface == "a" end)
wire.connect(login)
local closes = Test.logged("::Close()")
sendFrameOf(8192)
sendFrameOf(8192)
stream.Send("small", "b")
assert(wire.waitForDisconnect() == "")
Test.frames(3)
assert(Test.logged("::Close()") == closes + 1 and #wire.disconnects == 1)
assert(requests[#requests].interface == "a")
