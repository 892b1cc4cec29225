local E = Host.Engine
local V, Type = E.Vector3, Host.CurveMotion.CurveType

local function line(from, to) return { keys = { { 0, from, to - from, to - from }, { 1, to, to - from, to - from } } } end
local library = Test.content { ["SportLibrary.asset"] = { SportLibrary = { list = {
  { curveId = 3, sportCurve = { curveFoward = line(0, 1), curveRight = line(0, 2), curveUp = line(0, 4) } },
  { curveId = 9, isBuilding = true, desc = "leap", sportCurve = {
    curve3DPosX = line(0, 0), curve3DPosY = line(0, 6), curve3DPosZ = line(0, 8),
    curveScaleX = line(1, 3), curveScaleY = line(1, 3), curveScaleZ = { keys = { { 0, 5, 0, 0 } } } } },
  { curveId = 4, sportCurve = {
    curveFoward = line(0, 1),
    curveRotateX = line(0, 0), curveRotateY = line(0, 2), curveRotateZ = line(0, 0), curveRotateW = line(1, 1) } },
} } } }:Load("SportLibrary")
Host.SportLibrary.sl = library

local function play(id, settings)
  local motion = E.SceneObject("mover"):AddComponent(Host.GMEntityMotion)
  motion.transform.position, motion.targetPos, motion.totalTime = V(1, 0, 0), V(11, 0, 0), 1
  for name, value in pairs(settings) do motion[name] = value end
  motion:SetSportData(id)
  motion:Play()
  return motion
end

-- From (1, 0, 0) toward +x, where right is -z.
for _, case in ipairs {
  { 3, {}, half = V(6, 2, -1), last = V(11, 4, -2) },
  { 3, { mirror = V(-1, -1, -1) }, half = V(6, -2, 1), last = V(11, -4, 2) },
  { 3, { isBack = true }, half = V(6, 2, -1), last = V(1, 0, 0) },
  { 3, { speed = 10, totalTime = 99 }, half = V(6, 2, -1), last = V(11, 4, -2) },
  { 3, { totalTime = 0 }, half = V(1, 0, 0), last = V(1, 0, 0) },
  { 3, { minMotionDistance = 2 }, half = V(1, 0, 0), last = V(1, 0, 0) },
  { 3, { curveType = Type.D3 }, half = V.zero, last = V.zero },
  { 9, { curveType = Type.D3 }, half = V(5, 3, 0), last = V(9, 6, 0) },
  { 9, { curveType = Type.D3, targetPos = V(1, 0, 0) }, half = V(1, 3, 4), last = V(1, 6, 8) },
  { 9, { curveType = Type.D3, useCurveScale = true, targetPos = V(6, 0, 0) }, half = V(3, 1.5, 0), last = V(5, 3, 0) },
  { 9, { curveType = Type.D3, useCurveScale = true, targetPos = V(21, 0, 0) }, half = V(9, 3, 0), last = V(17, 6, 0) },
} do
  local motion = play(case[1], case[2])
  Test.frames(15)
  Test.near(motion.transform.position, case.half)
  Test.frames(16)
  Test.near(motion.transform.position, case.last)
  assert(not motion.isMotioning)
end

do -- An owner can take the position and step the time; the scale still goes to the object.
  local position
  local motion = play(9, { curveType = Type.D3, updateMode = 1, onPositionSet = function(at) position = at end })
  motion:SetSportData(77)
  motion.currentTime = 0.5
  motion:SimulationUpdate()
  Test.frames(5)
  Test.near(position, V(5, 3, 0))
  Test.near(motion.transform.position, V(1, 0, 0))
  Test.near(motion.transform.localScale, V(2, 2, 5))
  assert(Test.logged("曲线数据不存在！ curveId=77") == 1)
end

do -- Turning, pausing and stopping.
  local turning, paused = play(4, { enableRotate = true }), play(3, { isResetPosWhenDisable = true })
  Test.frames(15)
  turning:Resert()
  paused.enabled = false
  Test.frames(5)
  Test.near(turning.transform.forward, V.right)
  Test.near(paused.transform.position, V(1, 0, 0))
  assert(paused.isMotioning and not turning.isMotioning and turning.curveForward == nil)
end

do -- Editing the library.
  assert(library:AddTestCurve(false).curveId == 5 and library:GetCurve(5).sportCurve.curveUp.length >= 1)
  local copy = library:CopyData(9, false)
  assert(copy.curveId == 6 and copy.desc == "leap" and copy.sportCurve.curveFoward.length == 0)
  assert(copy.sportCurve.curve3DPosY ~= library:GetCurve(9).sportCurve.curve3DPosY)
  assert(library:DelCurve(9) and library:GetCurve(9) and library:DelCurve(6) == copy and library:GetCurve(6) == nil)
  assert(library:CopyData(77, false) == nil and library:AddCurve(false).curveId == 6)
end
