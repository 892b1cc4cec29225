-- The platform guide's examples, run as written, with its configuration pointing at a loopback voice
-- server that holds one message: half a second of a tone.
local guide = require "guide"
local E = Host.Engine

local server = Test.server()
server:Answer("/sy_voice/downVoice.php", { body = guide.tone(0.5, 440) })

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
