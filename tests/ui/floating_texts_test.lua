local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI

local function text(name, fields)
  return { name = name, size = { 200, 30 }, XRichText = { text = "", fontSize = 20 }, children = fields }
end
screen.install {
  ["gui/floating.tpl"] = { anchor = "stretch", children = {
    { name = "Gains", position = { 0, 300 }, size = { 200, 200 },
      XFloatTexts = { template = "Template", startPos = { 0, 10 }, speed = 20 }, children = { text("Template") } },
    { name = "Comments", position = { 0, 0 }, size = { 300, 100 }, XDanMu = { textTemplate = "Template" },
      children = { text("Template") } },
    { name = "Fonts", position = { 0, -300 }, size = { 300, 200 }, FontTest = { outlineTrans = "Outline",
      shadowTrans = "Underlay", mixrans = "Mixed", template1 = "New", template2 = "Old", template3 = "Plain" },
      children = { { name = "Outline" }, { name = "Underlay" }, { name = "Mixed" }, text("New"), text("Old"),
        { name = "Plain", size = { 200, 30 }, XText = { text = "plain" } } } },
  } },
}
local root = screen.open("floating.tpl")
local function find(path, class) return screen.find(root, path, class) end

-- The items of the floating texts with a text, as text → anchored position and alpha.
local function items(widget)
  local found, node = {}, widget.transform
  for i = 0, node.childCount - 1 do
    local child = node:GetChild(i)
    local label = child:GetComponent(XGUI.XRichText)
    if child.name ~= "Template" and label then
      found[label.text] = { y = child.anchoredPosition.y, alpha = child:GetComponent(E.CanvasGroup).alpha }
    end
  end
  return found
end

do -- Queued texts leave one at a time, rise, fade after the delay and wait far away.
  local gains = find("Gains", XGUI.XFloatTexts)
  gains:Show("+1") gains:Show("+2") gains:Show("")
  Test.frames(1)
  assert(items(gains)["+1"] and not items(gains)["+2"])
  Test.seconds(0.15)
  assert(not items(gains)["+2"], "no earlier than the interval")
  Test.seconds(0.1)
  assert(items(gains)["+2"])
  local first = items(gains)["+1"]
  assert(first.y > 10 and first.alpha < 1)
  Test.seconds(0.9)
  assert(items(gains)["+1"].y > 10 + 20 * 0.9, "it rose at its speed")
  Test.seconds(0.2)
  assert(items(gains)["+1"].y == 10000 and items(gains)["+1"].alpha <= 0, "faded about 1.1 s after it showed")
  gains.direction = XGUI.XFloatTexts.FloatDir.DOWN
  gains:Show("+3")
  Test.seconds(0.5)
  local sinking = items(gains)["+3"]
  assert(sinking and sinking.y < 10 and sinking.y > 10 - 20 * 0.5 - 1, "a free item is reused, and sinks")
  gains:Show("+4")
  gains:Clear()
  Test.seconds(0.5)
  assert(not items(gains)["+4"])
end

local function record(fields)
  local made = Host.DanMuParam()
  for key, value in pairs(fields) do made[key] = value end
  return made
end

do -- Comments cycle through their list, each on its own path; after the first run without delay.
  local comments = find("Comments", Host.XDanMu)
  local list = {
    record { content = "zero", sourceX = 0, targetX = -100, duration = 1, delay = 0.5 },
    record { content = "one", sourceX = 0, targetX = -100, duration = 0.5, delay = 0 },
    record { content = "two", sourceX = 0, targetX = -500, duration = 2, delay = 0 },
  }
  comments:SetParam(list, 2)
  comments:Play()
  assert(list[2].text and list[3].text and not list[1].text, "records 1 and 2 start")
  assert(comments.mTasks.Count == 2)
  comments:Play()
  assert(comments.mTasks.Count == 2, "a second play while the cursor is at the limit starts nothing")
  Test.seconds(0.6)
  assert(list[1].text and list[1].delay == 0, "record 0 follows record 1 without delay")
  -- Record 0 moves from 0 to its target less its width of 200 in one second.
  Test.near(list[1].text.transform.localPosition.x, -300 * 0.1, 15)
  Test.seconds(1.3)
  -- Record 2 heads for -500 less its width: 1.9 of its 2 s along.
  local two = list[3].text
  Test.near(two.transform.localPosition.x, -700 * 1.9 / 2, 15)
  comments:Cancel()
  assert(comments.mTasks.Count == 0 and comments.mTaskCnt == 0)
  local moved = two.transform.localPosition.x
  Test.seconds(1)
  assert(two.transform.localPosition.x == moved and two.text == "")
