local wire = require "wire"
local manager, stream = wire.manager, wire.stream
local Frame, Push, Response, Text = wire.Frame, wire.Push, wire.Response, wire.Text

local server
server = Test.gameServer(function(request) server:Send(request.client, "") end)
local heard
manager.onMessage = function() table.insert(heard, stream.ReadString()) end
manager.onMessageInvoke = function(_, id) table.insert(heard, id .. stream.ReadString()) end

-- The heartbeat would write into the middle of a frame, and a stepped clock outruns a slow machine.
Host.Engine.Time.timeScale = 0

local long = ("z"):rep(1042432 - 11)
local messages = { Push(Text("a")), Response(7, 0, Text("b")), Response(8, 4, ""), Push(Text(("c"):rep(300))) }
local expected = "a 7b " .. ("c"):rep(300)
local oneByOne = Frame(messages[1]) .. Frame("") .. Frame(messages[2]) .. Frame(messages[3]) .. Frame(messages[4])
for _, case in ipairs {
  { bytes = oneByOne,                     piece = 1,    heard = expected },
  { bytes = oneByOne,                     piece = 1000, heard = expected },
  { bytes = Frame(table.concat(messages)), piece = 7,   heard = expected },
  { bytes = Frame(Push(Text(long))),      piece = 2e6,  heard = long },
  -- A message that claims more than its frame holds drops that frame only.
  { bytes = Frame("\9\4\1x") .. Frame(messages[1]), piece = 1000, heard = "a" },
  -- So does one of a long size whose marker, read as a short size, would reach the frame's end.
  { bytes = Frame("\xFF\4\1\0\0" .. ("x"):rep(251)) .. Frame(messages[1]), piece = 1000, heard = "a" },
  -- A handler that reads too little or fails does not derail the next message.
  { bytes = Frame(Push("\0junk") .. Push("\xFF\xFF\xFF\xFF\x7F") .. messages[1]), piece = 1000, heard = " a" },
  -- The payload of a silent or unknown state is skipped whole, so it cannot pose as a push.
  { bytes = Frame(Response(8, 4, Push(Text("x"))) .. Response(9, 5, Push(Text("y"))) .. messages[1]), piece = 1000,
    heard = "a" },
} do
  heard = {}
  local client = wire.connect(server)
  for at = 1, #case.bytes, math.tointeger(case.piece) do
    server:Send(client, case.bytes:sub(at, at + math.tointeger(case.piece) - 1))
    Test.frames()
  end
  Test.wait(function() return table.concat(heard, " ") == case.heard end)
  assert(#wire.disconnects == 0)
end
assert(Test.logged("下推消息序列化异常 msgId=-1 msgSize=6") == 2)

-- A frame that lies whole in what one read took is read where it lies; a handler that needs the
-- stream's storage, or reads past its message into it, sees what a frame copied in would show.
local function receive() return stream.s_ReveiverByteStream end
for _, case in ipairs {
  { name = "the storage is looked at", read = function()
      local size = receive():ReadSize()
      local at = receive().readpos
      receive().readpos = at + size
      return receive().buffer:sub(at + 1, at + size)
    end },
  { name = "a read runs past the message", read = function()
      local text = stream.ReadString()
      for _ = 1, 50 do stream.ReadLong() end
      return text
    end },
} do
  heard = {}
  manager.onMessage = function() table.insert(heard, case.read()) end
  local client = wire.connect(server)
  server:Send(client, Frame(Push(Text("a")) .. Push(Text("b"))) .. Frame(Push(Text("c"))))
  Test.wait(function() return #heard == 3 end)
  assert(table.concat(heard, " ") == "a b c", case.name .. ": " .. table.concat(heard, " "))
  assert(#wire.disconnects == 0, case.name)
end
manager.onMessage = function() table.insert(heard, stream.ReadString()) end

Host.Network.NetworkProfiler.Enabled = true
for _, case in ipairs {
  { bytes = Frame("\1\3"),                       error = "消息类型不存在 msgType=3 " },
  { bytes = Frame("\xFF\xFB\xFF\xFF\xFF\4"),     error = "a message has the size -5" },
  { bytes = string.pack("<Bi", 0, -1),           error = "the body length -1" },
  { bytes = string.pack("<Bi", 0, 1042433),      error = "数组过大 1048784" },
  { bytes = string.pack("<Bi", 0, 0x7FFFFFFF),   error = "数组过大" },
  -- A message shorter than its head would read its fields out of the next one.
  { bytes = Frame(Push("") .. "\6\1\0\0\0\0\4"), error = "a response of 6 bytes is shorter than its head of 11" },
  { bytes = Frame("\5\1\7\0\0\0\0" .. Push(Text("a"))), error = "a response of 5 bytes is shorter" },
  { bytes = Frame("\0" .. Push(Text("a"))), error = "a message has no type: its size is 0" },
  { bytes = Frame(Response(1, 0, "\xFF\xFF\xFF\xFF\x7F")), error = "outside a buffer" },
  { bytes = Frame("abcdef"):sub(1, 8), drop = false, error = "Socket接受数据异常" },
  { bytes = "", drop = true, error = "reset by peer" },
} do
  local client = wire.connect(server)
  server:Send(client, case.bytes)
  if case.drop ~= nil then server:Drop(client, case.drop) end
  assert(wire.waitForDisconnect():find(case.error, 1, true), wire.disconnects[1])
  Test.frames(3)
  assert(#wire.disconnects == 1 and not manager:IsConnecting())
end

-- A reset from inside a callback takes the rest of the frame with it, quietly.
heard = {}
manager.onMessage = function()
  table.insert(heard, stream.ReadString())
  manager:Reset()
end
local errors = Test.logged("ERROR")
-- Frames of two pushes, and frames of one, which go to the handler without the split.
for _, bytes in ipairs { Frame(messages[1]:rep(2)):rep(2), Frame(messages[1]):rep(3) } do
  heard = {}
  server:Send(wire.connect(server), bytes)
  Test.wait(function() return server.clientCount == 0 end)
  assert(#heard == 1 and Test.logged("ERROR") == errors, #heard)
end

-- An answer runs the action that waits for its state and leaves the other for a later answer.
heard = {}
manager.onMessage = function() end
manager.onMessageInvoke = function(state, id) table.insert(heard, "script " .. state .. " " .. id) end
local client = wire.connect(server)
local id = stream.messageSendId
manager:NetworkInvoke("I", "twice", function() table.insert(heard, "normal") end,
  function() table.insert(heard, "error") end)
server:Send(client, Frame(Response(id, 0, "") .. Response(id, 0, "") .. Response(id, 2, "") .. Response(id, 2, "")))
Test.wait(function() return #heard == 4 end)
assert(table.concat(heard, ", ") == ("normal, script 0 %d, error, script 2 %d"):format(id, id), table.concat(heard, ", "))
