#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace waystone {

/// The space that a camera or a projector sees. The tests may say yes to what lies just outside a corner.
class Frustum {
 public:
  /// All of space.
  Frustum() = default;
  /// `toClip` takes positions that are measured from `origin`.
  Frustum(const Matrix4x4& toClip, Vector3 origin);

  bool Intersects(const Bounds& bounds) const;
  bool Intersects(Vector3 center, float radius) const;

 private:
  std::array<Vector4, 6> m_Planes;
  Vector3 m_Origin;
};

}  // namespace waystone
