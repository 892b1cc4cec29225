#pragma once

#include <array>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace waystone {

/// Transforms column vectors. Laid out column by column, as shaders take it. Identity at first.
struct Matrix4x4 {
  std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  /// Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);

  constexpr Vector4 operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
  }
  constexpr Matrix4x4 operator*(const Matrix4x4& m) const {
    return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
  }
  constexpr bool operator==(const Matrix4x4&) const = default;

  /// For an affine matrix; a projection needs ProjectPoint.
  constexpr Vector3 MultiplyPoint(Vector3 point) const { return (*this * Vector4(point, 1)).xyz(); }
  constexpr Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0)).xyz(); }
  /// With the division by w; zero where w is 0.
  Vector3 ProjectPoint(Vector3 point) const;

  /// All zeros when there is no inverse.
  Matrix4x4 inverse() const;
  Matrix4x4 transposed() const;
  float determinant() const;
};

}  // namespace waystone
