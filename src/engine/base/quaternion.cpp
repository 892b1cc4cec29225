/*
 * Makes, reads and blends rotations, mostly with half-angle formulas of its own; glm serves for
 * the matrix conversion and the spherical blend. Inputs without a direction fall back to identity
 * or a straight blend instead of dividing by zero. The blends rest on q and -q being the same
 * rotation, and renormalize so that rounding does not build up.
 */
#include "engine/base/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace waystone {
namespace {

Vector4 AsVector(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// The constructor of glm takes w first, where Quaternion takes it last.
glm::quat ToGlm(const Quaternion& q) { return {q.w, q.x, q.y, q.z}; }
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

float ToTurn(double radians) {
  constexpr float c_RoundingNoise = 1e-4f;
  const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
  // -90 becomes 270, but -0.000001 becomes 0: adding 360 to it would round to 360 itself, which is
  // out of range.
  return degrees < -c_RoundingNoise ? degrees + 360 : degrees > 0 ? degrees : 0;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
  return AngleAxis(angles.y, Vector3::up) * AngleAxis(angles.x, Vector3::right) *
         AngleAxis(angles.z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  axis = axis.normalized();
  if (axis == Vector3::zero) return identity;
  const float half = angle * c_DegreesToRadians / 2;
  axis *= std::sin(half);
  return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  if (forward == Vector3::zero) return identity;
  // Zero when `up` is zero or parallel to `forward`; the roll is then whatever the shortest turn
  // leaves.
  const Vector3 right = Cross(up.normalized(), forward).normalized();
  if (right == Vector3::zero) return FromToRotation(Vector3::forward, forward);
  // The columns are where the x, y and z axes land. The second is worked out anew, since the given
  // `up` may lean towards `forward`.
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  const float cosine = Dot(from, to);
  // For opposite directions the cross product and 1 + cosine both vanish, so any axis at right
  // angles to `from` has to do. The reference is switched when `from` lies close to it.
  if (cosine < -0.999999f) {
    return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? Vector3::up : Vector3::right, from));
  }
  const Vector3 axis = Cross(from, to);
  // Sine and 1 + cosine of the full angle are in the ratio of sine and cosine of the half, so
  // normalizing halves it: 90 degrees gives 1 and 1, then 0.707 each.
  return Quaternion(axis.x, axis.y, axis.z, 1 + cosine).normalized();
}

Vector3 Quaternion::eulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  const double length = qx * qx + qy * qy + qz * qz + qw * qw;
  if (!(length > 0)) return Vector3::zero;
  // `length` is the squared length; dividing by it here, and putting it in place of 1 below, lets
  // the quaternion have any length.
  const double sinPitch = 2 * (qw * qx - qy * qz) / length;
  // Within about 0.026 degrees of vertical.
  if (std::abs(sinPitch) > 0.9999999) {
    // Straight up or down: yaw and roll turn about one axis, and yaw takes it all.
    const double yaw = std::atan2(2 * (qw * qy - qx * qz), length - 2 * (qy * qy + qz * qz));
    return {sinPitch > 0 ? 90.0f : 270.0f, ToTurn(yaw), 0};
  }
  return {ToTurn(std::asin(sinPitch)),
          ToTurn(std::atan2(2 * (qw * qy + qx * qz), length - 2 * (qx * qx + qy * qy))),
          ToTurn(std::atan2(2 * (qw * qz + qx * qy), length - 2 * (qx * qx + qz * qz)))};
}

std::string Quaternion::ToString() const { return AsVector(*this).ToString(); }

float Angle(const Quaternion& a, const Quaternion& b) {
  const Vector4 turn = AsVector(a.inverse() * b);
  // The absolute value picks the shorter turn: a w of -0.707 gives 90 degrees, not 270. Unlike an
  // arc cosine, atan2 stays precise for tiny angles.
  return 2 * std::atan2(turn.xyz().magnitude(), std::abs(turn.w)) * c_RadiansToDegrees;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  const Vector4 a = AsVector(from), b = AsVector(to);
  const Vector4 blend = Lerp(a, b * Sign(Dot(a, b)), t);
  return Quaternion(blend.x, blend.y, blend.z, blend.w).normalized();
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).normalized();
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With 90 degrees to go and 30 allowed, t is 1/3. The test for 0 matters when `maxDegrees` is
  // negative, which otherwise turns away from `to`.
  return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  if (from.normalized() == Vector3::zero || to.normalized() == Vector3::zero) return Lerp(from, to, t);
  const Quaternion turn = Slerp(Quaternion::identity, Quaternion::FromToRotation(from, to), t);
  return turn * from.normalized() * Lerp(from.magnitude(), to.magnitude(), t);
}

}  // namespace waystone
