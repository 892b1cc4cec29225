local E, props = Host.Engine, require "props"
local V, Orient = E.Vector3, Host.ShakeCamera.ShakeOrient

do -- A wall between camera and target turns see-through, comes back, and fades again.
  Test.resize(64, 64)
  local eye = E.SceneObject("eye")
  eye.transform.position = V(0, 0, -10)
  eye:AddComponent(E.Camera).backgroundColor = E.Color.blue
  local wall = E.SceneObject.CreatePrimitive(E.PrimitiveType.Cube)
  wall.layer = E.Layers.NameToLayer("Layer29")
  wall.transform.position, wall.transform.localScale = V(0, 0, -5), V(20, 20, 1)
  wall:TryGetComponent(E.BoxCollider)
  local paint = E.Material(E.Shader.Find("ObstacleFade"))
  paint.color = E.Color.red
  wall:GetComponent(E.MeshRenderer).sharedMaterial = paint
  local fade = eye:AddComponent(Host.ObstacleFadeOut)
  fade.target = E.SceneObject("hero").transform
  local function seenThrough() return Test.pixel(32, 32).b end

  Test.frames()
  Test.near(seenThrough(), 0, 0.02)
  Test.seconds(1)
  Test.near(seenThrough(), 0.4, 0.07)
  Test.seconds(3)
  Test.near(seenThrough(), 0.8, 0.02)

  fade.target.position = V(0, 0, -8)
  Test.seconds(0.5)
  Test.near(seenThrough(), 0.8, 0.02)
  Test.wait(function() return seenThrough() < 0.02 end, 10)
  fade.target.position = V.zero
  Test.seconds(0.9)
  Test.near(seenThrough(), 0, 0.02)
  Test.seconds(2)
  Test.near(seenThrough(), 0.8, 0.02)
  assert(paint.renderQueue == 2000, "the shared material was changed")
  props.destroy(fade)
end

local function shaker(position)
  local shake = E.SceneObject("shaken"):AddComponent(Host.ShakeCamera)
  shake.transform.position, shake.mbRest = position, false
  return shake
end

do -- The wave dies down from the largest amplitude to the smallest.
  local shake = shaker(V(1, 2, 3))
  shake:ShakeScreen(Orient.horizontal, 2, 10, 5, 1, 0, false, nil)
  shake:Simulate(2.5)
  Test.near(shake.transform.position, V(5, 2, 3))
  shake:Simulate(7.5)
  Test.near(shake.transform.position, V(-1, 2, 3))
end

do -- Each shake ends at its own rest position, whatever is asked meanwhile, and may start the next.
  local first, second, ends = shaker(V(1, 2, 3)), shaker(V(9, 9, 9)), 0
  first:ShakeScreen(Orient.vertical, 3, 0.5, 2, 1, 0, false, function()
    first:ShakeScreen(Orient.forward, 3, 0, 2, 1, 0, false, function() ends = ends + 1 end)
  end)
  Test.frames(3)
  first:ShakeScreen(Orient.forward, 3, 9, 2, 1, 0, false, error)
  second:ShakeScreen(Orient.forward, 3, 0.2, 2, 1, 0, false, nil)
  second.mbRest = true
  Test.seconds(1)
  assert(ends == 1 and not first.mIsShake)
  Test.near(first.transform.position, V(1, 2, 3))
  Test.near(second.transform.position, V.zero)
end

do -- Library curves shake it, and carry it to a point.
  local shake, ends = shaker(V(1, 0, 0)), 0
  shake:ShakeScreenByCurve(1, 0, function() ends = ends + 1 end)
  Test.frames()
  assert(ends == 1 and Test.logged("曲线运动库不存在！ curveId=1") == 1)

  local function line(to) return E.AnimationCurve.Linear(0, 0, 1, to) end
  Host.SportLibrary.sl = Host.SportLibrary()
  Host.SportLibrary.sl:AddCurve(line(0), line(2), line(0)).sportCurve.curveFoward = line(1)
  shake:ShakeScreenByCurve(1, 1, nil)
  Test.frames(16)
  Test.near(shake.transform.position, V(1, 1, 0))
  Test.seconds(1)
  shake:Curve_Move(1, 0, 8, 1, 1, false, false, Host.CurveMotion.CurveType.Normal, 1, true)
  Test.frames(15)
  Test.near(shake.transform.position, V(1, 0, 4))
  Test.seconds(1)
  Test.near(shake.transform.position, V(1, 0, 8))
end
