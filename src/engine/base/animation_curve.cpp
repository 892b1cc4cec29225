#include "engine/base/animation_curve.h"

#include <algorithm>

#include "engine/base/math.h"

namespace waystone {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
         t * t * ((1 + 2 * u) * to.value - u * span * to.inTangent);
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
  return Hermite(next[-1], *next, time);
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

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
  if (!std::isfinite(key.time) || (at != m_Keys.end() && at->time == key.time)) return -1;
  const auto index = static_cast<int>(at - m_Keys.begin());
  m_Keys.insert(at, key);
  return index;
}

}  // namespace waystone
