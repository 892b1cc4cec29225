-- Plays the sample as a player would, from a cold start with an outdated package to the meadow.
local Engine = Host.Engine
local pictures = os.getenv("SAMPLE_PICTURES")  -- a folder for a screenshot before each tap

local function find(name)
  Test.wait(function() return Engine.SceneObject.Find(name) end, 120)
  return Engine.SceneObject.Find(name).transform
end
local function textOf(node) return node:GetComponentInChildren(Engine.Text).text end
local function tap(name)
  local node = find(name)
  Test.seconds(0.3)
  if pictures then Test.screenshot(("%s/%s-%d.png"):format(pictures, name, Engine.Screen.width)) end
  local centre = node:TransformPoint(Engine.Vector3(node.rect.center.x, node.rect.center.y, 0))
  Test.tap(centre.x, centre.y)
end

-- The mean colour of a row of the ground, above the panel.
local function ground()
  local sum = Engine.Color(0, 0, 0, 0)
  for x = 40, 920, 40 do sum = sum + Test.pixel(x, 110) end
  return sum * (1 / 23)
end

Test.boot()
tap "sure"
assert(textOf(find "Version") == "Version 2", "the scripts were not updated")
Engine.Time.timeScale = 20
Test.seconds(4)  -- the player lingers until idle bundles are unloaded
Engine.Time.timeScale = 1
tap "Login"
tap "Amber Hills"
Test.wait(function() return textOf(find "News") ~= "" end)

find "wanderer(Clone)"
-- The camera follows the hero entity, which its skin dresses as the wanderer.
local hero, eye = Host.BigWorld.GMEntityManager.heroEntity.transform, Engine.Camera.main.transform
local above = find "wanderer(Clone)"
while above and above ~= hero do above = above.parent end
assert(above == hero, "the wanderer is not the hero entity's skin")
Test.seconds(1)
local start = eye.position
Test.seconds(4)
assert((eye.position - start).magnitude > 1 and (eye.position - hero.position).magnitude < 12)
local turf = ground()
assert(turf.g > turf.r and turf.g > 1.2 * turf.b, tostring(turf))
assert(Test.listen(0.5).left > 0.005)

local heading = eye.forward
Test.drag(300, 300, 600, 300)
Test.seconds(1)
assert((eye.forward - heading).magnitude > 0.5, "a drag did not turn the camera")
Test.drag(600, 300, 300, 300)

tap "Graphics"
assert(Host.QualityManager.currentLevel == Host.QualityManager.QualityLevel.Low)
tap "Weather"
tap "Weather"
Test.seconds(2)
assert(ground().b > turf.b + 0.1, "no snow lies")
tap "Volume"
Test.near(Host.AudioManager.GetVolume("MASTER_Volume"), -6, 0.3)
assert(Test.logged("ERROR") == 0 and Test.logged("stack traceback") == 0)

Test.resize(540, 960)
tap "Graphics"
assert(Host.QualityManager.currentLevel == Host.QualityManager.QualityLevel.Middle, "no tap on an upright screen")
print(io.open("/proc/self/status"):read("a"):match("VmHWM[^\n]*"))
