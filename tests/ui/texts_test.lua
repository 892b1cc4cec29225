local screen = require "screen"
local E, XGUI, UiExtension = Host.Engine, Host.XGUI, Host.UiExtension
local Color = E.Color

for _, case in ipairs {
  { "abcdef", 3, false, "abc..." }, { "ab", 10, false, "a..." }, { "长安ab", 3, true, "长安..." }, { "", 3, false, "" },
  { "a😀b", 2, false, "a..." }, { "abc", -1, false, "..." },
} do
  assert(UiExtension.SetTextWithEllipsis(case[1], case[2], case[3], "...") == case[4], case[1])
end

local function text(name, y, fields)
  fields.text, fields.fontSize = fields.text or "国", 80
  return { name = name, size = { 200, 100 }, position = { 0, y }, XRichText = fields }
end
local content = {
  ["gui/dot.png"] = screen.picture(16, Color.white), ["gui/dots.sprites"] = { sprites = { "dot.png" } },
  ["gui/texts.tpl"] = { anchor = "stretch", children = {
    { name = "Plain", size = { 200, 100 }, Outline = {}, XText = { text = "a b", color = "#ff0000" } },
    text("Fixed", 100, { isStatic = true, languageId = 7, notlinkIdCallEvent = true }),
    text("First", 200, { m_MaterialEffectName = "gold", m_OutlineColor = "#ff0000", m_FaceXYOutlineZ = { 0, 0, 0.8, 0 } }),
    text("Second", 300, { m_MaterialEffectName = "gold", m_OutlineColor = "#0000ff", m_FaceXYOutlineZ = { 0, 0, 0.8, 0 } }),
    text("Outlined", 400, { m_IsOutlineGray = true, color = "#ff0000" }),
    text("Sprite", 500, { text = "<sprite=0>", spriteAsset = "dots.sprites", m_UseSpriteGradient = true }),
  } },
}

-- Before there are shaders, a look leaves a graphic alone.
local early = E.SceneObject("early"):AddComponent(E.Image)
early.material = E.Material(E.Shader.Find("Canvas/Default"))
local own = early.material
early:SetGray(true, 0) early:SetDim(true) early:SetDissolve(true)
assert(early.material == own)

screen.install(content)
local root = screen.open("texts.tpl")
local function rich(name) return screen.find(root, name, XGUI.XRichText) end

do -- A plain text keeps its words together, and comes to rest.
  local plain = screen.find(root, "Plain", XGUI.XText)
  assert(plain.text == "a\u{a0}b")
  plain.text = "c d"
  assert(plain.text == "c\u{a0}d")
  local outline = plain.OutLine.effectColor
  plain:SetGray(true) plain:SetGray(true)
  assert(plain.color == XGUI.XText.grayColor and plain.OutLine.effectColor == XGUI.XText.grayOutlineColor)
  plain:SetGray(false)
  assert(plain.color == Color.red and plain.OutLine.effectColor == outline)
end

do
  local fixed, heard = rich("Fixed"), screen.recorder()
  assert(fixed.text == "⊙")
  fixed.OnHrefClick:Add(heard:as("link"))
  screen.tap(fixed)
  assert(heard:take() == "link-1")
  fixed:AppendText("ab") fixed:AppendText("cd")
  assert(fixed.text == "abcd")
  fixed.text = ""
  fixed:AppendText("x")
  fixed.ucolor = 0xFF00FF00
  fixed:SetGray(true) fixed:SetGray(true) fixed:SetGray(false)
  assert(fixed.text == "x" and fixed.color == Color.green)

  -- Counting stops a typewriter.
  fixed:TweenText("a long story", 10)
  fixed:TweenFloatText(9.9, -9.9, 0.2, heard:as("counted"))
  Test.seconds(0.4)
  assert(fixed.text == "-9" and heard:take() == "counted")
end

-- The first text to name an effect sets it for all.
assert(screen.count(rich("Second"), Color.red) > 20 and screen.count(rich("Second"), Color.blue) == 0)

for _, gray in ipairs { true, false } do
  rich("Outlined"):SetGray(gray)
  assert((screen.count(rich("Outlined"), Color.red) == 0) == gray)
end

local upper, lower = screen.color(rich("Sprite"), -70, 30), screen.color(rich("Sprite"), -70, -20)
assert(upper.r > upper.g and lower.g > lower.r)
rich("Sprite"):SetGray(true)
upper = screen.color(rich("Sprite"), -70, 30)
Test.near(upper.r, upper.g, 0.02)

root.transform:SetColor("no colour", true)
assert(Test.logged("html值无法转化为颜色值 ：no colour") == 1)
root.transform:SetColor("#0000ff", true)
assert(rich("First").color == Color.blue)
