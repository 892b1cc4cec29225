-- The list guide's mail list, run as written on the template the guide shows, with sixty letters.
local guide = require "guide"
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine

local template = assert(Test.files("docs")["lists.md"]:match("```json\n(.-)```"), "the guide shows a list")
screen.install { ["gui/mail.tpl"] = template }
local list = screen.open("mail.tpl"):GetComponent(Host.XGUI.XListView)

local mail = {}
for i = 1, 60 do mail[i] = { subject = "letter " .. i } end
local rows = {}
guide.run("docs", "lists.md", setmetatable({ list = list, mail = mail, rows = rows, E = E }, { __index = _G }))
Test.seconds(0.5)
local shown = {}
for _, row in pairs(rows) do shown[row.text] = true end
assert(shown["letter 41"], "the list glided to the forty-first letter")
