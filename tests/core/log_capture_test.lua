local E = Host.Engine
local LogType = E.LogType

local heard = {}
local function listen(text, stackTrace, type)
  heard[#heard + 1] = { text = text, stackTrace = stackTrace, type = type }
end
E.LogCapture.onMessageReceived:Add(listen)

local function last(part)
  for index = #heard, 1, -1 do
    if heard[index].text:find(part, 1, true) then return heard[index] end
  end
  error("nothing heard with " .. part)
end

-- The fixed numbers that stored filters rely on.
assert(LogType.Error == 0 and LogType.Assert == 1 and LogType.Warning == 2 and LogType.Log == 3
  and LogType.Exception == 4)

local function writeFromScript()
  Host.XLogger.WARNING("careful")
  Host.XLogger.ERROR_Format("broken {0}", 7)
  print("printed")
end
writeFromScript()
for _, case in ipairs {
  { part = "careful",  type = LogType.Warning },
  { part = "broken 7", type = LogType.Error },
  { part = "printed",  type = LogType.Log },
} do
  local message = last(case.part)
  assert(message.type == case.type, case.part .. " has type " .. message.type)
  assert(message.stackTrace:find("writeFromScript", 1, true), case.part .. " lacks its traceback")
end

do -- An error that ends a callback is heard once, as an Exception whose stack trace is its traceback.
  local failed = false
  local id = Host.TimerManager.AddFrame(function()
    if failed then return end
    failed = true
    error("tick broke")
  end)
  Test.frames(2)
  Host.TimerManager.DelTimer(id)
  local count = 0
  for _, message in ipairs(heard) do
    if message.text:find("tick broke", 1, true) then
      count = count + 1
      assert(message.type == LogType.Exception, "a failed callback has type " .. message.type)
      assert(message.stackTrace:find("^stack traceback:"), message.stackTrace)
      assert(not message.text:find("stack traceback", 1, true))
    end
  end
  assert(count == 1, "a failed callback was heard " .. count .. " times")
end

E.LogCapture.onMessageReceived:Remove(listen)
local before = #heard
print("not heard")
assert(#heard == before)
