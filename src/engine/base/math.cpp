/*
 * Wraps and eases scalars; the angle functions build on Repeat, and SmoothDamp borrows the vector
 * version.
 */
#include "engine/base/math.h"

#include "engine/base/vector.h"

namespace waystone {

float Repeat(float value, float length) {
  // Flooring takes -90 over 360 to 270; the clamp catches rounding past either end.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 10 to 350, the wrapped 340 becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vector3 speed(velocity, 0, 0);
  const Vector3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
  // Hands the updated speed back for the caller's next step.
  velocity = speed.x;
  return next.x;
}

}  // namespace waystone
