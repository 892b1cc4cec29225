local E = Host.Engine
local Vector3 = E.Vector3

local content = Test.content {
  ["wave.anim"] = {
    wrapMode = "Loop",
    tracks = {
      { path = "Arm", property = "localPosition", keys = { { 0, 0, 0, 0 }, { 1, 0, 2, 0 }, { 2, 0, 0, 0 } } },
      { path = "Arm", property = "m_IsActive", interpolation = "Step", keys = { { 0, 1 }, { 1.5, 0 } } },
      { path = "Arm", type = "Light", property = "intensity", keys = { { 0, 1 }, { 2, 3 } } },
    },
    events = { { time = 0.5, functionName = "Half", intParameter = 7 } },
  },
  ["rise.anim"] = { tracks = { { path = "Arm", property = "localPosition", keys = { { 0, 10, 0, 0 }, { 1, 20, 0, 0 } } } } },
  ["arm.controller"] = {
    parameters = { { name = "go", type = "Trigger" }, { name = "pace", type = "Float", default = 1.5 },
                   { name = "gear", type = "Int" }, { name = "ready", type = "Bool" } },
    defaultState = "wave",
    states = { { name = "wave", clip = "wave.anim", tag = "swing" }, { name = "rise", clip = "rise.anim" }, { name = "empty" } },
    transitions = { { from = "wave", to = "rise", duration = 0, conditions = { { parameter = "go" } } },
                    { from = "empty", to = "wave", duration = 0, conditions = { { parameter = "ready" } } },
                    { from = "rise", to = "empty", hasExitTime = true, exitTime = 0.5, duration = 0 } },
  },
  ["small.controller"] = { states = { { name = "rise", clip = "rise.anim" } } },
  ["armswap.overrideController"] = { controller = "arm.controller", overrides = { ["rise"] = "wave.anim" } },
}

local made = {}
local function case(name, body)
  local ok, problem = xpcall(body, debug.traceback)
  for _, object in ipairs(made) do E.Object.DestroyImmediate(object) end
  made = {}
  if not ok then error(name .. ": " .. problem, 0) end
end

-- A root with one child "Arm" that carries a light.
local function rig(controller)
  local root, arm = E.SceneObject("root"), E.SceneObject("Arm")
  made[#made + 1] = root
  arm.transform:SetParent(root.transform, false)
  arm:AddComponent(E.Light)
  if not controller then return root, arm end
  local animator = root:AddComponent(E.Animator)
  animator.runtimeAnimatorController = content:Load(controller)
  return root, arm, animator
end

case("a clip is exact at its keys, between them and past its end by its wrap mode", function()
  local clip = content:Load("wave.anim", E.AnimationClip)
  assert(clip.length == 2 and clip.isLooping and clip.events[0].intParameter == 7)
  local root, arm = rig()
  for _, row in ipairs {
    { 1, Vector3(0, 2, 0), true, 2 },
    { 0.5, Vector3(0, 1, 0), true, 1.5 },
    { 2.5, Vector3(0, 1, 0), true, 1.5 },
    { 1.75, Vector3(0, 0.5, 0), false, 2.75 },
  } do
    clip:SampleAnimation(root, row[1])
    assert(arm.transform.localPosition == row[2], row[1])
    assert(arm.activeSelf == row[3], row[1])
    Test.near(arm:GetComponent(E.Light).intensity, row[4])
  end
end)

case("an animator plays its default state, and a trigger takes its transition once", function()
  local _, arm, animator = rig("arm.controller")
  assert(animator.isInitialized and animator.parameterCount == 4)
  Test.frames(15)
  Test.near(arm.transform.localPosition, Vector3(0, 1, 0), 0.01)
  local info = animator:GetCurrentAnimatorStateInfo(0)
  assert(info:IsName("wave") and info:IsName("Base Layer.wave") and not info:IsName("Base Layer.rise"))
  assert(info.fullPathHash == E.Animator.StringToHash("Base Layer.wave") and info:IsTag("swing"))
  Test.near(info.normalizedTime, 0.25, 0.01)
  animator:SetTrigger("go")
  Test.frames(1)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("rise"))
  assert(not animator:GetBool("go"), "the transition used the trigger up")
  Test.frames(14)
  assert(arm.transform.localPosition.x > 10)
  Test.frames(2)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("empty"), "half of rise leads on by exit time")
  animator:SetBool("ready", true)
  Test.frames(1)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("wave") and animator:GetBool("ready"), "a bool is not used up")
