#pragma once

#include <cmath>
#include <numbers>

#include "engine/base/checked.h"

// Scalar math. Angles are in degrees unless a name says otherwise.
namespace waystone {

inline constexpr float c_Pi = std::numbers::pi_v<float>;
inline constexpr float c_DegreesToRadians = c_Pi / 180;
inline constexpr float c_RadiansToDegrees = 180 / c_Pi;
inline constexpr float c_Infinity = std::numeric_limits<float>::infinity();

/// Tolerates min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
  requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Clamped; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for 0.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// Ties go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return Truncate(Round(value)); }
inline int FloorToInt(float value) { return Truncate(std::floor(value)); }
inline int CeilToInt(float value) { return Truncate(std::ceil(value)); }

/// `value` wrapped into [0, length]; 0 for a length that is not positive.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// A critically damped spring that reaches `target` in about `smoothTime` and never overshoots.
/// A `deltaTime` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = c_Infinity);

}  // namespace waystone
