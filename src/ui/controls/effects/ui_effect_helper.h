#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

/// Marks an interface node whose material runs on the shaders' time, which XShader feeds; it has no
/// work of its own in a frame.
class UIEffectHelper final : public Component {
 public:
  const PropertyId _XTime_ID{"_XTime"};
  Vector4 tempVec4;
};

}  // namespace waystone
