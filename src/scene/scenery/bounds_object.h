#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Holds the box of a 3D stage in the interface, from the object's position.
class BoundsObject : public Component {
 public:
  Bounds bounds;
};

}  // namespace waystone
