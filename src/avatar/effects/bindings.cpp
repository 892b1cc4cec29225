#include "avatar/effects/fx_behaviour.h"
#include "avatar/effects/ui_effect_helper.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(EffectComponents) {
  registry.Class<FXBehaviour, Component>("FXBehaviour")
      .Property("CacheTransform", &FXBehaviour::CacheTransform)
      .Property("CacheCollider", &FXBehaviour::CacheCollider)
      .Property("CacheImage", &FXBehaviour::CacheImage)
      .Property("CacheSpriteRenderer", &FXBehaviour::CacheSpriteRenderer);

  registry.Class<UIEffectHelper, Component>("UIEffectHelper");
}

}  // namespace waystone
