#pragma once

#include <cmath>
#include <string>

#include "engine/base/vector.h"

namespace waystone {

/// A rotation. Euler angles are in degrees and turn about z, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  static const Quaternion identity;

  static Quaternion Euler(Vector3 angles);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Identity for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// Each in [0, 360).
  Vector3 eulerAngles() const;
  constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
  /// Identity when there is no length to divide by.
  Quaternion normalized() const {
    // One root serves the test and the division. A length that overflows to infinity leaves no
    // direction to keep: identity, as for none.
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > c_VectorEpsilon) || length == c_Infinity) return identity;
    return {x / length, y / length, z / length, w / length};
  }

  /// `a * b` turns by b, then by a.
  constexpr Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 t = Cross({x, y, z}, v) * 2;
    return v + t * w + Cross({x, y, z}, t);
  }
  constexpr bool operator==(const Quaternion&) const = default;
  std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{};

/// The angle of the shortest turn between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Both take the short way round and clamp t.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

}  // namespace waystone
