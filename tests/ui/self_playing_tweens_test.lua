local screen = require "screen"
local E = Host.Engine
local Vector2, Vector3 = E.Vector2, E.Vector3

local function node(name, y, components, children)
  components.name, components.position, components.size, components.children = name, { 0, y }, 40, children
  return components
end
screen.install {
  ["gui/tweens.tpl"] = { anchor = "stretch", children = {
    node("Mover", 500, { XSimpleMove = { startPos = "../Start", endPos = "../End", m_ease = "Linear", isLoop = true,
      LoopType = "Restart" } }),
    { name = "Start", position = { -100, 0 }, size = 10 }, { name = "End", position = { 100, 0 }, size = 10 },
    node("Fader", 450, { XAlphaFade = { alphaTween = { 0, 1 }, loopTimes = 3 } }),
    node("Scaler", 400, { XScaleTween = {} }),
    node("Sizer", 350, { XSizeDataTween = { playAutomatically = false } }),
    node("Breather", 300, { XAlphaBreath = { alphaTween = { 0.2, 1 }, speed = 2, delay = 0.5 } }),
    node("Wave", 250, { XAutoTween = {} }, { { name = "A" }, { name = "B" }, { name = "C" } }),
    node("Flicker", 200, { XFlickerTween = {} }),
    node("Orbit", 100, { XRotationMove = { obj = "Moon", Point = "Centre", Ellipse_a = 50, Ellipse_b = 20,
      motiontype_m = "HalfEllipse" } }, { { name = "Moon" }, { name = "Centre", position = { 10, 10 } } }),
    node("Flyer", 50, { XFlyTween = { point = "Goal", origin = "Home", offsetList = { { 0, 0, 0 }, { 1, 0, 0 }, { 2, 0, 0 } } } },
      { { name = "One" }, { name = "Two" }, { name = "Three" } }),
    node("Goal", 0, {}), node("Home", -50, {}),
    node("Promote", -100, { XFightPromote = { rootGroup = "Panel", tweenText = "Panel/Count", point = "../Goal",
      startTans = "Icon", baoGuang = "Flash", border = "Border" } }, {
      { name = "Panel", CanvasGroup = {}, children = { { name = "Count", size = { 100, 30 }, XRichText = { text = "" } } } },
      { name = "Icon" }, { name = "Flash" }, { name = "Border" } }),
    node("Shaded", -150, { Image = {}, XSimpleTween = { m_GroupName = "glow", m_SpeedMove = 2 } }, {
      { name = "Child", Image = {} } }),
    node("Shaded2", -200, { Image = {}, XSimpleTween = { m_GroupName = "glow" } }),
    node("Ungrouped", -250, { Image = {}, XSimpleTween = {} }),
  } },
}
local root = screen.open("tweens.tpl")
local function find(path, class) return screen.find(root, path, class or E.RectTransform) end
local function x(path) return find(path).anchoredPosition.x end

do -- A looping move goes back and forth whatever its loop type says.
  local mover = find("Mover", Host.XSimpleMove)
  mover:Play()
  assert(x("Mover") == -100)
  Test.seconds(1)
  Test.near(x("Mover"), 100, 8)
  Test.seconds(0.5)
  Test.near(x("Mover"), 0, 10)
  mover:Stop()
  assert(x("Mover") == 100)
  Test.seconds(0.2)
  assert(x("Mover") == 100)
end

do -- A fade's callback runs once, after its last loop; a second play drops the first run's completion.
  local fader, calls = find("Fader", Host.XAlphaFade), 0
  local group = find("Fader", E.CanvasGroup)
  fader.onCompleteOnceCall = function() calls = calls + 1 end
  fader:Play()
  Test.seconds(1.5)
  fader:Play()
  assert(group.alpha == 0 and calls == 0)
  Test.seconds(2.9)
  assert(calls == 0)
  Test.seconds(0.2)
  assert(calls == 1 and fader.onCompleteOnceCall == nil)
  fader.delay = 1
  fader:Play()
  Test.seconds(0.5)
  fader:ResetEx()
  Test.seconds(1)
  assert(group.alpha == 0, "a reset cancels the pending fade")
end

do -- A scale pops from 0.8 to 1; hiding jumps to the end, also during the delay, whose play still comes.
  local scaler = find("Scaler", Host.XScaleTween)
  local scale = function() return find("Scaler").localScale.x end
  scaler:Play()
  Test.near(scale(), 0.8)
  Test.seconds(0.5)
  scaler.sceneObject:SetActive(false)
  assert(scale() == 1)
  scaler.sceneObject:SetActive(true)
  scaler.delay = 0.5
  scaler:Play()
  scaler.sceneObject:SetActive(false)
  assert(scale() == 1)
  scaler.sceneObject:SetActive(true)
  Test.seconds(0.6)
  assert(scale() < 1, "the pending play started when the delay ended")
