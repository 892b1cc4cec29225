-- Each child camera in turn turns a full circle about the vertical axis, keeping its pitch.
local E = Host.Engine

local function rig(children, speed)
  local root = E.SceneObject("viewpoints")
  local made = {}
  for i = 1, children do
    made[i] = E.SceneObject("view" .. i, root.transform)
    made[i]:AddComponent(E.Camera)
    made[i].transform.localEulerAngles = E.Vector3(30, 77, 0)
  end
  local profiler = root:AddComponent(Host.SceneCameraProfiler)
  if speed then profiler.rotationSpeed = speed end
  return root, made
end
local function active(made)
  local names = {}
  for _, child in ipairs(made) do if child.activeSelf then names[#names + 1] = child.name end end
  return table.concat(names, " ")
end

do -- Three children, each active for 360 / speed seconds, one at a time, then none.
  local _, made = rig(3, 90)
  assert(made[1].tag == "MainCamera" and made[3].tag == "MainCamera")
  assert(active(made) == "view1")
  local seen, since = {}, {}
  for _ = 1, 14 * 30 do
    Test.frames(1)
    local now = active(made)
    assert(not now:find(" "), now)
    if seen[#seen] ~= now then
      seen[#seen + 1] = now
      since[#since + 1] = E.Time.time
    end
    if now == "view1" then
      local euler = made[1].transform.localEulerAngles
      assert(math.abs(euler.x - 30) < 0.01, euler.x)
    end
  end
  assert(table.concat(seen, ",") == "view1,view2,view3,", table.concat(seen, ","))
  -- view2 and view3 each turn for 360 / 90 = 4 seconds, to within a frame or two.
  for i = 2, 3 do
    local lasted = since[i + 1] - since[i]
    assert(math.abs(lasted - 4) < 0.1, i .. ": " .. lasted)
  end
end

do -- Without children nothing happens; a speed of 0 keeps the first one for good.
  local root = rig(0)
  Test.frames(3)
  assert(root.transform.childCount == 0)
  local _, made = rig(2, 0)
  Test.seconds(30)
  assert(active(made) == "view1")
end