end)

case("parameters read back by name and hash, and come back to their defaults on re-activation", function()
  local root, _, animator = rig("arm.controller")
  Test.near(animator:GetFloat("pace"), 1.5)
  animator:SetFloat(E.Animator.StringToHash("pace"), 4)
  animator:SetInteger("gear", 3)
  animator:SetBool("ready", true)
  assert(animator:GetFloat("pace") == 4 and animator:GetInteger("gear") == 3 and animator:GetBool("ready"))
  animator:Play("rise")
  root:SetActive(false)
  assert(not animator.isInitialized)
  root:SetActive(true)
  Test.frames(1)
  assert(animator:GetFloat("pace") == 1.5 and animator:GetInteger("gear") == 0 and not animator:GetBool("ready"))
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("wave"))
end)

case("a cross-fade passes through poses between the two clips", function()
  local _, arm, animator = rig("arm.controller")
  animator:Play("wave", 0, 0.5)
  animator:Update(0)
  assert(arm.transform.localPosition == Vector3(0, 2, 0))
  animator:CrossFade("rise", 0.5)
  assert(animator:IsInTransition(0) and animator:GetNextAnimatorStateInfo(0):IsName("rise"))
  Test.frames(15)
  local halfway = arm.transform.localPosition
  assert(halfway.x > 3 and halfway.x < 9 and halfway.y > 0.3, tostring(halfway))
  Test.frames(16)
  assert(not animator:IsInTransition(0) and animator:GetCurrentAnimatorStateInfo(0):IsName("rise"))
  assert(arm.transform.localPosition.y == 0)
  -- In seconds, by name or hash.
  animator:PlayInFixedTime("wave", 0, 0.5)
  animator:Update(0)
  assert(arm.transform.localPosition == Vector3(0, 1, 0))
  animator:CrossFadeInFixedTime("rise", 0.2)
  assert(animator:IsInTransition(0) and animator:GetNextAnimatorStateInfo(0):IsName("rise"))
  animator:PlayInFixedTime(E.Animator.StringToHash("rise"), 0, 0.5)
  animator:Update(0)
  assert(arm.transform.localPosition == Vector3(15, 0, 0))
end)

case("an override controller swaps a clip for its own animator only", function()
  local _, plain, first = rig("arm.controller")
  local _, swapped, second = rig("armswap.overrideController")
  local override = content:Load("armswap.overrideController", E.AnimatorOverrideController)
  assert(override.runtimeAnimatorController == content:Load("arm.controller", E.AnimatorController))
  local clips = override.animationClips
  assert(clips.Count == 3 and clips[0].name == "wave" and clips[1].name == "wave" and clips[2] == nil)
  assert(clips[1].length == 2 and override:get_Item("rise").name == "wave" and override.overridesCount == 2)
  for _, animator in ipairs { first, second } do
    animator:Play("rise", 0, 0.5)
    animator:Update(0)
  end
  assert(plain.transform.localPosition == Vector3(15, 0, 0))
  assert(swapped.transform.localPosition == Vector3(0, 2, 0), "half of the two seconds of wave")

  local overrides, found = override:GetOverrides(), nil
  assert(overrides.Count == 2)
  for i = 0, overrides.Count - 1 do
    if overrides[i].Key.name == "rise" then found = overrides[i] end
  end
  assert(found and found.Value.name == "wave")
  override:ApplyOverrides { { Key = found.Key, Value = nil } }
  assert(override:get_Item("rise") == nil and override.animationClips[1].name == "rise")
  override:set_Item("rise", content:Load("wave.anim", E.AnimationClip))
end)

