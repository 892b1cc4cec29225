/*
 * Registers four scenery components with the reflection registry, tying each string name to a C++
 * member. The strings are separate from the identifiers, so renaming a member here does not change
 * the name it is reached by.
 */
#include "engine/reflect/describe.h"
#include "scene/scenery/bounds_object.h"
#include "scene/scenery/trees_control.h"
#include "scene/scenery/world_projection.h"
#include "scene/scenery/xgrass_interactive_manager.h"

namespace waystone {

BINDINGS(Scenery) {
  registry.Class<TreesControl, Component>("TreesControl")
      .Field("offRight", &TreesControl::offRight, Stored)
      .Field("offLeft", &TreesControl::offLeft, Stored);

  // The camera is a property with a getter alone, because the component creates it itself.
  registry.Class<WorldProjection, Component>("WorldProjection")
      .Field("targetRenderer", &WorldProjection::targetRenderer, Stored)
      .Field("eyepos", &WorldProjection::eyepos, Stored)
      .Field("eyerot", &WorldProjection::eyerot, Stored)
      .Field("cullingMask", &WorldProjection::cullingMask, Stored)
      .Field("textureSize", &WorldProjection::textureSize, Stored)
      .Field("renderDistance", &WorldProjection::renderDistance, Stored)
      .Property("renderCamera", &WorldProjection::renderCamera);

  // These are all static functions, so callers need no manager object to register a transform.
  registry.Class<XGrassInteractiveManager, Component>("XGrassInteractiveManager")
      .Static("Register", &XGrassInteractiveManager::Register)
      .Static("UnRegister", &XGrassInteractiveManager::UnRegister)
      .Static("Contains", &XGrassInteractiveManager::Contains)
      .Static("IsValid", &XGrassInteractiveManager::IsValid);

  registry.Class<BoundsObject, Component>("BoundsObject").Field("bounds", &BoundsObject::bounds, Stored);
}

}  // namespace waystone
