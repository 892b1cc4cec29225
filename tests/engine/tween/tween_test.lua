local E = Host.Engine
local Tweens, Ease, V = E.Tweens, E.Ease, E.Vector3

local function new_transform() return E.SceneObject("thing").transform end
local function manual(tween) return tween:SetUpdate(E.UpdatePhase.Manual) end
local function advance(seconds) Tweens.ManualUpdate(seconds, seconds) end

-- What a tween from 0 to 1 over a second shows at a time.
local function value_at(time, configure)
  local value
  configure(manual(Tweens.Value(0, 1, 1, function(v) value = v end)))
  advance(time)
  Tweens.KillAll()
  return value
end

-- Eases, by the numbers that templates store, against the standard equations at a quarter of the time.
for number, expected in pairs {
  [0] = 0.4375, [1] = 0.25, [2] = 0.0761, [4] = 0.1464, [6] = 0.4375, [9] = 0.5781, [13] = 0.0313, [14] = 0.001,
  [18] = 0.8232, [21] = 0.6614, [24] = 0.9116, [25] = 0.012, [26] = -0.0641, [28] = -0.0997, [30] = 0.4727,
  [31] = 0.1172, [33] = 0.0625, [36] = 1, [99] = 0.4375,
} do
  Test.near(value_at(0.25, function(t) t:SetEase(number) end), expected)
end
assert(Ease.InOutBack == 28 and Ease.InFlash == 33 and Ease.Custom == 37)
Test.near(value_at(0.25, function(t) t:SetEase(E.AnimationCurve.Linear(0, 0, 4, 2)) end), 0.5)

for _, case in ipairs {
  { loops = 0, type = "Restart", time = 1.25, value = 1 },
  { loops = 3, type = "Restart", time = 1.25, value = 0.25 },
  { loops = 2, type = "Yoyo", time = 1.25, value = 0.75 },
  { loops = 2, type = "Yoyo", time = 9, value = 0 },
  { loops = -5, type = "Yoyo", time = 100.25, value = 0.25 },
  { loops = 3, type = "Incremental", time = 9, value = 3 },
} do
  Test.near(value_at(case.time, function(t) t:SetEase(Ease.Linear):SetLoops(case.loops, E.LoopType[case.type]) end), case.value)
end

do -- The start value is read after the delay, and a second takes exactly thirty frames.
  local thing, screen = new_transform(), { done = 0 }
  thing:TweenLocalMove(V(10, 0, 0), 1):SetEase(Ease.Linear):SetDelay(0.5)
    :SetTweenOnComplete(screen, function(self) self.done = self.done + 1 end)
  Test.frames(10)
  thing.localPosition = V(4, 0, 0)
  Test.frames(20)
  Test.near(thing.localPosition, V(7, 0, 0))
  Test.frames(15)
  assert(screen.done == 1 and thing.localPosition.x == 10 and not Tweens.IsTweening(thing))
end

do -- Kills; what a completion callback starts is spared, and killing from inside completes once.
  local thing, done = new_transform(), 0
  local function count() done = done + 1 end
  thing:TweenScale(V(2, 2, 2), 1):OnComplete(count)
  assert(Tweens.Kill(thing) == 1 and done == 0 and thing.localScale.x == 1)
  thing:TweenScale(V(2, 2, 2), 1):SetDelay(5):OnComplete(function()
    count()
    Tweens.Kill(thing, true)
    thing:TweenScale(V(3, 3, 3), 1)
  end)
  Tweens.Kill(thing, true)
  assert(done == 1 and thing.localScale.x == 2 and Tweens.IsTweening(thing))
  thing:TweenMove(V(1, 1, 1), 1):OnUpdate(function() Tweens.Kill(thing, true) end):OnComplete(count)
  Test.frames(2)
  assert(done == 2 and thing.localScale.x == 3)
end

do -- A tween whose object died ends silently; one whose setter fails is logged once.
  local thing = new_transform()
  local tween = thing:TweenMove(V(1, 0, 0), 0.2):OnComplete(error):OnKill(error)
  Test.frames()
  E.Object.DestroyImmediate(thing.sceneObject)
  Test.seconds(1)
  assert(not tween.isActive and Test.logs() == "")
  Tweens.Value(0, 1, 1, function() error("bad setter") end)
  Test.frames(3)
  assert(Test.logged("bad setter") == 1)
