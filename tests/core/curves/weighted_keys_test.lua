-- The curve library keeps its keys' weights, and a curve motion moves by the weighted curve.
local E = Host.Engine
local V, Mode = E.Vector3, E.WeightedMode

-- A key is [time, value, in tangent, out tangent, in weight, out weight, weighted mode].
local eager = { keys = { { 0, 0, 0, 0, 1 / 3, 0.9, Mode.Out }, { 1, 1, 0, 0, 0.05, 1 / 3, Mode.In } } }
local library = Test.content { ["SportLibrary.asset"] = { SportLibrary = { list = {
  { curveId = 1, sportCurve = { curveFoward = eager } },
  { curveId = 2, sportCurve = { curveFoward = { keys = { { 0, 0, 0, 0, 0.2, 0.9 }, { 1, 1, 0, 0, 0.05, 0.2 } } } } },
} } } }:Load("SportLibrary")
Host.SportLibrary.sl = library

-- The flat-tangent segment as a Bézier curve with handles at 0.9 and 0.05 of its time, by bisection.
local function expected(time)
  local function at(p1, p2, s) local r = 1 - s return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s end
  local low, high = 0, 1
  for _ = 1, 60 do
    local middle = (low + high) / 2
    if at(0.9, 0.95, middle) < time then low = middle else high = middle end
  end
  return at(0, 1, (low + high) / 2)
end

local function case(name, body)
  local ok, problem = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. problem, 0) end
end

case("the library reads the weights and the weighted mode, and a copy keeps them", function()
  local forward = library:GetCurve(1).sportCurve.curveFoward
  local key = forward.keys[0]
  Test.near(key.outWeight, 0.9) Test.near(forward.keys[1].inWeight, 0.05)
  assert(key.weightedMode == Mode.Out and forward.keys[1].weightedMode == Mode.In)
  local copy = Host.SportLibrary.SportCurve.CloneCurve(forward)
  Test.near(copy.keys[0].outWeight, 0.9)
  assert(copy.keys[1].weightedMode == Mode.In)
  for _, time in ipairs { 0.1, 0.3, 0.5, 0.8 } do
    Test.near(forward:Evaluate(time), expected(time), 1e-4)
    Test.near(copy:Evaluate(time), expected(time), 1e-4)
  end
  -- Without a weighted mode the weights are kept but the curve is the Hermite one: 3t² - 2t³.
  local plain = library:GetCurve(2).sportCurve.curveFoward
  Test.near(plain.keys[0].outWeight, 0.9)
  assert(plain.keys[0].weightedMode == Mode.None)
  Test.near(plain:Evaluate(0.25), 0.15625, 1e-6)
end)

case("a key made in a script is weighted once its mode says so", function()
  local a, b = E.Keyframe(0, 0, 0, 0), E.Keyframe(1, 1, 0, 0)
  Test.near(a.outWeight, 1 / 3) Test.near(b.inWeight, 1 / 3)
  a.outWeight, a.weightedMode = 0.9, Mode.Both
  b.inWeight, b.weightedMode = 0.05, Mode.Both
  local curve = E.AnimationCurve({ a, b })
  Test.near(curve:Evaluate(0.3), expected(0.3), 1e-4)
end)

case("a curve motion moves along the weighted curve", function()
  local motion = E.SceneObject("mover"):AddComponent(Host.CurveMotion)
  motion.transform.position, motion.targetPos, motion.totalTime = V(0, 0, 0), V(10, 0, 0), 1
  motion.updateMode = Host.CurveMotion.UpdateMode.Simulation
  motion:SetSportData(1)
  motion:Play()
  for _, time in ipairs { 0.2, 0.5 } do
    motion.currentTime = time
    motion:SimulationUpdate()
    Test.near(motion.transform.position, V(10 * expected(time), 0, 0), 1e-3)
  end
end)
