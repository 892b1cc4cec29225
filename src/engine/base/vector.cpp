/*
 * Formats vectors and does the longer vector maths, with SmoothDamp easing a point toward a target
 * as a critically damped spring whose velocity the caller keeps between calls.
 */
#include "engine/base/vector.h"

namespace waystone {

std::string Vector2::ToString() const { return Format("({0}, {1})", x, y); }
std::string Vector3::ToString() const { return Format("({0}, {1}, {2})", x, y, z); }
std::string Vector4::ToString() const { return Format("({0}, {1}, {2}, {3})", x, y, z, w); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 v, Vector3 onto) { return onto.normalized() * Dot(v, onto.normalized()); }
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  // A long offset is cut, so the spring pulls toward a nearer point, current - offset, which
  // limits the speed.
  const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 drift = (velocity + offset * frequency) * deltaTime;
  const Vector3 next = current - offset + (offset + drift) * decay;
  // Positive once next lies beyond the target as seen from current; then it lands there and stops.
  const bool overshoots = Dot(target - current, next - target) > 0;
  velocity = overshoots ? Vector3::zero : (velocity - drift * frequency) * decay;
  return overshoots ? target : next;
}

}  // namespace waystone
