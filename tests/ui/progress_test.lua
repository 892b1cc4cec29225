local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color, Vector3 = E.Color, E.Vector3
local Size = XGUI.XProgressSize
-- PROGRESS_SCREENSHOTS names a folder for pictures of the bars.
local function shoot(name)
  local folder = os.getenv("PROGRESS_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

local function bar(name, y, fields)
  local children = { { name = "Bar", size = { 200, 20 }, Image = { sprite = "white.png", color = "#00ff00" } } }
  if fields.progress_img_up then
    children[#children + 1] = { name = "Up", size = { 200, 20 }, Image = { sprite = "white.png", color = "#0000ff" } }
  end
  children[#children + 1] = { name = "Label", size = { 200, 20 }, position = { 0, 22 }, XRichText = { text = "", fontSize = 16 } }
  return { name = name, size = { 200, 20 }, position = { 0, y }, XProgressSize = fields, children = children }
end

screen.install {
  ["gui/white.png"] = screen.picture(16, Color.white),
  ["gui/caps.png"] = screen.picture(8, Color.red, Color.green, Color.blue),
  ["gui/caps.png.settings"] = { border = { 8, 0, 8, 0 } },
  ["gui/progress.tpl"] = { anchor = "stretch", children = {
    bar("Queued", 200, { progress_img = "Bar", label = "Label" }),
    bar("Covered", 150, { progress_img = "Bar", label = "Label", m_playType = "COVER" }),
    bar("Levels", 100, { progress_img = "Bar", progress_img_up = "Up", useBuildUp = true, label = "Label" }),
    { name = "Plain", size = { 100, 20 }, position = { 0, 0 }, XProgress = { maxValue = 100, minValue = 0,
      style = 1, m_MaskRect = "Mask", label = "Label", processImg = "Fill", EaseType = 1 }, children = {
      { name = "Mask", size = { 100, 20 }, Image = { sprite = "white.png" } },
      { name = "Fill", size = { 100, 20 }, Image = { sprite = "white.png", type = "Filled" } },
      { name = "Label", size = { 100, 20 }, XRichText = { text = "", fontSize = 16 } } } },
    { name = "Glowing", size = { 100, 20 }, position = { 0, -50 }, XProgressEffect = { maxValue = 0,
      content = ".", effect = "Glow" }, children = { { name = "Glow", size = { 4, 20 }, Image = {} } } },
    { name = "Caps", size = { 100, 24 }, position = { 0, -100 }, XProgressImage = { type = "Sliced", autoSetNativeSize = false,
      spriteAssetName = "caps.png", spriteAssets = { "white.png" } } },
  } },
}
local root = screen.open("progress.tpl")
local function find(path, class) return screen.find(root, path, class) end
local function width(path) return root.transform:Find(path).sizeDelta.x end
local function label(path) return find(path .. "/Label", XGUI.XRichText).text end

local function listen(widget, heard, plain)
  local queued = not plain
  widget.onProgress = function() heard.steps[#heard.steps + 1] = queued and widget.curVal or widget:getValue() end
  widget.onProgressEnd = function() heard.ends = heard.ends + 1 end
  if queued then widget.onProgressDone = function() heard.done = heard.done + 1 end end
end
local function recorder() return { steps = {}, ends = 0, done = 0 } end
local function whole(steps)
  for _, value in ipairs(steps) do assert(value == math.floor(value), "a step of " .. value) end
end

do -- A queued bar runs through three levels, wrapping to empty at each full bar.
  local queued, heard = find("Queued", Size), recorder()
  listen(queued, heard)
  assert(label("Queued") == "0/100" and width("Queued/Bar") == 0)
  queued:SetValue(100, 100, 0.5, true)
  queued:SetValue(120, 120, 0.5, true)
  queued:SetValue(30, 150, 0.5, false)
  Test.seconds(0.45)
  assert(heard.ends == 0 and queued.curVal > 50 and queued.curVal < 100, "first level under way")
  shoot("progress_level1")
  Test.seconds(0.3)
  assert(heard.ends == 1 and queued.curVal < 120, "second level under way")
  Test.wait(function() return heard.done == 1 end, 5)
  assert(heard.ends == 2, "one end for each level that another follows")
  whole(heard.steps)
  assert(queued.curVal == 30 and queued.maxVal == 150 and label("Queued") == "30/150")
  Test.near(width("Queued/Bar"), 40)
  Test.near(screen.color(root.transform:Find("Queued/Bar"), 10, -10), Color.green)
  shoot("progress_level3")
end

do -- Equal requests, duplicates in the queue and a zero duration.
  local queued, heard = find("Queued", Size), recorder()
  listen(queued, heard)
  queued:SetValue(30, 150, 1, false)
  Test.frames(2)
  assert(#heard.steps == 0, "a request equal to the last is ignored")
  queued:SetValue(60, 150, 1, false)
  queued:SetValue(90, 150, 1, false)
  queued:SetValue(60, 150, 1, false)
  assert(#queued.waitList == 2, "a request equal to one in the queue is skipped")
  queued:SetValue(75, 150, 0, false)
  assert(#queued.waitList == 0 and queued.curVal == 75 and label("Queued") == "75/150")
  Test.seconds(0.5)
  assert(queued.curVal == 75 and heard.done == 0)
  queued:SetValue(150, 150, 0, false)
  assert(label("Queued") == "MAX")
  queued.labStr = "{0} of {1}"
  queued:DrawUI()
  assert(label("Queued") == "150 of 150")
  queued.labStr = ""
  queued.labeStyle = Size.LabeStyle.Normal
  queued:SetValue(30, 120, 0, false)
  assert(label("Queued") == "25.0%")
  queued:SetValue(5, 0, 0, false)
  assert(queued.curVal == 0 and width("Queued/Bar") == 0 and label("Queued") == "0.0%", "an empty range is empty")
end

do -- Cover stops the running change where it stands; none and overflow show at once.
  local covered, heard = find("Covered", Size), recorder()
  listen(covered, heard)
  covered:SetValue(100, 100, 1, false)
  Test.seconds(0.5)
  local halfway = covered.curVal
  assert(halfway > 30 and halfway < 70)
  covered:SetValue(20, 100, 1, false)
  Test.frames(2)
  assert(covered.curVal <= halfway and covered.curVal > 20, "from where it stood")
  Test.wait(function() return heard.done == 1 end, 3)
  assert(covered.curVal == 20)
  for _, type in ipairs { Size.PlayType.NONE, Size.PlayType.OVERFLOW } do
    covered.m_playType = type
    covered:SetValue(type * 10, 100, 1, false)
    assert(covered.curVal == type * 10 and #covered.waitList == 0)
  end
end

do -- A level-up fills the build-up layer, wraps and fills again; without a second phase it stops.
  local levels, heard = find("Levels", Size), recorder()
  listen(levels, heard)
  levels:SetBuildUpValue(100, 100, 50, 200, 0.3, 0.3)
  Test.seconds(0.2)
  assert(width("Levels/Up") > 0 and width("Levels/Bar") == 0)
  Test.wait(function() return heard.done == 1 end, 3)
  assert(heard.ends == 1 and levels.curVal == 50 and width("Levels/Up") == 0)
  Test.near(width("Levels/Bar"), 50)
  levels:SetBuildUpValue(40, 100, 0, 0, 0.2, 0)
  Test.wait(function() return heard.done == 2 end, 3)
  Test.near(width("Levels/Bar"), 80)
  assert(label("Levels") == "40/100" and heard.ends == 2)
end

do -- A plain bar: clamping, mask, fill and label.
  local plain = find("Plain", XGUI.XProgress)
  local mask = root.transform:Find("Plain/Mask")
  plain:setValue(-5)
  assert(plain:getValue() == 0 and not mask.sceneObject.activeSelf and label("Plain") == "0/100")
  plain:setValue(35)
  assert(mask.sizeDelta.x == 35 and mask.sceneObject.activeSelf and label("Plain") == "35/100")
  Test.near(find("Plain/Fill", E.Image).fillAmount, 0.35)
  plain.style = 0
  plain:setValue(135)
  assert(plain:getValue() == 100 and label("Plain") == "100.00%", label("Plain"))
  plain.style = 1
  plain:setValue(0)
end

do -- Runs queue one after another in whole steps; a run that can never end does not block the queue.
  local plain, heard = find("Plain", XGUI.XProgress), recorder()
  listen(plain, heard, true)
  plain:runProgress2(30.5, 0.2)
  plain:runProgress2(60, 0.2)
  plain:runProgress2(90, 0.2)
  Test.wait(function() return heard.ends == 3 end, 3)
  whole(heard.steps)
  assert(plain:getValue() == 90)
  plain:StopAnim()
  plain:runProgress(95, 10)
  plain:StopAnim()
  plain:runProgress2(40, 0.1)
  Test.wait(function() return heard.ends == 4 end, 1)
  assert(plain:getValue() == 40)
end

do -- Frame by frame up to a share.
  local plain, heard = find("Plain", XGUI.XProgress), recorder()
  plain:setValue(0)
  listen(plain, heard, true)
  plain:startProgress(80, 1)
  Test.frames(79)
  assert(#heard.steps == 79 and heard.ends == 0)
  Test.frames(3)
  assert(heard.ends == 1 and plain:getValue() == 80 and #heard.steps == 79)
  plain.minValue, plain.maxValue = 50, 50
  plain:startProgress(60, 1)
  assert(plain:getPercentage() == 0, "an empty range has a share of 0")
  Test.frames(1)
end

do -- The highlight follows the value; a maximum of 0 becomes 1.
  local glowing = find("Glowing", XGUI.XProgressEffect)
  glowing:setValue(0)
  assert(glowing.maxValue == 1 and not glowing.effect.sceneObject.activeSelf)
  glowing:setValue(0.5)
  assert(glowing.effect.anchoredPosition.x == 50 and glowing.effect.sceneObject.activeSelf)
end

do -- A sliced bar keeps its caps whole, halving them when it is narrower than both.
  local caps = find("Caps", XGUI.XProgressImage)
  Test.wait(function() return caps.sprite end)
  local function xs()
    Test.frames(1)
    local mesh, result = caps.mesh, {}
    for quad = 0, mesh.vertexCount // 4 - 1 do result[#result + 1] = mesh:GetVertex(quad * 4 + 2).position.x + 50 end
    return result
  end
  caps.fillAmount = 1
  local full = xs()
  assert(#full == 3 and full[1] == 8 and full[2] == 92 and full[3] == 100, table.concat(full, " "))
  caps.fillAmount = 0.1
  local narrow = xs()
  assert(narrow[1] == 5 and narrow[2] == 5 and narrow[3] == 10, table.concat(narrow, " "))
  caps.fillAmount = 0.6
  shoot("progress_caps")
  caps.spriteAssetName = "white.png"
  assert(caps.sprite.name == "white" and caps.spriteAssetName == "white.png")
  caps.spriteAssetName = "caps.png"
  assert(caps.spriteAssetName == "caps.png")
  Test.wait(function() return caps.sprite and caps.sprite.name == "caps" end)
end
