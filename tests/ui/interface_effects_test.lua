-- Effects over the items of a scrolling list: placed, followed, flown between, ended and reused.
local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local V3 = E.Vector3
local heard = screen.recorder()

local function case(name, body)
  local ok, failure = pcall(body)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
-- EFFECT_SCREENSHOTS names a folder for pictures of the effects.
local function shoot(name)
  local folder = os.getenv("EFFECT_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

screen.install {
  ["fx/spark.tpl"] = { size = 40, Image = { color = "#ffff00" } },
  ["fx/ring.tpl"] = { size = 60, Image = { color = "#ff00ff" } },
  ["fx/dot.tpl"] = { size = 20, Image = { color = "#00ffff" } },
}
local root = E.SceneObject.Instantiate(Test.content { ["effects2d.tpl"] = { anchor = "stretch", children = {
  { name = "List", size = { 300, 460 }, RectMask = {}, XScrollRect = { content = "Content", horizontal = false },
    XListView = { template = "Item" },
    children = { { name = "Content", size = 0 }, { name = "Item", size = { 300, 100 }, Image = { color = "#3050a0" } } } },
} } }:Load("effects2d"), screen.layer)
Test.frames(1)
local listObject = root.transform:Find("List")
local list = listObject:GetComponent(XGUI.XListView)
-- Items take turns of colour by data index, so a picture tells them apart.
local shades = { E.Color(0.19, 0.31, 0.63), E.Color(0.63, 0.25, 0.19), E.Color(0.19, 0.56, 0.31), E.Color(0.56, 0.44, 0.13) }
list.onUpdateRenderer:Add(function(item) item.transform:GetComponent(E.Image).color = shades[item.index % #shades + 1] end)
list.dataCount = 20
local manager = listObject.sceneObject:AddComponent(Host.Effect2DManager)
manager.listView = list
manager.listViewContent = list.content
Test.frames(2)
manager.onEffectCreate:Add(heard:as("create"))
manager.onEffectFinish:Add(heard:as("finish"))

-- Where an item stands in the layer of running effects, which lies beside the scrolling content.
local function itemAt(index)
  return manager.m_effectsActive:InverseTransformPoint(list:GetItemRenderer(index).transform.position)
end
local function near(a, b) return (a - b).magnitude < 0.01 end

case("the layers stand beside the list's content and fill its parent", function()
  local layer = manager.m_effectManagerRoot
  assert(layer.name == "Effect2DManager" and layer.parent == list.content.parent)
  assert(manager.m_effectsActive.parent == layer and manager.m_effectsCache.parent == layer)
  assert(layer.anchorMin == E.Vector2(0, 0) and layer.anchorMax == E.Vector2(1, 1))
  local function layers()
    local parent, count = list.content.parent, 0
    for i = 0, parent.childCount - 1 do
      if parent:GetChild(i).name == "Effect2DManager" then count = count + 1 end
    end
    return count
  end
  manager:Initialize()
  assert(layers() == 1, "a second Initialize builds nothing")
end)

case("an effect sits on its item, is created once loaded, and ends after its lifetime", function()
  local fx = manager:PlayEffect("spark.tpl", 2)
  assert(fx.effectId == 1 and fx.itemId == 2 and fx.sceneObject.name == "spark.tpl")
  assert(near(fx.rectTransform.localPosition, itemAt(2)))
  Test.wait(function() return #heard > 0 end)
  assert(heard:take() == "create1")
  local started = fx.stime
  local life = E.Time.time - started + 1
  fx.lifeTime = life
  local ended = 0
  fx.onEnd = function() ended = ended + 1 heard:as("end")() end
  Test.wait(function() return #heard > 0 end, 5)
  local lived = E.Time.time - started
  assert(lived >= life - 1e-4 and lived < life + 1.5 * E.Time.deltaTime, lived)
  local said = heard:take()
  assert(said == "end finish1" and ended == 1, said .. " " .. ended)
  assert(manager.cacheEffectList.Count == 1 and not fx.sceneObject.activeSelf)
  assert(fx.effectId == -1 and fx.lifeTime == -1 and fx.assetName == "spark.tpl")
  assert(fx.rectTransform.parent == manager.m_effectsCache)
  assert(not manager:DeleteEffect(1) and not manager:DeleteEffect(99))
end)

case("a replay of a cached asset takes the oldest and loads nothing", function()
  local a = manager:PlayEffect("spark.tpl", 0)
  local b = manager:PlayEffect("spark.tpl", 1)
  assert(a.effectId == 2 and b.effectId == 3 and a.m_templateLoader.loadSceneObject, "the cached one is reused")
  Test.wait(function() return #heard > 0 end)
  assert(heard:take() == "create3", "only the new one is created")
  manager:DeleteEffect(3)
  manager:DeleteEffect(2)
  assert(manager.cacheEffectList[0] == b and manager.cacheEffectList[1] == a)
  local again = manager:PlayEffect("spark.tpl", 4)
  assert(again == b and again.rectTransform.parent == manager.m_effectsActive and again.sceneObject.activeSelf)
  Test.frames(3)
  -- Two instances, one for each effect made; the replay added none.
  local said, refs = heard:take(), Test.references("spark.tpl")
  assert(said == "" and refs == 2, said .. " " .. tostring(refs))
  manager:DeleteEffect(again.effectId)
end)

case("a following effect keeps its offset from the item as the list moves it", function()
  local fx = manager:PlayEffect("ring.tpl", 1)
  fx.isBone = true
  fx.offset = V3(20, -10, 0)
  Test.frames(1)
  assert(near(fx.rectTransform.localPosition, itemAt(1) + fx.offset))
  -- Scrolled by half an item, the effect moves with its item rather than staying where it stood.
  local before = fx.rectTransform.localPosition
  list.content.anchoredPosition = list.content.anchoredPosition + E.Vector2(0, 50)
  Test.frames(1)
  assert(list:GetItemRenderer(1) ~= nil, "the item is still shown")
  assert(near(fx.rectTransform.localPosition, itemAt(1) + fx.offset), tostring(fx.rectTransform.localPosition))
  assert(near(fx.rectTransform.localPosition, before + V3(0, 50, 0)), tostring(fx.rectTransform.localPosition))
  list.content.anchoredPosition = list.content.anchoredPosition - E.Vector2(0, 50)
  Test.frames(1)
  manager:DeleteEffect(fx.effectId)
  heard:take()
end)

case("a bullet flies between items at its speed and ends in the step after it arrives", function()
  local fx = manager:PlayEffect("spark.tpl", 0)
  fx.isBullet = true
  local landed = 0
  fx:PlayBulletEffect(3, 100, function() landed = landed + 1 heard:as("landed")() end)
  assert(math.abs(fx.m_bulletEffectTime - 3) < 1e-4, fx.m_bulletEffectTime)
  Test.seconds(1.5)
  local halfway = (itemAt(0) + itemAt(3)) * 0.5
  assert((fx.rectTransform.localPosition - halfway).magnitude < 100 * 2 * E.Time.deltaTime)
  shoot("bullet_midflight")
  heard:take()
  local id, flown, last = fx.effectId, fx.m_startTime, nil
  while landed == 0 and flown < 4 do
    last, flown = fx.rectTransform.localPosition, fx.m_startTime
    Test.frames(1)
  end
  assert(landed == 1 and flown >= 3 - 1e-4 and flown < 3 + 1.5 * E.Time.deltaTime, flown)
  assert(near(last, itemAt(3)), "it shows on the target before it ends")
  assert(heard:take() == "landed finish" .. id)
end)

case("a bullet whose target scrolls out of view ends in that step", function()
  heard:take()
  local fx = manager:PlayEffect("spark.tpl", 1)
  fx.isBullet = true
  fx:PlayBulletEffect(4, 50, function() heard:as("landed")() end)
  local id = fx.effectId
  Test.frames(3)
  assert(fx.m_startTime > 0 and heard:take() == "")
  list:ScrollToIndex(15, 0, false, 0, 0)
  Test.frames(3)
  assert(list:GetItemRenderer(4) == nil, "the target is out of view")
  assert(heard:take() == "landed finish" .. id and fx.effectId == -1)
  list:ScrollToIndex(0, 0, false, 0, 0)
  Test.frames(3)
  local ok, failure = pcall(fx.PlayBulletEffect, fx, 2, 0, nil)
  assert(not ok and tostring(failure):find("speed"), failure)
end)

case("callbacks that delete and play effects mid-step leave the others whole", function()
  heard:take()
  local a = manager:PlayEffect("ring.tpl", 0)
  local b = manager:PlayEffect("ring.tpl", 1)
  local c = manager:PlayEffect("ring.tpl", 2)
  local bId, cId = b.effectId, c.effectId
  a.lifeTime, c.lifeTime = 0.1, 0.1
  local played
  a.onEnd = function()
    assert(manager:DeleteEffect(bId))
    played = manager:PlayEffect("spark.tpl", 3)
  end
  local ends = 0
  c.onEnd = function() ends = ends + 1 error("a broken end") end
  manager.onEffectFinish:Add(function() error("a broken listener") end)
  Test.seconds(0.3)
  -- The broken end runs once, is logged once in a line that names its effect, and still ends the
  -- effect; the broken listener is logged and the other finish listeners still hear of it.
  assert(ends == 1 and Test.logged("a broken end") == 1, Test.logged("a broken end"))
  assert(Test.logged(("the effect %d \"ring.tpl\" failed a step"):format(cId)) == 1)
  local running = manager.m_EffectMap
  assert(not running:ContainsKey(bId) and not running:ContainsKey(cId))
  assert(played and running[played.effectId] == played)
  assert(Test.logged("a broken listener") >= 1 and heard:take():find("finish" .. cId))
end)

case("an end that deletes its own effect leaves it whole for its next play", function()
  heard:take()
  local fx = manager:PlayEffect("dot.tpl", 0)
  local id = fx.effectId
  fx.lifeTime = 0.1
  fx.onEnd = function() assert(manager:DeleteEffect(id)) end
  Test.seconds(0.3)
  assert(fx.effectId == -1 and not fx.isEnd, "cached, and not marked as ended")
  assert(not heard:take():find("finish"), "a deletion is no finish")
  local again = manager:PlayEffect("dot.tpl", 0)
  assert(again == fx)
  again.lifeTime = 1
  Test.frames(3)
  assert(manager.m_EffectMap:ContainsKey(again.effectId), "the replay lives out its own lifetime")
  manager:DeleteEffect(again.effectId)
end)

case("effects that ended together are all told of, even one a listener deleted first", function()
  heard:take()
  local x, y = manager:PlayEffect("dot.tpl", 0), manager:PlayEffect("dot.tpl", 1)
  local xId, yId = x.effectId, y.effectId
  x.lifeTime, y.lifeTime = 0.1, 0.1
  manager.onEffectFinish:Add(function(id) if id == xId then manager:DeleteEffect(yId) end end)
  Test.seconds(0.3)
  local said = " " .. heard:take() .. " "
  assert(said:find(" finish" .. xId .. " ", 1, true) and said:find(" finish" .. yId .. " ", 1, true), said)
  assert(not manager.m_EffectMap:ContainsKey(xId) and not manager.m_EffectMap:ContainsKey(yId))
end)

case("a cached effect whose object was destroyed is not reused", function()
  heard:take()
  local fx = manager:PlayEffect("ring.tpl", 0)
  manager:DeleteEffect(fx.effectId)
  for i = 0, manager.cacheEffectList.Count - 1 do
    local each = manager.cacheEffectList[i]
    if each.assetName == "ring.tpl" then E.Object.Destroy(each.sceneObject) end
  end
  Test.frames(1)
  local fresh = manager:PlayEffect("ring.tpl", 0)
  assert(fresh ~= fx and fresh.sceneObject.activeSelf)
  Test.wait(function() return #heard > 0 end)
  assert(heard:take() == "create" .. fresh.effectId)
  manager:DeleteEffect(fresh.effectId)
end)

case("clearing the cache disposes what is kept", function()
  for id in pairs(manager.m_EffectMap.mList or {}) do manager:DeleteEffect(id) end
  local kept = manager.cacheEffectList.Count
  assert(kept > 0)
  local object = manager.cacheEffectList[0].sceneObject
  manager:ClearCache()
  Test.frames(1)
  assert(manager.cacheEffectList.Count == 0 and tostring(object) == "destroyed (SceneObject)")
end)

case("an authoring pose simulates the particles below to the time asked, and holds them", function()
  local top = E.SceneObject("authored")
  local sparks = E.SceneObject("sparks")
  sparks.transform:SetParent(top.transform)
  local system = sparks:AddComponent(E.ParticleSystem)
  system.playOnAwake = false
  system.rateOverTime = 20
  system:Stop()
  local ctl = top:AddComponent(Host.EditorParticleEffectCtl)
  ctl:Simulate(1)
  assert(ctl.isInit and ctl.curTime == 1)
  assert(system.isPaused and math.abs(system.time - 1) < 1e-3, system.time)
  local count = system.particleCount
  assert(count >= 18 and count <= 21, count)
  Test.frames(3)
  assert(system.particleCount == count and math.abs(system.time - 1) < 1e-3, "a pose holds")
  ctl:Simulate(0.5)
  assert(math.abs(system.time - 0.5) < 1e-3 and system.particleCount < count, "an earlier pose starts afresh")
end)