end

do -- A size tween's stop leaves the end size and the position alone.
  local sizer = find("Sizer", Host.XSizeDataTween)
  sizer:Play()
  Test.seconds(0.3)
  sizer:Stop()
  assert(find("Sizer").sizeDelta == Vector2(740, 416) and find("Sizer").anchoredPosition == Vector2(0, 350))
end

-- A fresh component on a node of the layer, so that its clock starts now.
local function fresh(class, fields)
  local made = E.SceneObject("fresh")
  made:AddComponent(E.RectTransform)
  made.transform:SetParent(screen.layer, false)
  local component = made:AddComponent(class)
  for key, value in pairs(fields or {}) do component[key] = value end
  return component
end

do -- Breathing: high for the delay, down over its speed, low for the delay, up again.
  local breath = fresh(Host.XAlphaBreath, { alphaTween = Vector2(0.2, 1), speed = 2, delay = 0.5 })
  local group, elapsed = breath:GetComponent(E.CanvasGroup), 0
  for _, case in ipairs { { 0.4, 1 }, { 1.5, 0.6 }, { 2.6, 0.2 }, { 2.95, 0.2 }, { 4, 0.6 }, { 5.1, 1 } } do
    Test.seconds(case[1] - elapsed)
    elapsed = case[1]
    Test.near(group.alpha, case[2], 0.05)
  end
end

do -- A wave hops over the children in turn and starts again after its pause; stopping starts nothing.
  local wave = find("Wave", Host.XAutoTween)
  local function y(name) return find("Wave/" .. name, E.Transform).localPosition.y end
  wave:PlayAutoAnim()
  Test.seconds(0.1)
  assert(y("A") > 0 and y("B") == 0 and y("C") == 0)
  Test.seconds(0.2)
  assert(y("B") > 0 and y("C") == 0)
  Test.seconds(0.2)
  assert(y("C") > 0)
  -- The third hop ends at 0.44 + 0.48 s, and the wave comes again 0.66 s later.
  Test.seconds(0.92 - 0.5 + 0.6)
  assert(y("A") == 0)
  Test.seconds(0.1)
  assert(y("A") > 0, "the wave came again")
  wave:StopPlay()
  assert(y("A") == 0)
  Test.seconds(2)
  assert(y("A") == 0 and y("B") == 0 and y("C") == 0, "a stopped wave stays still")
end

do -- A flicker wobbles within its angle for a second, then rests flat for a second.
  local flicker = fresh(Host.XFlickerTween)
  local lowest, highest = 0, 0
  local function angle()
    local z = flicker.transform.eulerAngles.z
    return z > 180 and z - 360 or z
  end
  for _ = 1, math.floor(0.9 / E.Time.deltaTime) do
    Test.frames(1)
    lowest, highest = math.min(lowest, angle()), math.max(highest, angle())
  end
  assert(lowest < -15 and highest > 15 and lowest >= -25.01 and highest <= 25.01)
  Test.seconds(0.4)
  Test.near(angle(), 0, 1e-3)
end

