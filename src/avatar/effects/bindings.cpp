/*
 * Registers the effect components by name. The cached components are exposed as properties through
 * their getters, so reading one performs the look-up when its cache is empty, and the handles
 * themselves stay private.
 */
#include "avatar/effects/animation_active_start.h"
#include "avatar/effects/fx_behaviour.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(EffectComponents) {
  registry.Class<FXBehaviour, Component>("FXBehaviour")
      .Property("CacheTransform", &FXBehaviour::CacheTransform)
      .Property("CacheAnimator", &FXBehaviour::CacheAnimator)
      .Property("CacheCollider", &FXBehaviour::CacheCollider)
      .Property("CacheImage", &FXBehaviour::CacheImage)
      .Property("CacheSpriteRenderer", &FXBehaviour::CacheSpriteRenderer);

  registry.Class<AnimationActiveStart, Component>("AnimationActiveStart");
}

}  // namespace waystone
