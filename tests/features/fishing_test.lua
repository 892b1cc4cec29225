local E = Host.Engine
local V, Q = E.Vector3, E.Quaternion

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

-- A square rod 4 high of nine rings, and a chain of five joints one apart under "ctrlP0".
local function rodMesh()
  local vertices, triangles = {}, {}
  for ring = 0, 8 do
    for _, corner in ipairs { { -0.1, -0.1 }, { 0.1, -0.1 }, { 0.1, 0.1 }, { -0.1, 0.1 } } do
      vertices[#vertices + 1] = V(corner[1], ring * 0.5, corner[2])
    end
  end
  for ring = 0, 7 do
    for side = 0, 3 do
      local a, b = ring * 4 + side, ring * 4 + (side + 1) % 4
      for _, index in ipairs { a, b, b + 4, a, b + 4, a + 4 } do triangles[#triangles + 1] = index end
    end
  end
  local mesh = E.Mesh()
  mesh.vertices, mesh.triangles = vertices, triangles
  return mesh
end

local function rod(stiffness, origin)
  origin = origin or V.zero
  local root = E.SceneObject("rod")
  root.transform.position = origin
  local renderer = root:AddComponent(E.MeshRenderer)
  renderer.sharedMesh = rodMesh()
  local joint = E.SceneObject("ctrlP0", root.transform)
  local joints = { joint.transform }
  for k = 1, 4 do
    joint = E.SceneObject("ctrlP" .. k, joint.transform)
    joint.transform.localPosition = V(0, 1, 0)
    local point = joint:AddComponent(Host.ControlPoint)
    point.bendForce = stiffness and stiffness[k] or 10
    joints[#joints + 1] = joint.transform
  end
  local fish = E.SceneObject("fish")
  fish.transform.position = origin + V(3, 2, 0)
  local component = root:AddComponent(Host.FishRod)
  component.target = fish.transform
  return component, joints, fish, renderer
end

local function turned(transform) return Q.Angle(transform.localRotation, Q.identity) > 0.01 end

case("the bend runs on every rato-th bending frame and its count goes on", function()
  local fishing, joints = rod()
  fishing._isForceZero, fishing._rato = false, 0
  Test.frames(2)
  assert(not turned(joints[2]), "bent before the third frame")
  Test.frames(1)
  assert(turned(joints[2]), "not bent on the third frame")
  assert(fishing._rato == 3)
end)

case("each joint turns toward the fish by forceVal over its stiffness", function()
  local fishing, joints, fish = rod { 20, 5, 5, 5 }
  fishing.rato = 1
  fishing._isForceZero = false
  local toFish = joints[1]:InverseTransformPoint(fish.transform.position) - joints[2].localPosition
  local full = Q.FromToRotation(V.up, toFish)
  Test.frames(1)
  Test.near(Q.Angle(joints[2].localRotation, Q.identity), Q.Angle(full, Q.identity) / 2, 0.05)
  -- A joint that follows fully points its up axis straight at the fish.
  local aim = (fish.transform.position - joints[3].position).normalized
  Test.near(joints[3].up, aim, 1e-3)
  assert(not turned(joints[5]) and not turned(joints[1]), "the base and the tip never turn")
end)

case("the mesh follows the bend, and a pull of 0 restores the rest vertices", function()
  local fishing, joints, _, renderer = rod()
  fishing.rato = 1
  local rest = renderer.sharedMesh.vertices
  fishing._isForceZero = false
  Test.frames(1)
  local bent = renderer.sharedMesh.vertices
  assert(not fishing.isVertical)
  assert(bent[rest.Count - 1].x > rest[rest.Count - 1].x + 0.5, "the tip did not move toward the fish")
  for i = 0, bent.Count - 1 do
    local p = bent[i]
    assert(p.x == p.x and p.y == p.y and p.z == p.z, "vertex " .. i .. " is not finite")
  end
  fishing.forceVal = 0
  Test.frames(1)
  assert(fishing._isForceZero and fishing.isVertical)
  local straight = renderer.sharedMesh.vertices
  for i = 0, rest.Count - 1 do Test.near(straight[i], rest[i], 1e-4) end
  for k = 2, 4 do assert(not turned(joints[k]), "joint " .. k .. " still turned") end
  local frozen = fishing._rato
  Test.frames(2)
  assert(fishing._rato == frozen, "a rod at rest is not recomputed")
  fishing.forceVal = 5
  Test.frames(2)
  assert(turned(joints[2]), "a new pull bends again")
end)

case("a reset of a bent rod keeps the straight rest shape", function()
  local fishing, _, _, renderer = rod()
  fishing.rato = 1
  local rest = renderer.sharedMesh.vertices
  fishing._isForceZero = false
  Test.frames(1)
  fishing:Reset()
  for i = 0, rest.Count - 1 do Test.near(fishing.oriVertices[i], rest[i], 1e-4) end
  Test.near(fishing.topPos, V(0, 4, 0), 1e-4)
end)

case("a rato of 0 counts as 1 and a joint of stiffness 0 follows any pull", function()
  local fishing, joints = rod { 0, 0, 0, 0 }
  fishing.rato, fishing._isForceZero, fishing.forceVal = 0, false, 0.001
  Test.frames(1)
  assert(turned(joints[2]), "no bend at rato 0")
end)

case("a rod of no length keeps its mesh unbent", function()
  local fishing, joints, _, renderer = rod()
  for k = 2, 5 do joints[k].localPosition = V.zero end
  fishing:Reset()
  fishing.rato, fishing._isForceZero = 1, false
  local rest = renderer.sharedMesh.vertices
  Test.frames(2)
  local after = renderer.sharedMesh.vertices
  for i = 0, rest.Count - 1 do Test.near(after[i], rest[i], 1e-4) end
  assert(fishing.isVertical)
end)

case("the fishing line joins the rod's top point and the fish", function()
  local fishing, joints, fish = rod()
  fishing.showLine = true
  fishing:SetDingdian(joints[5])
  fishing:SetEndLineTransfrom(nil)
  Test.frames(1)
  local line = fishing.lineRenderer
  assert(line.positionCount == 2)
  Test.near(line:GetPosition(0), joints[5].position)
  Test.near(line:GetPosition(1), fish.transform.position)
  fishing.showLine = false
  Test.frames(1)
  assert(line.positionCount == 0, "a hidden line has no positions")
end)

case("a rod without its chain stays inert", function()
  local root = E.SceneObject("bare")
  local fishing = root:AddComponent(Host.FishRod)
  fishing._isForceZero = false
  fishing:ResetMesh()
  Test.frames(4)
  assert(fishing.ctrlPoints.Count == 0)
end)

-- The rope.
local function cable()
  local holder = E.SceneObject("rope")
  local rope = holder:AddComponent(Host.Cable)
  local a, b = E.SceneObject("a"), E.SceneObject("b")
  a.transform.position, b.transform.position = V(-2, 3, 0), V(2, 3, 0)
  rope.target, rope.end_target = a.transform, b.transform
  return rope, a, b
end

-- The rope's physics step as written out for it: integration, relaxation, then the pinned ends.
local function verletStep(state, rope, dt)
  for _, p in ipairs(state) do
    if not p.locked then
      local x, y, z = p.x, p.y, p.z
      p.x, p.y, p.z = x + (x - p.ox), y + (y - p.oy) - rope.gravity * dt * dt, z + (z - p.oz)
      p.ox, p.oy, p.oz = x, y, z
    end
  end
  for _ = 1, rope.stiffness do
    for i = 1, #state - 1 do
      local A, B, length = state[i], state[i + 1], rope.sticks[i - 1].length
      local dx, dy, dz = B.x - A.x, B.y - A.y, B.z - A.z
      local d = math.sqrt(dx * dx + dy * dy + dz * dz)
      if d ~= 0 then
        local f = (d - length) / d * 0.5
        if not A.locked then A.x, A.y, A.z = A.x + dx * f, A.y + dy * f, A.z + dz * f end
        if not B.locked then B.x, B.y, B.z = B.x - dx * f, B.y - dy * f, B.z - dz * f end
      end
    end
  end
  local first, last = rope.target.position, rope.end_target.position
  state[1].x, state[1].y, state[1].z = first.x, first.y, first.z
  state[#state].x, state[#state].y, state[#state].z = last.x, last.y, last.z
end

local function stateOf(rope)
  local state = {}
  for i = 0, 19 do
    local particle = rope.particles[i]
    local p, o = particle.position, particle.oldPosition
    state[i + 1] = { x = p.x, y = p.y, z = p.z, ox = o.x, oy = o.y, oz = o.z, locked = particle.locked }
  end
  return state
end

local function matches(state, rope)
  for i = 0, 19 do
    local p = rope.particles[i].position
    if math.abs(p.x - state[i + 1].x) + math.abs(p.y - state[i + 1].y) + math.abs(p.z - state[i + 1].z) > 1e-3 then
      return false
    end
  end
  return true
end

case("a hair rope is pinned to both anchors after every step and sags as its Verlet step says", function()
  local rope, a, b = cable()
  -- Each frame takes the fixed steps that are due: one or two at 50 a second. The rope after the frame
  -- is the written step applied that many times to the rope before it.
  local steps = 0
  for frame = 1, 10 do
    local state = stateOf(rope)
    Test.frames(1)
    local taken
    for k = 0, 3 do
      if matches(state, rope) then taken = k break end
      verletStep(state, rope, 0.02)
    end
    assert(taken, "frame " .. frame .. ": the rope is not where the Verlet step puts it")
    steps = steps + taken
  end
  assert(steps >= 10, "the rope took only " .. steps .. " steps")
  Test.near(rope.particles[0].position, a.transform.position)
  Test.near(rope.particles[19].position, b.transform.position)
  local middle = rope.particles[10].position.y
  assert(middle < 2.5 and middle > 1, "the middle sags to about 1.9, not " .. middle)
  Test.frames(1)
  local line = rope.lineRenderer
  for i = 0, 19 do Test.near(line:GetPosition(i), rope.particles[i].position) end
end)

case("without both anchors the rope is not simulated", function()
  local rope = cable()
  rope.end_target = nil
  Test.frames(5)
  for i = 0, 19 do Test.near(rope.particles[i].position, V.zero) end
end)

case("a rope hanging from its locked end keeps that end at the origin", function()
  local holder = E.SceneObject("hanging")
  local rope = holder:AddComponent(Host.Cable)
  rope.particles[19].locked, rope.isHair = true, false
  rope.particles[0].locked = false
  rope.target, rope.end_target = E.SceneObject("x").transform, E.SceneObject("y").transform
  Test.frames(10)
  Test.near(rope.particles[19].position, V.zero)
  for i = 0, 18 do assert(rope.particles[i].position.y < 0, "particle " .. i .. " does not hang below it") end
end)

case("a hidden rope freezes and goes on from where it stopped", function()
  local rope = cable()
  Test.frames(3)
  rope:SetShowLine(false)
  assert(rope.lineRenderer.positionCount == 0)
  local middle = rope.particles[10].position
  Test.frames(5)
  Test.near(rope.particles[10].position, middle)
  rope:SetShowLine(true)
  Test.frames(2)
  assert(rope.lineRenderer.positionCount == 20)
  assert(rope.particles[10].position ~= middle, "the rope did not resume")
end)

-- The fish.
local function fish(position)
  local object = E.SceneObject("fish")
  object.transform.position = position or V.zero
  return object:AddComponent(Host.FishMove)
end

case("the path has segmentsPerCurve samples spread over its pieces and the last point", function()
  local mover = fish()
  for _, row in ipairs {
    { points = { V(0, 0, 0), V(1, 0, 0), V(2, 0, 0), V(3, 0, 0) }, segments = 10, count = 11 },
    { points = { V(0, 0, 0), V(4, 0, 0) }, segments = 4, count = 5 },
    { points = { V(0, 0, 0) }, segments = 10, count = 0 },
  } do
    mover:SetCurveControllPoints(row.points, row.segments)
    assert(mover.bezierPoints.Count == row.count, #row.points .. " points gave " .. mover.bezierPoints.Count)
  end
  mover:SetCurveControllPoints({ V(0, 0, 0), V(4, 0, 0) }, 4)
  Test.near(mover.bezierPoints[1], V(1, 0, 0), 0.2)
  Test.near(mover.bezierPoints[4], V(4, 0, 0))
  mover:SetCurveControllPoints(nil, 4)
  assert(mover:GetBezierPoints().Count == 0, "nil points give an empty path")
end)

case("a path move calls back once at its end; a straight move never does", function()
  local mover, calls = fish(), 0
  mover:SetCurveControllPoints({ V(0, 0, 0), V(1, 0, 1), V(2, 0, 0) }, 6)
  mover.onCurMoveComplete = function() calls = calls + 1 end
  mover:MoveByCurve(0.5)
  Test.wait(function() return mover.moveState == Host.FishMove.State.None end, 10)
  assert(calls == 1, "called " .. calls .. " times")
  Test.near(mover.transform.position, V(2, 0, 0), 0.1)
  Test.frames(3)
  assert(calls == 1)
  mover.onCurMoveComplete = function() calls = calls + 1 end
  mover:MoveToInTime(5, 0, 0, 0.3)
  Test.wait(function() return mover.moveState == Host.FishMove.State.None end, 10)
  Test.near(mover.transform.position, V(5, 0, 0))
  assert(calls == 1, "a straight move called back")
  mover.onCurMoveComplete = nil
end)

case("a time of 0 or less arrives at once and a turning time of 0 turns at once", function()
  for _, time in ipairs { 0, -1 } do
    local mover = fish()
    mover.duration = 0
    mover:MoveToInTime(0, 0, 8, time)
    Test.frames(2)
    Test.near(mover.transform.position, V(0, 0, 8))
    assert(mover.moveState == Host.FishMove.State.None)
  end
  local mover = fish()
  mover.duration = 0
  mover:MoveToInTime(8, 0, 0, 10)
  Test.frames(1)
  Test.near(mover.transform.forward, V(1, 0, 0), 1e-3)
end)

case("the rendered rod bends after the tweened pull toward a swimming fish, and the rope sags", function()
  Test.resize(320, 240)
  local eye = E.SceneObject("eye"):AddComponent(E.Camera)
  eye.clearFlags, eye.backgroundColor = E.CameraClearFlags.SolidColor, E.Color.black
  local o = V(100, 0, 0) -- away from what the other cases left
  eye.transform.position = o + V(1.5, 2, -9)
  local paint = E.Material(E.Shader.Find("Unlit"))
  paint.color = E.Color.white
  local fishing, joints, fishObject, renderer = rod(nil, o)
  renderer.sharedMaterial = paint
  renderer.transform.localScale = V(1, 1, 1)
  fishing.rato, fishing.forceVal = 1, 0
  fishing.showLine = true
  fishing:SetDingdian(joints[5])
  fishing:SetLineMaterial(paint)
  fishing.lineRenderer.startWidth, fishing.lineRenderer.endWidth = 0.08, 0.08
  local swimmer = fishObject:AddComponent(Host.FishMove)
  swimmer:SetCurveControllPoints({ o + V(3, 2, 0), o + V(4, 1, 0), o + V(4, 0, 0) }, 8)
  swimmer:MoveByCurve(1)
  local pulls = {}
  fishing:TweenToNum(0, 10, 0.5, function(value)
    fishing.forceVal = value
    pulls[#pulls + 1] = value
  end, nil, E.Ease.Linear)

  local function lit(point)
    local screen = eye:WorldToScreenPoint(point)
    return Test.pixel(math.floor(screen.x), math.floor(screen.y)).r > 0.5
  end
  Test.frames(1)
  assert(lit(o + V(0, 3.9, 0)), "the straight rod's tip is not drawn")
  Test.seconds(1.2)
  assert(#pulls > 3 and pulls[#pulls] == 10, "the tween did not drive the pull")
  assert(not fishing.isVertical)
  local vertices = renderer.sharedMesh.vertices
  local tip = renderer.transform:TransformPoint((vertices[32] + vertices[34]) * 0.5)
  local below = renderer.transform:TransformPoint((vertices[28] + vertices[30]) * 0.5)
  assert(tip.x > o.x + 0.5, "the tip vertex did not move toward the fish")
  Test.frames(1)
  assert(not lit(o + V(0, 3.9, 0)), "the rod still stands straight on the screen")
  assert(lit(tip * 0.7 + below * 0.3), "the bent tip is not drawn where its vertex is")
  -- The line runs from the tip to the fish.
  local middle = (joints[5].position + fishObject.transform.position) * 0.5
  assert(lit(middle), "the line does not join tip and fish")

  local rope, a, b = cable()
  rope.lineRenderer.sharedMaterial = paint
  rope.lineRenderer.startWidth, rope.lineRenderer.endWidth = 0.08, 0.08
  a.transform.position, b.transform.position = o + V(-3, 0, 0), o + V(-1, 0, 0)
  for i = 0, 19 do -- the particles begin at the origin: start them here, between the anchors
    local particle = rope.particles[i]
    particle.position = o + V(-3 + i / 19 * 2, 0, 0)
    particle.oldPosition = particle.position
  end
  Test.frames(20)
  assert(rope.particles[10].position.y < -0.05, "the rope does not sag")
  assert(lit(rope.particles[10].position), "the sagging rope is not drawn")
  if os.getenv("FISHING_SCREENSHOT") then Test.screenshot(os.getenv("FISHING_SCREENSHOT")) end

  fishing.forceVal = 0
  Test.frames(2)
  local rest = renderer.sharedMesh.vertices
  for i = 0, rest.Count - 1 do Test.near(rest[i], fishing.oriVertices[i], 1e-3) end
  E.Object.DestroyImmediate(eye.sceneObject)
end)

case("the path preview takes the preview cubes as control points and is drawn in green through its samples", function()
  local seen
  local camera = E.SceneObject("preview camera"):AddComponent(E.Camera)
  local function watch() seen = E.DebugLines.lineCount end
  camera.onPostRender:Add(watch)
  local mover = E.SceneObject("previewed fish"):AddComponent(Host.FishMove)
  mover:CreateText()
  Test.frames(1)
  assert(mover.controlPoints.Count == 4, "the cubes are the control points")
  assert(seen == 50, "50 samples and the last point make 50 lines: " .. tostring(seen))
  mover.gizmos_trans[0].position = V(1, 2, 3)
  Test.frames(1)
  Test.near(mover.controlPoints[0], V(1, 2, 3))
  mover.gizmos_showCurveLine = false
  Test.frames(1)
  assert(seen == 0, "no preview draws nothing")
  camera.onPostRender:Remove(watch)
  for i = 0, mover.gizmos_trans.Count - 1 do E.Object.DestroyImmediate(mover.gizmos_trans[i].sceneObject) end
  E.Object.DestroyImmediate(mover.sceneObject)
  E.Object.DestroyImmediate(camera.sceneObject)
end)
