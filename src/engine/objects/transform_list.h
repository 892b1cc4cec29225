#pragma once

#include "engine/base/small_vector.h"

namespace waystone {

class Transform;

/// The children of a transform, or the roots of a scene, in order. Most nodes of a skeleton or of an
/// effect have at most three children, which so lie in the node itself.
using TransformList = SmallVector<Transform*, 3>;

}  // namespace waystone
