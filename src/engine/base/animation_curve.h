#pragma once

#include <vector>

namespace waystone {

/// Which sides of a key take their weight: the others are weighted 1/3, as a Hermite curve is.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
  /// The weight of a side that is not weighted, which makes a segment the Hermite curve of its tangents.
  static constexpr float c_DefaultWeight = 1.0f / 3;

  float time = 0;
  float value = 0;
  /// Slopes in value per second. An infinite one holds the value until the next key.
  float inTangent = 0;
  float outTangent = 0;
  /// How far along the segment before and after the key its tangent reaches, as a part of the
  /// segment's time, from 0 to 1; a weight outside that range counts as its nearer end.
  float inWeight = c_DefaultWeight;
  float outWeight = c_DefaultWeight;
  WeightedMode weightedMode = WeightedMode::None;
};

enum class WrapMode { Clamp, Loop, PingPong };

/// A Hermite curve through keys, which it keeps in order of time. Where the key before a segment is
/// weighted on its out side or the key after it on its in side, the segment is a cubic Bézier curve
/// in time and value instead, whose handles are the keys' tangents reaching their weights' part of the
/// segment's time; the time is solved for the curve's parameter. Keys weighted 1/3 on both sides give
/// the Hermite curve again, and unweighted segments are evaluated as Hermite curves exactly.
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
  /// Unweighted keys whose Hermite curve follows this one: its keys, and inside each weighted segment
  /// `pieces` - 1 more, crowded where it turns fast. For those who keep Hermite keys only.
  std::vector<Keyframe> HermiteKeys(int pieces) const;

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float Wrap(float time) const;

  std::vector<Keyframe> m_Keys;
};

}  // namespace waystone