case("an animator stops, and starts again, as the controller below its override goes and changes", function()
  local _, arm, animator = rig("arm.controller")
  local override = E.AnimatorOverrideController(animator.runtimeAnimatorController)
  animator.runtimeAnimatorController = override
  animator:Play("empty")
  Test.frames(1)
  override.runtimeAnimatorController = nil
  Test.frames(2)
  assert(not animator.isInitialized)
  override.runtimeAnimatorController = content:Load("small.controller")
  Test.frames(2)
  assert(animator.isInitialized and animator:GetCurrentAnimatorStateInfo(0):IsName("rise"))
  assert(arm.transform.localPosition.x > 10)
end)

case("an animator on a root drives a model put below it, by bone name", function()
  local root, _, animator = rig("arm.controller")
  local model, bone = E.SceneObject("model"), E.SceneObject("Arm")
  bone.transform:SetParent(model.transform, false)
  model.transform:SetParent(root.transform, false)
  E.Object.DestroyImmediate(root.transform:Find("Arm").sceneObject)
  animator:Rebind()
  animator:Play("wave", 0, 0.5)
  animator:Update(0)
  assert(bone.transform.localPosition == Vector3(0, 2, 0))
end)

case("events fire as their time passes", function()
  local _, _, animator = rig("arm.controller")
  local fired = {}
  animator.onAnimationEvent = function(event) fired[#fired + 1] = event.functionName end
  Test.frames(20)
  assert(#fired == 1 and fired[1] == "Half")
  -- A handler may take the controller away.
  animator:Play("wave", 0, 0)
  animator.onAnimationEvent = function() animator.runtimeAnimatorController = nil end
  Test.frames(20)
  assert(not animator.isInitialized and Test.logged("null reference") == 0)
end)

case("a handler that updates its own animator is refused, and the events go on at their pace", function()
  local _, _, animator = rig("arm.controller")
  local fired, refusals = 0, {}
  animator.onAnimationEvent = function()
    fired = fired + 1
    local ok, problem = pcall(animator.Update, animator, 0.5)
    if not ok then refusals[#refusals + 1] = problem end
  end
  Test.frames(20)
  assert(fired == 1 and #refusals == 1, fired)
  assert(refusals[1]:find("cannot be called from the animator's own events", 1, true), refusals[1])
  -- Outside its handler an update goes on as before, and one that passes the event fires it once.
  animator:Play("wave", 0, 0)
  animator:Update(0.75)
  assert(fired == 2 and #refusals == 2)
  -- Unguarded, the refusal ends the handler with an error that is logged, and nothing more.
  animator.onAnimationEvent = function() animator:Update(0.5) end
  animator:Play("wave", 0, 0)
  animator:Update(0.75)
  assert(Test.logged("cannot be called from the animator's own events") >= 1)
end)

for _, row in ipairs {
  { "bad.anim", { tracks = { { path = "A", property = "localPosition", keys = { { 1, 0, 0, 0 }, { 0, 1, 1, 1 } } } } }, "do not rise" },
  { "bad.anim", { tracks = { { path = "A", property = "localPosition", keys = { { 0, 1 } } } } }, "keys[0]: a key needs 4 numbers" },
  { "bad.anim", { tracks = { { path = "A", property = "speed", keys = { { 0, 1 } } } } }, "needs the type" },
  { "bad.controller", { states = { { name = "a" } }, transitions = { { from = "a", to = "b", hasExitTime = true } } }, "no state \"b\"" },
  { "bad.controller", { states = { { name = "a" } }, transitions = { { from = "a", to = "a" } } }, "needs a condition or an exit time" },
} do
  local bundle = Test.content { [row[1]] = row[2] }
  Test.fails(function() bundle:Load(row[1]) end, row[3])
  bundle:Unload(true)
end
