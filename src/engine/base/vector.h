/*
 * Defines float vectors of two, three and four components as plain values whose arithmetic returns
 * new vectors. Compound assignment, distance and the other helpers are templates or overloads,
 * many of them built on those member operators, so a change to an operator reaches them too.
 * Lengths go through sqrMagnitude and magnitude, and normalized turns a vector no longer than
 * c_VectorEpsilon into zero instead of dividing by a tiny length. Callers that need a direction
 * must therefore allow for a zero result.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/math.h"

// Space is left-handed: x right, y up, z forward. `==` is exact; Approximately is not.
namespace waystone {

/// A vector shorter than this has no direction.
inline constexpr float c_VectorEpsilon = 1e-5f;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // Declared const here and defined constexpr after the class, since a class cannot hold a
  // constexpr member of its own type while it is still incomplete.
  static const Vector2 zero, one, up, down, left, right;

  /// Axis 0 is x; any other is y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Compares by float rules: 0 equals -0, and a NaN component makes a vector unequal even to
  // itself.
  constexpr bool operator==(const Vector2&) const = default;

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the test too and gives zero.
  Vector2 normalized() const { return magnitude() > c_VectorEpsilon ? *this / magnitude() : Vector2(); }
  std::string ToString() const;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr explicit Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
  static const Vector3 zero, one, up, down, left, right, forward, back;

  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr Vector2 xy() const { return {x, y}; }

  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const { return magnitude() > c_VectorEpsilon ? *this / magnitude() : Vector3(); }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  std::string ToString() const;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr explicit Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
  static const Vector4 zero, one;

  constexpr Vector3 xyz() const { return {x, y, z}; }

  constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr bool operator==(const Vector4&) const = default;

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const { return magnitude() > c_VectorEpsilon ? *this / magnitude() : Vector4(); }
  std::string ToString() const;
};

inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1},
    Vector2::left{-1, 0}, Vector2::right{1, 0};
inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0},
    Vector3::down{0, -1, 0}, Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1},
    Vector3::back{0, 0, -1};
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0}, Vector4::one{1, 1, 1, 1};

template <class T>
concept AnyVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

// clang-format off
template <AnyVector V> constexpr V operator*(float s, V v) { return v * s; }
// V is deduced from `a` alone; type_identity_t keeps `b` out of it, so `b` may be a braced list,
// as in v += {1, 0}.
template <AnyVector V> constexpr V& operator+=(V& a, std::type_identity_t<V> b) { return a = a + b; }
template <AnyVector V> constexpr V& operator-=(V& a, std::type_identity_t<V> b) { return a = a - b; }
template <AnyVector V> constexpr V& operator*=(V& v, float s) { return v = v * s; }
template <AnyVector V> constexpr V& operator/=(V& v, float s) { return v = v / s; }
template <AnyVector V> float Distance(V a, V b) { return (a - b).magnitude(); }
// The tolerance is a fixed distance. Near 1000 neighbouring floats are about 6e-5 apart, so there
// any difference in a component already counts.
template <AnyVector V> bool Approximately(V a, V b) { return Distance(a, b) < c_VectorEpsilon; }
// clang-format on

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Cross(right, up) is forward, and swapping the arguments flips the sign. Parallel vectors give
// zero.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
constexpr Vector3 Min(Vector3 a, Vector3 b) { return Vector3(Min(a.xy(), b.xy()), std::min(a.z, b.z)); }
constexpr Vector3 Max(Vector3 a, Vector3 b) { return Vector3(Max(a.xy(), b.xy()), std::max(a.z, b.z)); }

// Keeps the direction: (3, 4) cut to 2.5 gives (1.5, 2). An infinite maxLength leaves v as it is.
template <AnyVector V>
V ClampMagnitude(V v, float maxLength) {
  return v.magnitude() > maxLength ? v.normalized() * maxLength : v;
}

// Steps along the straight line without passing the target: from (0, 0) to (10, 0), 3 gives (3, 0)
// and 12 gives the target itself, free of rounding. The test for zero distance keeps a negative
// maxDistance, which steps away, from dividing by zero.
template <AnyVector V>
V MoveTowards(V current, V target, float maxDistance) {
  const float distance = Distance(current, target);
  return distance <= maxDistance || distance == 0 ? target
                                                  : current + (target - current) / distance * maxDistance;
}

/// In [0, 180]; 0 when either vector is zero.
template <AnyVector V>
float Angle(V a, V b) {
  const float lengths = a.magnitude() * b.magnitude();
  // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would give
  // NaN, hence the clamp.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * c_RadiansToDegrees;
}

// In degrees, with the sign of the turn about axis: from forward to right about up is +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// `onto` need not have unit length; when it is too short to have a direction the result is zero.
// (3, 4, 0) onto right gives (3, 0, 0).
Vector3 Project(Vector3 v, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// See the scalar SmoothDamp.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = c_Infinity);

}  // namespace waystone
