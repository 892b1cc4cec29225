/*
 * Takes the six planes of a view out of its clip matrix and tests boxes against them, relative to
 * one origin.
 */
#include "engine/render/cameras/frustum.h"

namespace waystone {

Frustum::Frustum(const Matrix4x4& toClip, Vector3 origin) : m_Origin(origin) {
  const std::array<Vector4, 4> rows = toClip.transposed().columns;
  for (size_t index = 0; index < m_Planes.size(); ++index) {
    // From -w <= x <= w come w + x >= 0 and w - x >= 0; likewise for y and z.
    const Vector4 plane = index % 2 == 0 ? rows[3] + rows[index / 2] : rows[3] - rows[index / 2];
    const float length = plane.xyz().magnitude();
    m_Planes[index] = length > 0 ? plane / length : plane;
  }
}

bool Frustum::Intersects(const Bounds& bounds) const {
  const Vector4 center(bounds.center - m_Origin, 1);
  return std::ranges::none_of(m_Planes, [&](Vector4 plane) {
    return Dot(plane, center) <
           -Dot(Vector3(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z)), bounds.extents);
  });
}

}  // namespace waystone
