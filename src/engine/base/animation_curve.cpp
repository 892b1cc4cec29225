#include "engine/base/animation_curve.h"

#include <algorithm>

#include "engine/base/math.h"

namespace waystone {
namespace {

bool IsWeighted(WeightedMode mode, WeightedMode side) {
  return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

/// A weight of the range a Bézier segment stays a function of time in.
double WeightOf(float weight, bool isWeighted) {
  if (!isWeighted || std::isnan(weight)) return Keyframe::c_DefaultWeight;
  return std::clamp(static_cast<double>(weight), 0.0, 1.0);
}

double Bezier(double a, double b, double c, double d, double s) {
  const double r = 1 - s;
  return r * r * r * a + 3 * r * r * s * b + 3 * r * s * s * c + s * s * s * d;
}

double BezierSlope(double a, double b, double c, double d, double s) {
  const double r = 1 - s;
  return 3 * (r * r * (b - a) + 2 * r * s * (c - b) + s * s * (d - c));
}

/// The segment as a cubic Bézier curve of time, in parts of the segment, and value. With weights from
/// 0 to 1 its time never falls, so each time has one parameter: Newton's steps find it, kept inside a
/// bracket that is halved where a step would leave it or the curve is flat.
float Weighted(const Keyframe& from, const Keyframe& to, float time) {
  const double span = static_cast<double>(to.time) - from.time;
  const double out = WeightOf(from.outWeight, IsWeighted(from.weightedMode, WeightedMode::Out));
  const double in = WeightOf(to.inWeight, IsWeighted(to.weightedMode, WeightedMode::In));
  const double x = std::clamp((static_cast<double>(time) - from.time) / span, 0.0, 1.0);
  constexpr double c_Tolerance = 1e-9;
  constexpr int c_MostSteps = 64;
  double low = 0, high = 1, s = x;
  for (int step = 0; step < c_MostSteps; ++step) {
    const double error = Bezier(0, out, 1 - in, 1, s) - x;
    if (std::abs(error) <= c_Tolerance) break;
    (error < 0 ? low : high) = s;
    const double slope = BezierSlope(0, out, 1 - in, 1, s);
    const double next = slope > 0 ? s - error / slope : low - 1;
    s = next > low && next < high ? next : (low + high) / 2;
  }
  const double v0 = from.value, v3 = to.value;
  const double v1 = v0 + out * span * from.outTangent, v2 = v3 - in * span * to.inTangent;
  return static_cast<float>(Bezier(v0, v1, v2, v3, s));
}

/// The points of a weighted segment at `pieces` even steps of its Bézier parameter, which crowd where the
/// value turns fast, each with the curve's slope there.
void AddPiecesOf(const Keyframe& from, const Keyframe& to, int pieces, std::vector<Keyframe>& keys) {
  const double span = static_cast<double>(to.time) - from.time;
  const double out = WeightOf(from.outWeight, IsWeighted(from.weightedMode, WeightedMode::Out));
  const double in = WeightOf(to.inWeight, IsWeighted(to.weightedMode, WeightedMode::In));
  const double v0 = from.value, v3 = to.value;
  const double v1 = v0 + out * span * from.outTangent, v2 = v3 - in * span * to.inTangent;
  for (int piece = 1; piece < pieces; ++piece) {
    const double s = static_cast<double>(piece) / pieces;
    // Inside the segment time only stands still where both handles lie at one end.
    const double pace = BezierSlope(0, out, 1 - in, 1, s) * span;
    const double slope = pace > 0 ? BezierSlope(v0, v1, v2, v3, s) / pace : 0;
    const auto at = static_cast<float>(from.time + Bezier(0, out, 1 - in, 1, s) * span);
    if (!(at > keys.back().time && at < to.time)) continue;
    const auto tangent = static_cast<float>(slope);
    keys.push_back({.time = at,
                    .value = static_cast<float>(Bezier(v0, v1, v2, v3, s)),
                    .inTangent = tangent,
                    .outTangent = tangent});
  }
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

float Between(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  if (IsWeighted(from.weightedMode, WeightedMode::Out) || IsWeighted(to.weightedMode, WeightedMode::In))
    return Weighted(from, to, time);
  return Hermite(from, to, time);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  time = Wrap(time);
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
  if (next == m_Keys.begin()) return m_Keys.front().value;
  if (next == m_Keys.end()) return m_Keys.back().value;
  return Between(next[-1], *next, time);
}

float AnimationCurve::Wrap(float time) const {
  const float start = m_Keys.front().time, end = m_Keys.back().time;
  switch (time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp) {
    case WrapMode::Loop:
      return start + Repeat(time - start, end - start);
    case WrapMode::PingPong:
      return start + PingPong(time - start, end - start);
    default:
      return time;
  }
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
  m_Keys = std::move(keys);
}

std::vector<Keyframe> AnimationCurve::HermiteKeys(int pieces) const {
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < m_Keys.size(); ++i) {
    Keyframe key = m_Keys[i];
    const bool isWeighted = i + 1 < m_Keys.size() && !std::isinf(key.outTangent) &&
                            !std::isinf(m_Keys[i + 1].inTangent) &&
                            (IsWeighted(key.weightedMode, WeightedMode::Out) ||
                             IsWeighted(m_Keys[i + 1].weightedMode, WeightedMode::In));
    key.inWeight = key.outWeight = Keyframe::c_DefaultWeight;
    key.weightedMode = WeightedMode::None;
    keys.push_back(key);
    if (isWeighted) AddPiecesOf(m_Keys[i], m_Keys[i + 1], pieces, keys);
  }
  return keys;
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
  if (!std::isfinite(key.time) || (at != m_Keys.end() && at->time == key.time)) return -1;
  const auto index = static_cast<int>(at - m_Keys.begin());
  m_Keys.insert(at, key);
  return index;
}

}  // namespace waystone
