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

  /// Facing in, each with its distance from `origin()`: a point p is inside when
  /// Dot(plane, Vector4(p - origin(), 1)) is not negative for all six.
  const std::array<Vector4, 6>& planes() const { return m_Planes; }
  Vector3 origin() const { return m_Origin; }

 private:
  std::array<Vector4, 6> m_Planes;
  Vector3 m_Origin;
};

}  // namespace waystone
