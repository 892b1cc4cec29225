-- The input guide's examples, run as written: its poll hears an injected key and a notch of the wheel,
-- and its tweens play on an icon, a panel and a label of a screen.
local guide = require "guide"
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine
screen.install {}

local root = E.SceneObject.Instantiate(Test.content { ["tweens.tpl"] = { children = {
  { name = "Icon", size = 40, Image = {} },
  { name = "Panel", size = { 200, 100 }, Image = { color = { 1, 1, 1, 0 } } },
  { name = "Label", size = { 200, 40 }, Text = { fontSize = 20 } },
} } }:Load("tweens.tpl"), screen.layer)
local icon = root.transform:Find("Icon")
icon.localScale = E.Vector3.zero
local heard = {}
local function hear(name) return function() heard[#heard + 1] = name end end
local sandbox = setmetatable({
  Test = Test, refresh = hear("refresh"), nextSprite = hear("next"), open = hear("open"), close = hear("close"),
  icon = icon, panel = screen.find(root, "Panel", E.Image), label = screen.find(root, "Label", E.Text), gold = 250,
}, { __index = _G })
guide.run("docs", "interaction.md", sandbox)
-- The poll heard both; the kill completed the icon's tween, and the sequence and the count play on.
assert(table.concat(heard, " ") == "refresh next open", table.concat(heard, " "))
assert(icon.localScale == E.Vector3.one, "the kill completed the icon's tween")
Test.seconds(1.2)
assert(sandbox.label.text == "250" and math.abs(sandbox.panel.color.a - 1) < 1e-3, sandbox.label.text)
Test.seconds(2.2)
assert(heard[4] == "close", table.concat(heard, " "))
