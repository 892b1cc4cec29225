/*
 * Tests axis-aligned boxes for overlap and finds the box around a transformed one.
 */
#include "engine/base/geometry.h"

namespace waystone {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 gap = Abs(center - other.center) - extents - other.extents;
  // Boxes that only touch have a gap of 0 and count as intersecting.
  return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Vector3 reach;
  // Absolute values add up the farthest reach of the corners: extents of 1 turned by 45 degrees
  // about z reach 1.414 along x.
  for (int axis = 0; axis < 3; ++axis) reach += Abs(matrix.columns[axis].xyz()) * extents[axis];
  return {matrix.MultiplyPoint(center), reach * 2};
}

}  // namespace waystone
