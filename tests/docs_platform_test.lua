-- The platform guide's examples, run as written, with its configuration pointing at a loopback voice
-- server that holds one message: half a second of a tone.
local guide = require "guide"
local E = Host.Engine

local rate, samples = 8000, {}
for i = 0, rate // 2 - 1 do
  samples[#samples + 1] = string.pack("<i2", math.floor(math.sin(i * 2 * math.pi * 440 / rate) * 12000))
end
local data = table.concat(samples)
local wav = "RIFF" .. string.pack("<I4", 36 + #data) .. "WAVEfmt "
  .. string.pack("<I4I2I2I4I4I2I2", 16, 1, 1, rate, rate * 2, 2, 16) .. "data" .. string.pack("<I4", #data) .. data
local server = Test.server()
server:Answer("/sy_voice/downVoice.php", { body = wav })

local text = Test.files("docs")["platform.md"]
local config = assert(text:match("```json\n(.-)```"), "the guide shows the configuration")
config = config:gsub("http://127%.0%.0%.1:8080", server.url)
local file = assert(io.open(E.Device.packageFolder .. "/default.xcfg", "w"))
file:write(config)
file:close()
assert(Host.XConfig.ReadConfigAtFile(), "the guide's configuration reads")

local printed = {}
local sandbox = setmetatable({ print = function(line) printed[#printed + 1] = line end }, { __index = _G })
guide.run("docs", "platform.md", sandbox)
assert(printed[1] == "windows", tostring(printed[1]))
local asked = server.requests
assert(asked.Count == 1 and asked[0].target:find("voiceId=v1&sign=", 1, true), "one signed download")
assert(#printed == 1, "no failure was reported: " .. table.concat(printed, "; "))
Host.VoiceChatManager.instance:SetErrHold(nil)
Host.VoiceChatManager.instance:SetHold(nil)
Host.VoiceChatManager.instance:SetPlayComplete(nil)
