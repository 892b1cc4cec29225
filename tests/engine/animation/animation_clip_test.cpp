/*
 * Compares sampled animation tracks with a simpler reference. The first test turns curves into
 * tracks through SetCurve and measures them against the curves' own Evaluate. The second carries
 * one KeySearch from track to track and clip to clip, and demands exactly the numbers each track
 * gives without it.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <array>

namespace waystone {
namespace {

float Sampled(const AnimationTrack& track, float time) {
  float value = 0;
  track.Sample(time, {&value, 1});
  return value;
}

TEST(AnimationClip, ACurveSetOnAClipKeepsItsShapeWeightedOrNot) {
  // Both curves have the same tangents, out 4 at time 0 and in -1 at time 1. Only the weights
  // differ, and 0.9 against 0.02 makes the first segment of the second curve strongly lopsided.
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
  // Half a second beyond either end checks the values outside the keys too. The weighted curve has
  // the wider tolerance because its extra keys only approximate it.
  for (float time = -0.5f; time <= 3.5f; time += 0.01f) {
    EXPECT_NEAR(Sampled(x, time), plain.Evaluate(time), 1e-5) << time;
    EXPECT_NEAR(Sampled(y, time), weighted.Evaluate(time), 5e-4) << time;
  }
  // Only the weighted segment takes more keys.
  EXPECT_EQ(y.times.front(), 0);
  EXPECT_EQ(y.times.back(), 3);
  // A key added between 1 and 3 would stand here instead.
  EXPECT_EQ(y.times[y.times.size() - 2], 1);
}

// Tracks whose keys lie at one another's times share a search; the tracks between them do not, and
// a search handed to another clip, or kept to another time, finds the keys again.
TEST(AnimationClip, TracksSampledInTurnGiveWhatEachTrackSamplesAlone) {
  const auto track = [](std::string path, TrackTarget target, std::vector<float> times) {
    AnimationTrack made{.path = std::move(path), .target = target, .width = AnimationTrack::WidthOf(target)};
    for (size_t key = 0; key < times.size(); ++key) {
      // No number occurs twice in a track, so a wrong key shows in the result: with width 3, key 1
      // gives 0.7, 0.8 and 0.9.
      for (int k = 0; k < made.width; ++k) made.values.push_back(static_cast<float>(key * 7 + k) * 0.1f);
    }
    made.times = std::move(times);
    return made;
  };
  const Ref<AnimationClip> clip = MakeAsset<AnimationClip>(), other = MakeAsset<AnimationClip>();
  for (const AnimationTrack& made : {track("a", TrackTarget::LocalRotation, {0, 0.5f, 1}),
                                     track("b", TrackTarget::LocalPosition, {0, 0.5f, 1}),
                                     track("c", TrackTarget::LocalScale, {0, 0.25f, 1}),
                                     track("d", TrackTarget::LocalRotation, {0, 0.25f, 1}),
                                     track("e", TrackTarget::LocalPosition, {0, 0.5f, 1})}) {
    clip->AddTrack(made);
  }
  // Paths repeat those of the first clip, but time 0.5 lies on the middle key there and before it
  // here, so a position carried over would not fit.
  other->AddTrack(track("a", TrackTarget::LocalPosition, {0, 0.75f, 1}));
  other->AddTrack(track("b", TrackTarget::LocalPosition, {0, 0.75f, 1}));
  for (const float time : {-1.0f, 0.0f, 0.25f, 0.4f, 0.5f, 0.9f, 1.0f, 2.0f}) {
    AnimationClip::KeySearch search;
    for (const AnimationClip* sampled : {clip.Get(), other.Get()}) {
      for (size_t i = 0; i < sampled->tracks().size(); ++i) {
        // Both start at zero, so the slots beyond a track's width compare equal.
        std::array<float, 4> inTurn{}, alone{};
        const size_t width = static_cast<size_t>(sampled->widthOf(i));
        sampled->SampleTrack(i, time, std::span(inTurn.data(), width), search);
        sampled->tracks()[i].Sample(time, std::span(alone.data(), width));
        EXPECT_EQ(inTurn, alone) << "track " << i << " at " << time;
      }
    }
    // The same search taken on to the next track at another time.
    std::array<float, 4> first{}, later{}, alone{};
    clip->SampleTrack(0, time, std::span(first.data(), 4), search);
    // Tracks 0 and 1 share their key times, so only the time has changed: 0.4 becomes 0.7, past
    // the key at 0.5.
    clip->SampleTrack(1, time + 0.3f, std::span(later.data(), 3), search);
    clip->tracks()[1].Sample(time + 0.3f, std::span(alone.data(), 3));
    EXPECT_EQ(later, alone) << time;
  }
}

}  // namespace
}  // namespace waystone
