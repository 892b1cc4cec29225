/*
 * Builds transforms from their parts and leaves inverse, transpose and determinant to glm, whose
 * matrix holds the same floats column by column, so a bit cast converts either way.
 */
#include "engine/base/matrix.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <bit>

namespace waystone {
namespace {

glm::mat4 ToGlm(const Matrix4x4& m) { return std::bit_cast<glm::mat4>(m); }
Matrix4x4 FromGlm(const glm::mat4& m) { return std::bit_cast<Matrix4x4>(m); }

}  // namespace

// Each of the first three columns is a turned axis times its scale. Nothing divides by the
// quaternion's length, so `rotation` must have length 1.
Matrix4x4 Matrix4x4::TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale) {
  const auto [x, y, z, w] = rotation;
  return {{Vector4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
           Vector4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
           Vector4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z,
           Vector4(translation, 1)}};
}

Vector3 Matrix4x4::ProjectPoint(Vector3 point) const {
  const Vector4 projected = *this * Vector4(point, 1);
  return projected.w == 0 ? Vector3::zero : projected.xyz() / projected.w;
}

Matrix4x4 Matrix4x4::inverse() const {
  // isnormal also turns away subnormal, infinite and NaN determinants: a uniform scale of 1e-13
  // has one near 1e-39 and gives zeros.
  return FromGlm(std::isnormal(determinant()) ? glm::inverse(ToGlm(*this)) : glm::mat4(0));
}

Matrix4x4 Matrix4x4::transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }
float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

}  // namespace waystone
