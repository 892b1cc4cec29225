#pragma once

#include <vector>

namespace waystone {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes in value per second. An infinite one holds the value until the next key.
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

/// A Hermite curve through keys, which it keeps in order of time.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return m_Keys; }
  void set_keys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(m_Keys.size()); }
  /// The new key's index, or -1 when its time is taken or is not finite.
  int AddKey(Keyframe key);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float Wrap(float time) const;

  std::vector<Keyframe> m_Keys;
};

}  // namespace waystone
