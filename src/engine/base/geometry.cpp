#include "engine/base/geometry.h"

namespace waystone {
namespace {

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 gap = Abs(center - other.center) - extents - other.extents;
  return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Vector3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += Abs(matrix.columns[axis].xyz()) * extents[axis];
  return {matrix.MultiplyPoint(center), reach * 2};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  const float along = -DistanceTo(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace waystone
