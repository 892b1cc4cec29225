-- Gives the animator clips named for a queue: hero_attack (0.5 s) and hero_idle (1 s) take the place of
-- attack and idle, over the controller it has.
return function(animator)
  local base = animator.runtimeAnimatorController
  if base.runtimeAnimatorController then base = base.runtimeAnimatorController end
  local named = Host.Engine.AnimatorOverrideController()
  named.runtimeAnimatorController = base
  for state, seconds in pairs { attack = 0.5, idle = 1 } do
    local clip = Host.Engine.AnimationClip()
    clip.name, clip.length = "hero_" .. state, seconds
    named:set_Item(state, clip)
  end
  animator.runtimeAnimatorController = named
end
