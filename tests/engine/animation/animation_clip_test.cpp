#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

namespace waystone {
namespace {

float Sampled(const AnimationTrack& track, float time) {
  float value = 0;
  track.Sample(time, {&value, 1});
  return value;
}

TEST(AnimationClip, ACurveSetOnAClipKeepsItsShapeWeightedOrNot) {
  const AnimationCurve plain({{0, 0, 0, 4}, {1, 2, -1, 0}, {3, 1, 0, 0}});
  const AnimationCurve weighted(
      {{.time = 0, .value = 0, .outTangent = 4, .outWeight = 0.9f, .weightedMode = WeightedMode::Out},
       {.time = 1, .value = 2, .inTangent = -1, .inWeight = 0.02f, .weightedMode = WeightedMode::In},
       {3, 1, 0, 0}});
  const Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  clip->SetCurve("Arm", "", "localPosition.x", plain);
  clip->SetCurve("Arm", "", "localPosition.y", weighted);
  const AnimationTrack& x = clip->tracks()[0];
  const AnimationTrack& y = clip->tracks()[1];
  EXPECT_EQ(x.times, (std::vector<float>{0, 1, 3}));
  for (float time = -0.5f; time <= 3.5f; time += 0.01f) {
    EXPECT_NEAR(Sampled(x, time), plain.Evaluate(time), 1e-5) << time;
    EXPECT_NEAR(Sampled(y, time), weighted.Evaluate(time), 5e-4) << time;
  }
  // Only the weighted segment takes more keys.
  EXPECT_EQ(y.times.front(), 0);
  EXPECT_EQ(y.times.back(), 3);
  EXPECT_EQ(y.times[y.times.size() - 2], 1);
}

}  // namespace
}  // namespace waystone
