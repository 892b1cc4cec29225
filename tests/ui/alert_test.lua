local screen = require "screen"
local E = Host.Engine
local Time = E.Time
screen.install { ["gui/dot.png"] = screen.picture(16, E.Color.white) }

-- Toast rows 40 high, starting at y 0 and pausing at y 200.
local made, last = 0, nil
local function open(settings)
  if last then E.Object.Destroy(last) end
  made = made + 1
  local name = "alert" .. made .. ".tpl"
  if settings.bare then
    settings.bare = nil
  else
    settings.m_Template = "Row"
    settings.m_StartPosition = "Start"
  end
  settings.m_PausePosition = settings.m_PausePosition or "Pause"
  last = E.SceneObject.Instantiate(Test.content { [name] = { children = {
    { name = "Alert", size = { 700, 600 }, XAlert = settings, children = {
      { name = "Start", size = 10 }, { name = "Pause", size = 10, position = { 0, settings.pauseAt or 200 } },
      { name = "Row", size = { 640, 40 }, children = { { name = "layout", size = { 640, 40 }, children = {
        { name = "Image_icon", size = 32, XImage = {} },
        { name = "Text_content", size = { 600, 40 }, XRichText = { fontSize = 20 }, LayoutElement = {} } } } } } } },
  } } }:Load(name), screen.layer)
  Test.frames(1)
  return last.transform:Find("Alert"):GetComponent(Host.XAlert)
end

local function rows(alert)
  local all = {}
  for i = 0, alert.m_RendererQueue.Count - 1 do all[#all + 1] = alert.m_RendererQueue[i] end
  return all
end

do -- Each row enters once the one before has risen its height and the gap; rows never come closer than the gap.
  local alert = open { m_FadeDelay = 5 }
  for _, text in ipairs { "一", "two", "三" } do alert:AddContent(text, "") end
  local entered = {}
  for _ = 1, 120 do
    local before = rows(alert)
    local newest = #before > 0 and before[#before].transform.localPosition.y
    Test.frames(1)
    local now = rows(alert)
    if #now > #before and newest then entered[#entered + 1] = newest end
    for i = 1, #now - 1 do
      local gap = (now[i].transform.localPosition.y - 20) - (now[i + 1].transform.localPosition.y + 20)
      assert(gap >= 2 - 1e-3, "rows " .. i .. " and " .. (i + 1) .. " are " .. gap .. " apart")
    end
  end
  local step = 200 * Time.deltaTime
  assert(#entered == 2 and entered[1] > 42 and entered[1] - step <= 42 and entered[2] > 42, table.concat(entered, " ") .. " step " .. step)
  assert(alert.m_RendererQueue[0].transform.localPosition.y >= 200)
end

do -- At the pause a row waits m_FadeDelay, then fades by m_FadeSpeed; a crowded stack fades at once, five times as fast.
  for _, case in ipairs {
    { count = 6, wait = 1, rate = 2 },
    { count = 0, wait = 0, rate = 10 },
  } do
    local alert = open { m_AddSpeedCount = case.count, m_MoveSpeed = 5000, m_FadeShowSpeed = 1000 }
    alert:AddContent("fade", "")
    Test.wait(function() return alert.m_RendererQueue.Count == 1 and alert.m_RendererQueue[0].ptime > 0 end)
    local row = alert.m_RendererQueue[0]
    local paused = row.ptime
    if case.wait > 0 then
      Test.seconds(case.wait - 0.1)
      assert(row.canvasGroup.alpha == 1, "faded during its wait")
    end
    Test.seconds(case.wait > 0 and 0.12 or 0.02)
    local a0, t0 = row.canvasGroup.alpha, Time.realTime
    Test.seconds(0.03)
    local rate = (a0 - row.canvasGroup.alpha) / (Time.realTime - t0)
    assert(math.abs(rate - case.rate) < 0.3, case.count .. ": fades by " .. rate)
    Test.wait(function() return alert.m_Cache.Count == 1 end)
    assert(alert.m_RendererQueue.Count == 0 and row.transform.localPosition == E.Vector3(-9999, -9999, 0))
    assert(row.canvasGroup.alpha == 1 and row.stime == 0 and row.rendererData == nil and paused > 0)
  end
end

do -- A row that does not fade goes 10 s after it paused; it is used again for the next message.
  local alert = open { m_FadeSpeed = 0, m_MoveSpeed = 5000 }
  alert:AddContent("stays", "")
  Test.wait(function() return alert.m_RendererQueue.Count == 1 and alert.m_RendererQueue[0].ptime > 0 end)
  local row, paused = alert.m_RendererQueue[0], alert.m_RendererQueue[0].ptime
  Test.seconds(9.9)
  assert(alert.m_Cache.Count == 0)
  Test.seconds(0.2)
  assert(alert.m_Cache.Count == 1 and Time.realTime - paused > 10)
  alert:AddContent("again", "")
  Test.frames(1)
  assert(alert.m_RendererQueue[0] == row and alert.m_Cache.Count == 0)
end

do -- Wide texts wrap at 600; an icon shows only with a sprite name.
  local alert = open { m_FadeDelay = 30 }
  alert:AddContent(("宽"):rep(40), "dot.png")
  Test.frames(1)
  alert.m_Space = -1000
  alert:AddContent("narrow", "")
  Test.frames(1)
  local wide, narrow = table.unpack(rows(alert))
  assert(wide.content.preferredWidth >= 600 and wide.contentLayout.preferredWidth == 600)
  assert(narrow.content.preferredWidth < 600 and narrow.contentLayout.preferredWidth == -1)
  assert(wide.icon.sceneObject.activeSelf and wide.icon.spriteAssetName == "dot.png")
  assert(not narrow.icon.sceneObject.activeSelf and wide.rendererData.content == ("宽"):rep(40))
  assert(wide.size == E.Vector2(640, 40))
  alert:TempSetProperty(0.5)
  assert(alert.m_FadeDelay == 0.5)

  -- Its end fires no onDestroy.
  local fired = false
  alert.onDestroy:Add(function() fired = true end)
  alert:OnDestroy()
  assert(not fired)
end

do -- Without its template or markers it is logged once, and the messages wait.
  local alert = open { bare = true }
  alert:AddContent("lost", "")
  Test.frames(3)
  assert(Test.logged('XAlert "Alert" lacks its template or one of its markers') == 1)
  assert(alert.m_WaitRendererQueue.Count == 1)
end
