#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace waystone {

/// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 min, Vector2 size) : Rect(min.x, min.y, size.x, size.y) {}
  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return min() + size() / 2; }

  /// The lower and left edges are inside, the other two are not.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool Overlaps(const Rect& r) const {
    return r.xMax() > x && r.x < xMax() && r.yMax() > y && r.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2; }

  constexpr void Encapsulate(Vector3 point) { *this = MinMax(Min(min(), point), Max(max(), point)); }
  bool Contains(Vector3 point) const { return Intersects({point, Vector3::zero}); }
  bool Intersects(const Bounds& other) const;
  /// The box round this one after an affine transform.
  Bounds Transformed(const Matrix4x4& matrix) const;
  constexpr bool operator==(const Bounds&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward;

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0;

  constexpr Plane() = default;
  Plane(Vector3 normal, Vector3 point) : normal(normal.normalized()), distance(-Dot(this->normal, point)) {}

  /// Positive on the side that the normal points to.
  constexpr float DistanceTo(Vector3 point) const { return Dot(normal, point) + distance; }
};

}  // namespace waystone
