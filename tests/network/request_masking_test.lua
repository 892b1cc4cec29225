-- Requests of every length reach the server as they were written, masks and all.
local wire = require "wire"
local manager, stream = wire.manager, wire.stream

local heard = {}
local server = Test.gameServer(function(request)
  if request.interface ~= "IKeepActive" then table.insert(heard, request) end
end)
Host.Engine.Time.timeScale = 0  -- no heartbeat
wire.connect(server)

local function bytes(count)
  local list = {}
  for i = 1, count do list[i] = i end
  return string.char(table.unpack(list))
end

-- Masks are applied eight bytes at a time: these lengths end a frame at every place in a step and in
-- the turn of three masks, and the last takes a long size.
local cases = {}
for length = 0, 24 do
  table.insert(cases, { interface = ("I"):rep(length % 4 + 1), operation = "op" .. length, arguments = bytes(length) })
end
table.insert(cases, { interface = "IBag", operation = "use", arguments = ("x"):rep(300) })
for _, case in ipairs(cases) do
  for at = 1, #case.arguments do stream.WriteByte(case.arguments:byte(at)) end
  manager:NetworkInvoke(case.interface, case.operation)
end
Test.wait(function() return #heard == #cases end)
for i, case in ipairs(cases) do
  local request = heard[i]
  assert(request.interface == case.interface and request.operation == case.operation, case.operation)
  assert(request.arguments == case.arguments, case.operation)
end
assert(#wire.disconnects == 0)
