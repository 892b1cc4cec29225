/*
 * Evaluates keyframed curves. Evaluate wraps the time into the range of the keys, finds the two
 * keys around it by binary search and hands them to Between, which holds the value, or takes a
 * Hermite or a weighted Bézier segment. A weighted segment gives time and value over a shared
 * parameter, so the time is first solved for that parameter and the value read there. HermiteKeys
 * samples the same segments into plain keys. The searches need m_Keys sorted by time, which
 * set_keys and AddKey see to.
 */
#include "engine/base/animation_curve.h"

#include <algorithm>
#include <array>

#include "engine/base/math.h"

namespace waystone {
namespace {

bool IsWeighted(WeightedMode mode, WeightedMode side) {
  return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
}

/// A weight of the range a Bézier segment stays a function of time in.
double WeightOf(float weight, bool isWeighted) {
  // NaN is caught before the clamp, which would not replace it.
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

/// A weighted segment: a cubic Bézier curve of time, as a part of the segment, and value, over a
/// parameter from 0 to 1. With weights from 0 to 1 its time never falls, so each time has one parameter.
class WeightedSegment {
 public:
  // The inner control values lie on the tangents: a weight of 0.5 over 2 seconds at slope 3 puts
  // the first handle 3 above from.value. ParameterAt divides by the span, so the keys' times must
  // differ.
  WeightedSegment(const Keyframe& from, const Keyframe& to)
      : m_Start(from.time),
        m_Span(static_cast<double>(to.time) - from.time),
        m_Out(WeightOf(from.outWeight, IsWeighted(from.weightedMode, WeightedMode::Out))),
        m_In(WeightOf(to.inWeight, IsWeighted(to.weightedMode, WeightedMode::In))),
        m_Values{from.value, from.value + m_Out * m_Span * from.outTangent,
                 to.value - m_In * m_Span * to.inTangent, to.value} {}

  double TimeAt(double s) const { return m_Start + Bezier(0, m_Out, 1 - m_In, 1, s) * m_Span; }
  double ValueAt(double s) const { return Bezier(m_Values[0], m_Values[1], m_Values[2], m_Values[3], s); }
  /// Value a second; 0 where time stands still, which inside it only happens where both handles lie
  /// at one end.
  double SlopeAt(double s) const {
    const double pace = BezierSlope(0, m_Out, 1 - m_In, 1, s) * m_Span;
    return pace > 0 ? BezierSlope(m_Values[0], m_Values[1], m_Values[2], m_Values[3], s) / pace : 0;
  }

  /// Newton's steps find it, kept inside a bracket that is halved where a step would leave it or the
  /// curve is flat.
  double ParameterAt(double time) const {
    const double x = std::clamp((time - m_Start) / m_Span, 0.0, 1.0);
    constexpr double c_Tolerance = 1e-9;
    constexpr int c_MostSteps = 64;
    // The time itself is the first guess, all but exact when both weights are 1/3, as time then
    // runs evenly with the parameter.
    double low = 0, high = 1, s = x;
    for (int step = 0; step < c_MostSteps; ++step) {
      const double error = Bezier(0, m_Out, 1 - m_In, 1, s) - x;
      if (std::abs(error) <= c_Tolerance) break;
      (error < 0 ? low : high) = s;
      const double slope = BezierSlope(0, m_Out, 1 - m_In, 1, s);
      // On a flat spot low - 1 stands for "no step": it lies outside the bracket, so the next line
      // halves instead.
      const double next = slope > 0 ? s - error / slope : low - 1;
      s = next > low && next < high ? next : (low + high) / 2;
    }
    return s;
  }

 private:
  // Declared before m_Values, whose initialiser reads them.
  double m_Start, m_Span, m_Out, m_In;
  std::array<double, 4> m_Values;
};

float Weighted(const Keyframe& from, const Keyframe& to, float time) {
  const WeightedSegment segment(from, to);
  return static_cast<float>(segment.ValueAt(segment.ParameterAt(time)));
}

/// The points of a weighted segment at `pieces` even steps of its parameter, which crowd where the
/// value turns fast, each with the curve's slope there.
void AddPiecesOf(const Keyframe& from, const Keyframe& to, int pieces, std::vector<Keyframe>& keys) {
  const WeightedSegment segment(from, to);
  // Both ends are left out, as HermiteKeys adds the keys themselves: 4 pieces give s = 0.25, 0.5
  // and 0.75.
  for (int piece = 1; piece < pieces; ++piece) {
    const double s = static_cast<double>(piece) / pieces;
    const auto time = static_cast<float>(segment.TimeAt(s));
    // Rounded to float, close samples can share a time or reach the end key. Dropping them keeps
    // the times strictly rising. The caller has already put the start key into `keys`.
    if (!(time > keys.back().time && time < to.time)) continue;
    const auto slope = static_cast<float>(segment.SlopeAt(s));
    keys.push_back({.time = time,
                    .value = static_cast<float>(segment.ValueAt(s)),
                    .inTangent = slope,
                    .outTangent = slope});
  }
}

// At t = 0 only from.value is left, at t = 1 only to.value. Tangents are per second, hence the
// factor span. From 0 to 10 with flat tangents, t = 0.25 gives 0.0625 * 2.5 * 10 = 1.5625.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
}

float Between(const Keyframe& from, const Keyframe& to, float time) {
  // Tested first, because an infinite slope would make the formulas below infinite or NaN.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  if (IsWeighted(from.weightedMode, WeightedMode::Out) || IsWeighted(to.weightedMode, WeightedMode::In))
    return Weighted(from, to, time);
  return Hermite(from, to, time);
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Equal slopes at both ends make the Hermite curve a straight line. Equal times would divide by
  // zero, so they get slope 0.
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  time = Wrap(time);
  // The first key later than `time`, so from.time <= time < to.time and the span is never 0. Among
  // keys that share a time, the last one counts from that time on.
  const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
  if (next == m_Keys.begin()) return m_Keys.front().value;
  if (next == m_Keys.end()) return m_Keys.back().value;
  return Between(next[-1], *next, time);
}

float AnimationCurve::Wrap(float time) const {
  const float start = m_Keys.front().time, end = m_Keys.back().time;
  // A time within the keys, ends included, passes unchanged. So does a clamped one outside, which
  // Evaluate turns into the first or last value.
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
  // Goes before the sort, since a NaN time has no place in an ordering.
  std::erase_if(keys, [](const Keyframe& key) { return !std::isfinite(key.time); });
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
  m_Keys = std::move(keys);
}

std::vector<Keyframe> AnimationCurve::HermiteKeys(int pieces) const {
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < m_Keys.size(); ++i) {
    Keyframe key = m_Keys[i];
    // The same choice as in Between: a held segment gets no samples, even when it is weighted.
    const bool isWeighted = i + 1 < m_Keys.size() && !std::isinf(key.outTangent) &&
                            !std::isinf(m_Keys[i + 1].inTangent) &&
                            (IsWeighted(key.weightedMode, WeightedMode::Out) ||
                             IsWeighted(m_Keys[i + 1].weightedMode, WeightedMode::In));
    key.inWeight = key.outWeight = Keyframe::c_DefaultWeight;
    key.weightedMode = WeightedMode::None;
    keys.push_back(key);
    // Takes the stored keys, since the weights of `key` have just been reset.
    if (isWeighted) AddPiecesOf(m_Keys[i], m_Keys[i + 1], pieces, keys);
  }
  return keys;
}

int AnimationCurve::AddKey(Keyframe key) {
  // The first key not earlier than the new one: inserting there keeps the order, and an equal time
  // can only stand there.
  const auto at = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
  if (!std::isfinite(key.time) || (at != m_Keys.end() && at->time == key.time)) return -1;
  // Taken before the insertion, which invalidates `at`.
  const auto index = static_cast<int>(at - m_Keys.begin());
  m_Keys.insert(at, key);
  return index;
}

}  // namespace waystone
