-- The widget guide's examples, run as written: its shop template with the picture it names, a table
-- for the screen, and a levelled bar for its bar example.
local guide = require "guide"
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local E = Host.Engine

local template = assert(Test.files("docs")["interface.md"]:match("```json\n(.-)```"), "the guide shows a template")
screen.install {
  ["gui/shop.tpl"] = template,
  ["gui/coin.png"] = screen.picture(8, E.Color.yellow),
  ["gui/white.png"] = screen.picture(8, E.Color.white),
  ["gui/bar.tpl"] = { size = { 200, 20 }, XProgressSize = { progress_img = "Bar", progress_img_up = "Up", useBuildUp = true },
    children = { { name = "Bar", size = { 200, 20 }, Image = { sprite = "white.png" } },
                 { name = "Up", size = { 200, 20 }, Image = { sprite = "white.png" } } } },
}

local shop = {}
local sandbox = setmetatable({
  loadHandle = Test.finished(Host.AssetManagement.AssetUtility.LoadAsset("shop.tpl", E.SceneObject)),
  shop = shop,
  bar = screen.open("bar.tpl"):GetComponent(Host.XGUI.XProgressSize),
}, { __index = _G })
guide.run("docs", "interface.md", sandbox)
assert(shop.tab and shop.coin, "the view filled the screen's table")