end

do -- One record that runs again while it runs keeps a text for each run; cancel pools each once.
  local comments = find("Comments", Host.XDanMu)
  local only = record { content = "solo", sourceX = 0, targetX = -100, duration = 0.2, delay = 0 }
  comments:SetParam({ only }, 3)
  comments:Play()
  Test.seconds(0.3)
  assert(comments.mTasks.Count == 1, "it starts again at once")
  comments:Cancel()
  comments:SetParam({ record { content = "a", duration = 5 }, record { content = "b", duration = 5 },
    record { content = "c", duration = 5 } }, 3)
  -- The texts that show a comment.
  local function distinct()
    local count, node = 0, comments.transform
    for i = 0, node.childCount - 1 do
      local text = node:GetChild(i):GetComponent(XGUI.XRichText)
      if text and text.text ~= "" then count = count + 1 end
    end
    return count
  end
  comments:Play()
  comments:Play()
  assert(comments.mTasks.Count == 6 and distinct() == 6, "each run of a record has a text of its own")
  local made = comments.transform.childCount
  comments:Cancel()
  comments:Play()
  comments:Play()
  assert(distinct() == 6 and comments.transform.childCount == made, "cancel gave each text back once")
  comments:Cancel()
end

do -- A list emptied while comments run ends them as they finish.
  local comments = find("Comments", Host.XDanMu)
  comments:SetParam({ record { content = "x", duration = 0.2 }, record { content = "y", duration = 0.2 } }, 2)
  comments:Play()
  assert(comments.mTasks.Count == 2)
  comments:SetParam({}, 2)
  Test.seconds(0.4)
  assert(comments.mTasks.Count == 0, "the runs ended without a next comment")
end

do -- Font samples stack downwards per column; clearing a column starts it again at the top.
  local fonts = find("Fonts", Host.FontTest)
  local material = E.Material(E.Shader.Find("Canvas/DistanceField"))
  for _, name in ipairs { "outline1", "outline2", "shadow1", "shadow2", "mix1", "mix2" } do fonts[name] = material end
  local outline = root.transform:Find("Fonts/Outline")
  local function rows(column)
    local ys = {}
    for i = 0, column.childCount - 1 do ys[#ys + 1] = ("%g"):format(column:GetChild(i).anchoredPosition.y + 0) end
    return table.concat(ys, " ")
  end
  fonts:AddOutline(true) fonts:AddOutline(false)
  fonts:AddDefault1()
  assert(rows(outline) == "0 -20 -40", rows(outline))
  local newer = outline:GetChild(0):GetComponent(XGUI.XRichText).fontMaterial
  assert(newer:IsKeywordEnabled("OUTLINE_ON") and newer:GetFloat("_OutlineWidthEX") == 1 and newer ~= material)
  assert(outline:GetChild(2):GetComponent(E.Outline))
  fonts:Clear1()
  Test.frames(1)
  fonts:AddOutline(true)
  assert(rows(outline) == "0")
  fonts:AddShadow(true) fonts:AddMix(false) fonts:AddDefault3()
  local underlay = root.transform:Find("Fonts/Underlay"):GetChild(0):GetComponent(XGUI.XRichText).fontMaterial
  local direction = underlay:GetFloat("_UnderlayDirection")
  assert(underlay:IsKeywordEnabled("UNDERLAY_ON") and direction >= 0 and direction < 320 and direction % 1 == 0)
  assert(rows(root.transform:Find("Fonts/Mixed")) == "0 -20")
end
