#pragma once

#include <algorithm>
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
  /// Inline: culling passes test thousands of spheres a frame with it.
  bool Intersects(Vector3 center, float radius) const {
    const Vector4 point(center - m_Origin, 1);
    return std::ranges::none_of(m_Planes, [&](const Vector4& plane) { return Dot(plane, point) < -radius; });
  }

 private:
  /// Facing in, each with its distance from m_Origin: a point p is inside when
  /// Dot(plane, Vector4(p - m_Origin, 1)) is not negative for all six.
  std::array<Vector4, 6> m_Planes;
  Vector3 m_Origin;
};

}  // namespace waystone
