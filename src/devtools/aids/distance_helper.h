#pragma once

#include "engine/base/vector.h"
#include "engine/objects/component.h"
#include "engine/objects/transform.h"

namespace waystone {

/// A probe for level designers: how far the target is and at which bearing, with two
/// reconstructions of the offset from bearing and distance to check the sums by eye. Without a
/// target it keeps its last values. Main thread only.
class DistanceHelper final : public Component {
 public:
  Handle<Transform> target;
  float distance = 0;
  /// From this object toward the target, of length 1.
  Vector3 vec;
  /// The target's bearing about this object's vertical axis, from its facing, 0 to 360 degrees.
  float angle = 0;
  Vector3 validate;
  Vector3 validate2;

  /// Measures now; the frame does this each update.
  void Measure();

 private:
  void OnUpdate() override { Measure(); }
};

}  // namespace waystone
