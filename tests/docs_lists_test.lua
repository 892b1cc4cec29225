-- The list guide's examples, run as written: its mail list on the template the guide shows, with sixty
-- letters, and a tree menu that switches the pages of a viewport beside it.
local guide = require "guide"
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine

local template = assert(Test.files("docs")["lists.md"]:match("```json\n(.-)```"), "the guide shows a list")
local function row(name, height)
  return { name = name, size = { 180, height }, active = false, Image = { color = "#606060" },
           XButton = { selectedSceneObject = "On" }, children = { { name = "On", anchor = "stretch", Image = { color = "#c08030" } } } }
end
local function page(color) return { anchor = "stretch", Image = { color = color } } end
screen.install {
  ["gui/mail.tpl"] = template,
  ["gui/gear.tpl"] = page("#803020"), ["gui/potions.tpl"] = page("#208040"),
  ["gui/letters.tpl"] = { anchor = "stretch", children = {
    { name = "Tree", size = { 180, 600 }, position = { -90, 0 },
      XListTreeView = { templates = { { template = "Top" }, { template = "Inner" } }, m_scrollRect = "#XScrollRect",
                        m_viewPort = "ViewPort", m_content = "ViewPort/Content" },
      XScrollRect = { content = "ViewPort/Content", viewport = "ViewPort", horizontal = false },
      children = { { name = "ViewPort", anchor = "stretch", RectMask = {}, children = { { name = "Content", size = 0 } } },
                   row("Top", 60), row("Inner", 40) } },
    { name = "Pages", size = { 180, 600 }, position = { 90, 0 }, XViewport = {} } } },
}
local list = screen.open("mail.tpl"):GetComponent(Host.XGUI.XListView)
local letters = screen.open("letters.tpl")
local menu, pages = screen.find(letters, "Tree", Host.XGUI.XListTreeView), screen.find(letters, "Pages", Host.XGUI.XViewport)

local mail = {}
for i = 1, 60 do mail[i] = { subject = "letter " .. i } end
local rows = {}
local dots, pageOf = {}, { ["0_0"] = "gear.tpl", ["0_1"] = "potions.tpl", ["1"] = "mail.tpl" }
guide.run("docs", "lists.md", setmetatable({ list = list, mail = mail, rows = rows, E = E,
  menu = menu, pages = pages, pageOf = pageOf, dots = dots, keys = {} }, { __index = _G }))
Test.seconds(0.5)
local shown = {}
for _, row in pairs(rows) do shown[row.text] = true end
assert(shown["letter 41"], "the list glided to the forty-first letter")

-- The menu opened the bag on its way to the potions, whose page the viewport shows.
Test.wait(function() return pages.activeView == "potions.tpl" end)
assert(menu:GetTreeItem("0").isOpen and menu:GetTreeItem("0_1").isSelected, "the potions are selected inside the open bag")
assert(dots["0"] and dots["0_1"] and dots["1"], "every shown node was announced")