end

do -- In a frame the fixed phase comes first and the late one last, whichever tween was made first.
  local order = {}
  for _, phase in ipairs { "Late", "Normal", "Fixed" } do
    Tweens.Value(0, 1, 1, function()
      if order[#order] ~= phase then order[#order + 1] = phase end
    end):SetUpdate(E.UpdatePhase[phase])
  end
  Test.frames()
  assert(table.concat(order, " ") == "Fixed Normal Late", table.concat(order, " "))
  Tweens.KillAll()
end

do -- Time scale and pause.
  local scaled, unscaled
  E.Time.timeScale = 0
  local waiting = Tweens.DelayedCall(0.1, function() scaled = true end)
  Tweens.DelayedCall(0.1, function() unscaled = true end, true)
  Test.seconds(0.5)
  E.Time.timeScale = 1
  waiting:Pause()
  Test.seconds(0.5)
  assert(unscaled and not scaled)
  waiting:Play()
  Test.seconds(0.5)
  assert(scaled)
end

for _, case in ipairs {
  { mode = "Fast", to = 350, halfway = 10 },
  { mode = "FastBeyond360", to = 350, halfway = 190 },
  { mode = "WorldAxisAdd", to = 100, halfway = 80 },
  { mode = "LocalAxisAdd", to = 400, halfway = 230 },
} do
  local thing = new_transform()
  thing.eulerAngles = V(0, 0, 30)
  manual(thing:TweenRotate(V(0, 0, case.to), 1, E.RotateMode[case.mode])):SetEase(Ease.Linear)
  advance(0.5)
  Test.near(thing.eulerAngles.z, case.halfway, 0.01)
end

do -- Each tween of a sequence starts where the one before ended, in every loop.
  local thing, calls = new_transform(), 0
  manual(Tweens.NewSequence()
    :Append(thing:TweenMove(V(2, 0, 0), 1):SetEase(Ease.Linear))
    :Join(thing:TweenScale(V(3, 3, 3), 1))
    :AppendCallback(function() calls = calls + 1 end)
    :AppendInterval(1)
    :Append(thing:TweenMove(V(2, 4, 0), 1):SetEase(Ease.Linear))
    :SetLoops(2))
  advance(2.5)
  Test.near(thing.position, V(2, 2, 0))
  assert(calls == 1 and thing.localScale.x == 3)
  advance(1)
  Test.near(thing.position, V(1, 0, 0))
  advance(10)
  Test.near(thing.position, V(2, 4, 0))
  assert(calls == 2 and Tweens.active.Count == 0)
  Test.fails(function() Tweens.NewSequence():Append(thing:TweenMove(V(), 1):SetLoops(-1)) end, "must have an end")
  Tweens.KillAll()
end

do -- Jumps and paths.
  local jumper, walker = new_transform(), new_transform()
  manual(jumper:TweenLocalJump(V(8, 0, 0), 3, 2, 2))
  manual(walker:TweenLocalPath({ V(0, 0, 0), V(5, 5, 0), V(10, 0, 0) }, 1)):SetEase(Ease.Linear)
  advance(0.5)
  Test.near(jumper.localPosition, V(2, 3, 0))
  Test.near(walker.localPosition, V(5, 5, 0))
  advance(2)
  Test.near(jumper.localPosition, V(8, 0, 0))
  Test.near(walker.localPosition, V(10, 0, 0))
end

for _, case in ipairs {
  { from = "", to = "你好世界", halfway = "^你好$" },
  { from = "abcd", to = "WXYZ", halfway = "^WXcd$" },
  { from = "", to = "a<color=red><b>bc</b></color>d", halfway = "^a<color=red><b>b</b></color>$" },
  { from = "", to = "abcd", scramble = E.ScrambleMode.Numerals, halfway = "^ab%d%d$" },
} do
  local text = case.from
  manual(Tweens.To(function() return text end, function(t) text = t end, case.to, 1, true, case.scramble)):SetEase(Ease.Linear)
  advance(0.5)
  assert(text:find(case.halfway), text)
  advance(0.5)
  assert(text == case.to)
end
