-- The animation guide's examples, run as written on the sample's packed figure: its body skin put on
-- a skeleton of its own, and the guide's controller, the figure's, played by an animator.
local guide = require "guide"
local E = Host.Engine
local Assets = Host.AssetManagement.AssetUtility
local function raw(name, type) return Test.finished(Assets.LoadAsset(name, type)):GetRawObject(type) end

local figure = Test.finished(Assets.LoadAsset("figure.glb", E.SceneObject)):Instantiate()
local controller = raw("figure.controller", E.RuntimeAnimatorController)
local sandbox = setmetatable({ skinTemplate = raw("figure_body.glb", E.SceneObject), figure = figure, controller = controller },
  { __index = _G })
guide.run("docs", "animation.md", sandbox)

-- The skin is bound to the figure's own bones, none missing.
local renderer = figure.transform:Find("skin_body"):GetComponent(E.SkinnedMeshRenderer)
assert(renderer.bones.Count == 60 and renderer.rootBone:IsChildOf(figure.transform))
for i = 0, renderer.bones.Count - 1 do assert(renderer.bones[i]:IsChildOf(figure.transform), "bone " .. i) end

-- The animator plays the attack at once, from its start.
local animator = figure:GetComponent(E.Animator)
local state = animator:GetCurrentAnimatorStateInfo(0)
assert(state:IsName("attack") and state.normalizedTime == 0 and not animator:IsInTransition(0))
assert(animator:GetInteger("move") == 2)
Test.frames(1)
E.Object.Destroy(figure)
