#pragma once

#include <optional>

#include "engine/physics/body.h"

// Private to this folder. The library closes in on a convex shape step by step and stops when it is near:
// centimetres above a wide floor, and with a normal that is degrees off. This finishes the job.
namespace waystone::physics {

struct Entry {
  /// Along the line, from the point that was given; negative when behind it.
  float distance = 0;
  Vector3 normal;
};

/// Where the line through `point` enters a box, sphere or capsule; nothing when it passes by.
/// `direction` has length 1.
std::optional<Entry> ExactEntry(const btCollisionObject& primitive, Vector3 point, Vector3 direction);

}  // namespace waystone::physics
