-- The small components that interface templates carry, driven as a template would.
local E = Host.Engine
local Vector3 = E.Vector3

local function near(a, b, tolerance) return math.abs(a - b) <= (tolerance or 1e-3) end
local function case(name, body)
  local ok, failure = pcall(body)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function at(name, position)
  local object = E.SceneObject(name)
  object.transform.position = position
  return object
end

case("a line stretches its child between two ends and tiles its texture along them", function()
  for _, row in ipairs {
    { from = Vector3(0, 0, 0), to = Vector3(0, 4, 0), rate = 0.5, middle = Vector3(0, 2, 0), z = 0, scale = 2 },
    { from = Vector3(0, 0, 1), to = Vector3(4, 0, 1), rate = 0.5, middle = Vector3(2, 0, 1), z = 270, scale = 2 },
    { from = Vector3(0, 0, -1), to = Vector3(4, 0, -1), rate = 1, middle = Vector3(2, 0, -1), z = 90, scale = 4 },
  } do
    local line = E.SceneObject("line")
    local child = E.SceneObject("stretched")
    child.transform:SetParent(line.transform)
    local renderer = child:AddComponent(E.SpriteRenderer)
    local ani = line:AddComponent(Host.UIEffectLineAni)
    Test.frames(1)
    assert(ani.childTran == child.transform and ani.m_renderer == renderer)

    ani:CreateLine(at("from", row.from).transform, at("to", row.to).transform, row.rate)
    local t = child.transform
    assert(Vector3.Distance(t.position, row.middle) < 1e-4, tostring(t.position))
    assert(near(t.localEulerAngles.z % 360, row.z, 0.01), t.localEulerAngles.z)
    assert(near(t.localScale.y, row.scale) and near(t.localScale.x, 1))
    local block = E.MaterialPropertyBlock()
    renderer:GetPropertyBlock(block)
    local tiling = block:GetVector("_MainTex_ST")
    assert(near(tiling.x, 1) and near(tiling.y, row.scale), tostring(tiling))
    E.Object.Destroy(line)
  end
end)

case("a line with a missing end, or ends at one point, stays finite", function()
  local line = E.SceneObject("line")
  local child = E.SceneObject("stretched")
  child.transform:SetParent(line.transform)
  child.transform.localScale = Vector3(1, 7, 1)
  local ani = line:AddComponent(Host.UIEffectLineAni)
  Test.frames(1)
  ani:CreateLine(at("from", Vector3(1, 1, 1)).transform, nil, 1)
  assert(child.transform.localScale.y == 7)
  local point = at("point", Vector3(1, 1, 1)).transform
  ani:CreateLine(point, point, 1)
  local p = child.transform.position
  assert(p.x == p.x and near(p.x, 1) and child.transform.localScale.y == 0)
end)

case("a loop moves its element and back, pauses while disabled and restarts from where it is", function()
  local element = E.SceneObject("element")
  local loop = element:AddComponent(Host.AnimLoop)
  assert(loop.m_AnimLoopType == Host.AnimLoop.AnimLoopType.MoveX and loop.offset == -6 and near(loop.time, 0.8))
  local function x() return element.transform.localPosition.x end
  -- The lowest x over a span of time, and the highest after it.
  local function sweep(span)
    local start, low, back = E.Time.time, math.huge, -math.huge
    repeat
      Test.frames(1)
      if x() < low then low, back = x(), x() end
      back = math.max(back, x())
    until E.Time.time - start >= span
    return low, back
  end
  local low, back = sweep(1.7)
  assert(low >= -6.0001 and low < -5.95 and back > -0.2, back)
  low = sweep(0.8)
  assert(low < -5.95, "the loop goes on")

  loop.enabled = false
  local paused = x()
  sweep(0.5)
  assert(x() == paused)
  loop.enabled = true
  Test.frames(2)
  assert(x() ~= paused and x() <= 0 and x() >= -6)

  element.transform.localPosition = Vector3(10, 0, 0)
  loop:InitAnim()
  low, back = sweep(1.7)
  assert(low >= 3.9999 and low < 4.05 and back > 9.8, low)
end)

case("a loop turns and fades, and dies with its component", function()
  local turning = E.SceneObject("turning")
  local turn = turning:AddComponent(Host.AnimLoop)
  turn.m_AnimLoopType = Host.AnimLoop.AnimLoopType.RotateZ
  turn.offset = 90
  turn.looptime = E.LoopType.Restart
  turn:InitAnim()
  local start, highest = E.Time.time, 0
  repeat
    Test.frames(1)
    highest = math.max(highest, turning.transform.localEulerAngles.z)
  until E.Time.time - start >= 0.9
  assert(highest > 89 and highest < 90.01, highest)
  local tween = turn.tweener
  assert(tween.isPlaying)
  E.Object.Destroy(turn)
  Test.frames(1)
  assert(not tween.isActive)

  local fading = E.SceneObject("fading")
  fading:AddComponent(Host.AnimLoop).m_AnimLoopType = Host.AnimLoop.AnimLoopType.Fade
  local fade = fading:GetComponent(Host.AnimLoop)
  local ok, failure = pcall(fade.InitAnim, fade)
  assert(not ok and tostring(failure):find("no image"), failure)
end)
