-- The small components that effect templates carry, driven as a template would.
local E = Host.Engine

local function case(name, body)
  local ok, failure = pcall(body)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end

case("an effect base finds its object's animator again once it is replaced", function()
  local object = E.SceneObject("fx")
  local fx = object:AddComponent(Host.FXBehaviour)
  assert(fx.CacheAnimator == nil and fx.CacheTransform == object.transform)
  local first = object:AddComponent(E.Animator)
  assert(fx.CacheAnimator == first)
  E.Object.Destroy(first)
  Test.frames(1)
  local second = object:AddComponent(E.Animator)
  assert(fx.CacheAnimator == second)
end)

case("an active-start component restarts its object once", function()
  local object = E.SceneObject("restarted")
  local loop = object:AddComponent(Host.AnimLoop)
  object:AddComponent(Host.AnimationActiveStart)
  Test.frames(1)
  -- The loop was paused and played again by the restart, and is still the one tween.
  local tween = loop.tweener
  Test.frames(2)
  assert(tween == loop.tweener and tween.isPlaying and object.activeSelf)
end)
