#pragma once

#include "engine/base/vector.h"

namespace waystone {

class Camera;

/// For a component that can refuse hits on the graphics on and below its object, while it is enabled.
/// It does not reach into a canvas that sorts by itself.
class HitFilter {
 public:
  /// `eventCamera` is null for an overlay.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;

 protected:
  ~HitFilter() = default;
};

}  // namespace waystone