do -- The curves of the move, the rock and the flicker start as the same two keys, for templates to replace.
  for _, class in ipairs { Host.XSimpleMove, Host.XEffectTween, Host.XFlickerTween } do
    local keys = fresh(class).animCurve.keys
    assert(#keys == 2 and keys[0].time == 0 and keys[0].value == 0 and keys[1].time == 3 and keys[1].value == 40, tostring(class))
  end
end

do -- One cycle turns out and back, and ends where it began; destroying it starts no other leg.
  local cycler = fresh(Host.XCyclicRotation, { m_endRotation = Vector3(0, 0, 90), m_ease = E.Ease.Linear })
  local function z() return cycler.transform.localEulerAngles.z end
  Test.seconds(0.5)
  assert(z() > 10 and z() < 80, z())
  Test.seconds(1)
  assert(z() > 10 and z() < 80 and cycler.m_recordCount == 1, z() .. " " .. cycler.m_recordCount)
  Test.seconds(1)
  Test.near(z() % 360, 0, 1e-2)
  local endless = fresh(Host.XCyclicRotation, { m_cycleCount = -1, m_endRotation = Vector3(0, 0, 90) })
  Test.frames(2)
  local target = endless.transform
  endless.sceneObject:Destroy()
  Test.seconds(0.1)
  assert(not E.Tweens.IsTweening(target), "no leg follows the destruction")
end

do -- A half ellipse swings out until the angle reaches 0.0535 and back until 0.
  local orbit = find("Orbit", Host.XRotationMove)
  local turned = false
  for _ = 1, 200 do
    Test.frames(1)
    if orbit.isturn then turned = true end
    if turned and not orbit.isturn then break end
  end
  assert(turned and not orbit.isturn and orbit.angle <= orbit.speed * E.Time.deltaTime + 1e-6, orbit.angle)
  local moon, centre = find("Orbit/Moon", E.Transform), find("Orbit/Centre", E.Transform)
  Test.near(moon.localPosition.x, centre.localPosition.x + 50 * math.cos(57.29578 * orbit.angle), 1e-3)
end

do -- Three items fly one after another, each calling back when it lands.
  local flyer, landed = find("Flyer", Host.XFlyTween), 0
  flyer:PlayFlyAnim(function() landed = landed + 1 end)
  local one = find("Flyer/One", E.Transform)
  local home = find("Home", E.Transform).localPosition
  Test.seconds(0.14)
  Test.near(one.localPosition, home)
  Test.seconds(0.1)
  assert(one.localPosition.y > home.y)
  Test.seconds(1)
  assert(landed == 3 and not one.sceneObject.activeSelf)
end

do -- A fight-power gain counts up to its number, flies its icon and calls back; a second call restarts.
  local promote, done = find("Promote", Host.XFightPromote), 0
  local count = find("Promote/Panel/Count", Host.XGUI.XRichText)
  promote:PromoteAnim(250, function() done = done + 1 end)
  Test.seconds(0.6)
  local partial = count.text
  assert(partial:match("^%+%d+$") and partial ~= "+250", partial)
  promote:PromoteAnim(250, function() done = done + 10 end)
  assert(count.text == "" and find("Promote/Panel", E.CanvasGroup).alpha == 0)
  Test.seconds(1.1)
  assert(count.text == "+250")
  Test.seconds(1.5)
  assert(done == 10 and not find("Promote/Icon", E.Transform).sceneObject.activeSelf)
end

do -- A group shares one material; the last values written hold for all; no group is an error.
  local one, two = find("Shaded", Host.XSimpleTween), find("Shaded2", Host.XSimpleTween)
  assert(one.material and one.material == two.material)
  assert(find("Shaded/Child", E.Image).material == one.material)
  assert(one.material:GetFloat("_SpeedMove") == 0, "the second of the group wrote its values last")
  two.speedMove = 3
  two.tweenType = Host.XSimpleTween.TweenType.Fade
  assert(one.material:GetFloat("_SpeedMove") == 0)
  two.speedMove = 3
  two.tweenType = Host.XSimpleTween.TweenType.MoveX
  two.speedFade = 1
  two.tweenType = Host.XSimpleTween.TweenType.MoveY
  assert(one.material:GetFloat("_SpeedMove") == 3 and one.material:GetFloat("_SpeedFade") == 0)
  assert(Test.logged("XSimpleTween::CheckMaterial m_GroupName IsNullOrEmpty") == 1)
  assert(find("Ungrouped", Host.XSimpleTween).material == nil)
end

do -- A rock turns from its start to its end angles; hiding it jumps to the end. A translate moves it.
  local rock = fresh(Host.XEffectTween, { startVect = Vector3(0, 0, -20), endVect = Vector3(0, 0, 20),
    ease = E.Ease.Linear, loops = 2, loopType = E.LoopType.Yoyo })
  local ended = 0
  rock:Play(function() ended = ended + 1 end)
  local function z()
    local angle = rock.transform.localEulerAngles.z
    return angle > 180 and angle - 360 or angle
  end
  Test.near(z(), -20, 1e-3)
  Test.seconds(1)
  Test.near(z(), 20, 2)
  Test.seconds(1.05)
  assert(ended == 1)
  Test.near(z(), -20, 1e-3)
  rock:Play()
  Test.seconds(0.3)
  rock.sceneObject:SetActive(false)
  Test.near(z(), 20, 1e-3)
  rock.sceneObject:SetActive(true)
  rock.effectType = Host.XEffectTween.EffectType.translate
  rock.startVect, rock.endVect, rock.loops = Vector3(0, 0, 0), Vector3(50, 10, 0), 0
  rock:Play()
  Test.seconds(1.05)
  assert(rock.transform.anchoredPosition == Vector2(50, 10))
end
