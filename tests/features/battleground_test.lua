local E, XGUI = Host.Engine, Host.XGUI
local V3, V2 = E.Vector3, E.Vector2
local Orient = Host.BattleTormeldManager.ShakeOrient
Test.resize(400, 400)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

-- A list of `count` drifting items of 100 x 100 that know their list.
local made = 0
local function drifters(count, settings)
  made = made + 1
  local item = { name = "Item", size = { 100, 100 }, BattlegroundItemRenderer = settings }
  local name = "drift" .. made
  local screen = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, children = {
    { name = "List", size = { 400, 400 }, XListView = { template = "Item" },
      children = { { name = "Content", size = 0 }, item } },
  } } }:Load(name))
  local list = screen.transform:Find("List"):GetComponent(XGUI.XListView)
  list.onUpdateRenderer:Add(function(shown)
    shown.sceneObject:GetComponent(Host.BattlegroundItemRenderer):SetListView(list)
  end)
  list.dataCount = count
  Test.frames(1)
  local items = {}
  for index, shown in pairs(list.listItems) do
    items[index + 1] = shown.sceneObject:GetComponent(Host.BattlegroundItemRenderer)
  end
  return items, screen
end

local wide = { isCollision = true, minPosX = -1000, maxPosX = 1000, minPosY = -1000, maxPosY = 1000 }

case("two overlapping items: the one that plays steps back by the overlap and turns away", function()
  local items = drifters(2, wide)
  local mover, other = items[1], items[2]
  assert(mover.radius == 100, "the radius is the rectangle's width")
  mover.isPlay, mover.speed, mover.Dir = true, 0, V2(1, 0)
  other.isPlay, other.speed, other.isCollision = false, 0, true
  mover.transform.localPosition, other.transform.localPosition = V3(0, 0, 0), V3(80, 0, 0)
  Test.frames(1)
  Test.near(mover.transform.localPosition, V3(-20, 0, 0))
  Test.near(V3(mover.Dir.x, mover.Dir.y, 0), V3(-1, 0, 0))
  Test.near(other.transform.localPosition, V3(80, 0, 0))
end)

case("a drifter moves speed units a frame and bounces off one edge a frame", function()
  local items = drifters(1, { minPosX = -100, maxPosX = 100, minPosY = -100, maxPosY = 100 })
  local item = items[1]
  item.isPlay, item.speed, item.Dir = true, 3, V2(1, 0)
  item.transform.localPosition = V3(0, 0, 0)
  Test.frames(2)
  Test.near(item.transform.localPosition, V3(6, 0, 0))
  item.Dir, item.speed = V2(0.6, 0.8), 1
  item.transform.localPosition = V3(150, 150, 0)
  Test.frames(1)
  Test.near(item.transform.localPosition, V3(100, 150.8, 0))
  assert(item.Dir.x < 0 and item.Dir.y > 0, "the x edge bounces first")
  Test.frames(1)
  Test.near(item.transform.localPosition, V3(99.4, 100, 0))
  assert(item.Dir.y < 0, "the y edge follows a frame later")
end)

case("a static item neither drifts nor collides", function()
  local items = drifters(2, wide)
  local still = items[1]
  still.isStatic, still.isPlay, still.speed = true, true, 5
  still.transform.localPosition, items[2].transform.localPosition = V3(0, 0, 0), V3(10, 0, 0)
  Test.frames(3)
  Test.near(still.transform.localPosition, V3(0, 0, 0))
end)

local function shaker(position)
  local shake = E.SceneObject("shaken"):AddComponent(Host.BattleTormeldManager)
  shake.transform.localPosition = position or V3.zero
  return shake
end

case("a vertical shake follows the dying wave", function()
  local shake = shaker(V3(1, 2, 3))
  shake:ShakeScreen(Orient.vertical, 2, 8, 5, 1, 0, false, nil)
  shake.isSimulate, shake.mCurTime = true, 2
  shake:ShakeCameraByDir()
  Test.near(shake.transform.localPosition, V3(1, 2 + 4, 3))
  shake.mCurTime = 6
  shake:ShakeCameraByDir()
  Test.near(shake.transform.localPosition, V3(1, 2 - 2, 3))
end)

case("a shake of time 0 lasts 0.1 s, ends at the origin and calls back once", function()
  local shake, ends = shaker(V3(4, 5, 6)), 0
  shake:ShakeScreen(Orient.horizontal, 2, 0, 5, 1, 0, false, function() ends = ends + 1 end)
  Test.near(shake.mShakeTime, 0.1)
  shake:ShakeScreen(Orient.vertical, 2, 5, 5, 1, 0, false, function() ends = ends + 100 end)
  Test.seconds(0.3)
  assert(ends == 1 and not shake.mIsShake, "ends: " .. ends)
  Test.near(shake.transform.localPosition, V3.zero)
end)

case("without mbRest each shaker ends at its own rest position, and may start the next from its callback", function()
  local first, second, ends = shaker(V3(1, 2, 3)), shaker(V3(9, 9, 9)), 0
  first.mbRest, second.mbRest = false, false
  first:ShakeScreen(Orient.vertical, 3, 0.2, 2, 1, 0, false, function()
    ends = ends + 1
    first:ShakeScreen(Orient.forward, 3, 0.2, 2, 1, 0, false, function() ends = ends + 10 end)
  end)
  second:ShakeScreen(Orient.forward, 3, 0.4, 2, 1, 0, false, nil)
  Test.seconds(0.3)
  assert(ends == 1 and first.mIsShake, "the callback did not start the next shake")
  Test.seconds(0.5)
  assert(ends == 11)
  Test.near(first.transform.localPosition, V3(1, 2, 3))
  Test.near(second.transform.localPosition, V3(9, 9, 9))
end)

case("a shaken transform that goes away refuses the next shake, and ends the running one", function()
  local shake, ends = shaker(V3(0, 0, 0)), 0
  local other = E.SceneObject("list node")
  other.transform.localPosition = V3(7, 7, 7)
  shake.listViewTrans = other.transform
  shake:ShakeScreen(Orient.vertical, 2, 5, 5, 1, 0, false, function() ends = ends + 1 end)
  Test.frames(2)
  E.Object.DestroyImmediate(other)
  Test.frames(1)
  assert(ends == 1 and not shake.mIsShake, "the shake of a transform that went away did not end")
  Test.near(shake.transform.localPosition, V3.zero)
  Host.BattleTormeldManager.tmpVector3 = V3(1, 2, 3)
  shake:ShakeScreen(Orient.vertical, 2, 5, 5, 1, 0, false, function() ends = ends + 10 end)
  assert(not shake.mIsShake, "a shake of a transform that is gone started")
  Test.near(Host.BattleTormeldManager.tmpVector3, V3(1, 2, 3))
  Test.near(shake.transform.localPosition, V3.zero)
  Test.seconds(0.3)
  assert(ends == 1)
end)
