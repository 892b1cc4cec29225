#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// An outline in its object's x and y, for hit filters that want more than a rectangle. It has no part
/// in the world's collision.
class PolygonCollider2D final : public Component {
 public:
  /// Takes the point straight onto the object's plane. False while it is disabled.
  bool OverlapPoint(Vector3 worldPoint) const;

  /// In either order. Where the outline crosses itself, what it encloses twice is outside.
  std::vector<Vector2> points;
  Vector2 offset;
};

}  // namespace waystone
