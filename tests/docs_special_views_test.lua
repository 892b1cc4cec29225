-- The special views guide's chat, run as written: a flex view whose template is a text that fits its
-- height to its lines, fed a chat of short and long lines.
local guide = require "guide"
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine
screen.install {}

local root = E.SceneObject.Instantiate(Test.content { ["chat.tpl"] = { children = {
  { name = "Chat", size = { 300, 400 }, RectMask = {}, Image = { color = "#1e293b" },
    XScrollRect = { content = "Content", horizontal = false }, XFlexView = { m_Template = "Line", rowSpace = 6 },
    children = { { name = "Content", size = 0 },
      { name = "Line", size = { 280, 0 }, ContentSizeFitter = { verticalFit = "PreferredSize" }, Text = { fontSize = 18 } } } },
} } }:Load("chat.tpl"), screen.layer)
Test.frames(1)
local lines = {
  "Meet at the north gate at six.", "OK",
  "Bring potions: the last time we went there the wolves nearly finished us off, and the healer was away.",
}
local rows = {}
local sandbox = setmetatable({
  chat = screen.find(root, "Chat", Host.XGUI.XFlexView), measure = screen.find(root, "Chat/Line", E.Text),
  lines = lines, rows = rows, E = E,
}, { __index = _G })
guide.run("docs", "special_views.md", sandbox)
Test.frames(2)

-- Each line shows in an instance of the height it was measured at; the long one wraps.
local shown, items = {}, sandbox.chat.ItemRects
for _, item in pairs(rows) do
  if item.index >= 0 and item.sceneObject.activeSelf then
    shown[item.index + 1] = item.sceneObject:GetComponent(E.Text).text
    assert(item.transform.sizeDelta.y == items[item.index].size.y, "line " .. item.index .. " is laid out as measured")
  end
end
for k, line in ipairs(lines) do assert(shown[k] == line, "line " .. k .. " shows " .. tostring(shown[k])) end
assert(items[2].size.y > 2 * items[1].size.y, "the long line wraps")
