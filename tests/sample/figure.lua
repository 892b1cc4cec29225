-- The sample's rigged figure, out of its real bundles: a skeleton dressed with three skins and a
-- sword on the hand, walking, cross-fading to a run, and run by an override controller that swaps
-- the run clip of one figure only. SAMPLE_PICTURES names a folder for screenshots.
local E = Host.Engine
local Vector3, Quaternion, Color = E.Vector3, E.Quaternion, E.Color
local Assets = Host.AssetManagement.AssetUtility
local pictures = os.getenv("SAMPLE_PICTURES")

local function raw(name, type) return Test.finished(Assets.LoadAsset(name, type)):GetRawObject(type) end

local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end

-- Copies a skin template's mesh, materials and bounds onto a renderer of the skeleton, and binds it
-- to the skeleton's own bones by name. The template itself is never instantiated.
local function dress(skeleton, skinName)
  local source = raw(skinName, E.SceneObject):GetComponentInChildren(E.SkinnedMeshRenderer)
  local part = E.SceneObject(source.sceneObject.name)
  part.transform:SetParent(skeleton.transform, false)
  local renderer = part:AddComponent(E.SkinnedMeshRenderer)
  renderer.sharedMesh, renderer.sharedMaterials, renderer.localBounds = source.sharedMesh, source.sharedMaterials, source.localBounds
  local bones = {}
  for i = 0, source.bones.Count - 1 do bones[#bones + 1] = find(skeleton.transform, source.bones[i].name) end
  renderer.bones, renderer.rootBone = bones, find(skeleton.transform, source.rootBone.name)
  return renderer
end

local function figure(x, controller, low)
  local skeleton = Test.finished(Assets.LoadAsset("figure.glb", E.SceneObject)):Instantiate()
  skeleton.transform.position = Vector3(x, 0, 0)
  local suffix = low and "_low" or ""
  local skins = { dress(skeleton, "figure_body" .. suffix .. ".glb"), dress(skeleton, "figure_face" .. suffix .. ".glb"),
                  dress(skeleton, "figure_hair" .. suffix .. ".glb") }
  local sword = Test.finished(Assets.LoadAsset("figure_sword.glb", E.SceneObject)):Instantiate()
  local grip = sword:AddComponent(E.ParentConstraint)
  local source = E.ConstraintSource()
  source.sourceTransform = find(skeleton.transform, "Weapon_R")
  grip:AddSource(source)
  grip:SetRotationOffset(0, Vector3(90, 0, 0))
  grip.constraintActive = true
  local animator = skeleton:AddComponent(E.Animator)
  animator.runtimeAnimatorController = raw(controller, E.RuntimeAnimatorController)
  return { skeleton = skeleton, skins = skins, sword = sword, animator = animator,
           bone = function(name) return find(skeleton.transform, name) end }
end

Test.resize(480, 270)
local eye = E.SceneObject("Eye")
eye.tag = "MainCamera"
local camera = eye:AddComponent(E.Camera)
camera.backgroundColor, camera.fieldOfView = Color(0.2, 0.2, 0.2), 40
eye.transform.position = Vector3(3.5, 1.3, 5.5)
eye.transform:LookAt(Vector3(0, 0.9, 0))
local sun = E.SceneObject("Sun")
sun:AddComponent(E.Light)
sun.transform.rotation = Quaternion.Euler(40, 210, 0)

local walker = figure(0, "figure.controller")
local runner = figure(-1.5, "figure.controller", true)
local heavy = figure(1.5, "figure_heavy.overrideController")
assert(walker.animator.isInitialized and #walker.skins == 3 and walker.skins[1].bones.Count == 60)

local function seen(point) return camera:WorldToScreenPoint(point) end
local function shot(name) if pictures then Test.screenshot(("%s/figure-%s.png"):format(pictures, name)) end end
local function near(a, b, tolerance) return (a - b).magnitude <= (tolerance or 0.03) end
-- What lies on screen half way between two bones.
local function between(body, a, b)
  local point = seen((body.bone(a).position + body.bone(b).position) * 0.5)
  return Test.pixel(point.x, point.y)
end

-- Walking: the mesh bends with the legs, and the sword stays in the hand.
for _, body in ipairs { walker, runner, heavy } do body.animator:SetInteger("move", 1) end
local knees = {}
for step = 1, 6 do
  Test.frames(5)
  shot("walk-" .. step)
  knees[#knees + 1] = walker.bone("LowerLeg_L").position
  for _, body in ipairs { walker, runner, heavy } do
    assert(near(body.sword.transform.position, body.bone("Weapon_R").position, 1e-3), "the sword follows the hand")
  end
  local shin, thigh = between(walker, "LowerLeg_L", "Foot_L"), between(walker, "UpperLeg_L", "LowerLeg_L")
  assert(shin.b > shin.r and thigh.b > thigh.r, "the body skin covers the moving leg " .. tostring(shin))
  local blade = seen(walker.sword.transform:TransformPoint(Vector3(0, 0.4, 0)))
  local steel = Test.pixel(blade.x, blade.y)
  assert(math.abs(steel.r - steel.b) < 0.15 and steel.r > 0.3, "the blade shows at the hand " .. tostring(steel))
end
assert(not near(knees[1], knees[4], 0.05), "the knee moves through the walk")

-- A cross-fade from walk to run passes through poses between the two: against a figure that keeps
-- walking and one that runs from the same moment.
local fading, steady = runner, walker
local running = heavy
running.animator.runtimeAnimatorController = raw("figure.controller", E.RuntimeAnimatorController)
running.animator:Play("run", 0, 0)
fading.animator:Play("walk", 0, steady.animator:GetCurrentAnimatorStateInfo(0).normalizedTime)
fading.animator:CrossFade("run", 0.5, 0, 0)
for _, body in ipairs { running, fading } do body.animator:SetInteger("move", 2) end
for step = 1, 12 do
  Test.frames(1)
  if step == 6 then shot("fade") end
  local a, b, c = steady.bone("UpperLeg_L").localRotation, running.bone("UpperLeg_L").localRotation, fading.bone("UpperLeg_L").localRotation
  if step < 12 and Quaternion.Angle(a, b) > 2 then
    assert(fading.animator:IsInTransition(0))
    assert(math.abs(Quaternion.Angle(a, c) + Quaternion.Angle(c, b) - Quaternion.Angle(a, b)) < 1.5, "between walk and run")
    assert(Quaternion.Angle(a, c) > 0.2 and Quaternion.Angle(c, b) > 0.2, "neither the walk nor the run")
  end
end
Test.frames(10)
assert(fading.animator:GetCurrentAnimatorStateInfo(0):IsName("run") and not fading.animator:IsInTransition(0))

-- An override controller swaps the run clip of one figure only.
local plain = walker.animator
plain.runtimeAnimatorController = raw("figure.controller", E.RuntimeAnimatorController)
local swapped = figure(3, "figure_heavy.overrideController")
for _, animator in ipairs { plain, swapped.animator, running.animator } do
  animator:Play("run", 0, 0)
  animator:SetInteger("move", 2)
end
Test.frames(7)
shot("override")
assert(swapped.animator:GetCurrentAnimatorStateInfo(0):IsName("run"))
assert(swapped.animator.runtimeAnimatorController.animationClips[2].name == "walk")
assert(plain.runtimeAnimatorController.animationClips[2].name == "run")
assert(Quaternion.Angle(running.bone("UpperLeg_L").localRotation, walker.bone("UpperLeg_L").localRotation) < 0.01)
-- A walk bends the elbows by 15 degrees and a run by 80.
assert(math.abs(Quaternion.Angle(swapped.bone("LowerArm_L").localRotation, walker.bone("LowerArm_L").localRotation) - 65) < 1,
       "the heavy figure walks where the others run")

-- A skin's own model, instantiated, is bound to the bones of the copy, not of the template.
local copy = Test.finished(Assets.LoadAsset("figure_body.glb", E.SceneObject)):Instantiate()
local skinned = copy:GetComponentInChildren(E.SkinnedMeshRenderer)
assert(skinned.bones.Count == 60 and skinned.rootBone:IsChildOf(copy.transform) and skinned.bones[59]:IsChildOf(copy.transform))
assert(skinned.sharedMesh.isSkinned and skinned.sharedMesh.bindposes.Count == 60)
