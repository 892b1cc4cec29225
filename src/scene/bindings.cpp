/*
 * Registers SceneEntity for reflection, with two properties that are bound through one member
 * each.
 */
#include "engine/reflect/describe.h"
#include "scene/entities.h"

namespace waystone {

BINDINGS(SceneEntities) {
  registry.Class<SceneEntity>("SceneEntity")
      .Property("transform", &SceneEntity::transform)
      .Property("skinInitialized", &SceneEntity::skinInitialized);
}

}  // namespace waystone
