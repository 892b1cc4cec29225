/*
 * Feeds small sample buffers to the filter that the component puts on the AudioSource of its
 * object. The samples are changed in place and compared with exact speaker values. Disabling the
 * component takes the filter off the source, and enabling it puts one back.
 */
#include "devtools/aids/ambsionics_filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

std::vector<float> Filtered(AudioSource& source, std::vector<float> samples, int channels) {
  source.filter()->OnAudioFilterRead(samples, channels);
  return samples;
}

TEST(AmbsionicsFilter, TurnsEachGroupOfFourIntoSpeakerFeedsWhateverTheChannelCount) {
  SceneObject& object = SceneObject::Create("surround");
  AudioSource& source = object.AddComponent<AudioSource>();
  object.AddComponent<AmbsionicsFilter>();
  ASSERT_TRUE(source.filter());
  using Samples = std::vector<float>;
  EXPECT_EQ(Filtered(source, {1, 0, 0, 0}, 2), (Samples{0.5f, 0.5f, 0.5f, 0.5f}));
  // The second number of a group spreads half of itself with the signs + - - +, the third with + +
  // - -. A channel count of 4 leaves the grouping as it was with 2.
  EXPECT_EQ(Filtered(source, {0, 1, 0, 0, 0, 0, 1, 0}, 4),
            (Samples{0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f}));
  EXPECT_EQ(Filtered(source, {0, 0, 0, 1, 0.25f, 0.5f}, 1), (Samples{0.5f, -0.5f, 0.5f, -0.5f, 0.25f, 0.5f}))
      << "a trailing group of fewer than four stays";
}

TEST(AmbsionicsFilter, LeavesTheSourceUnfilteredOnceDisabled) {
  SceneObject& object = SceneObject::Create("surround");
  AudioSource& source = object.AddComponent<AudioSource>();
  AmbsionicsFilter& filter = object.AddComponent<AmbsionicsFilter>();
  filter.set_enabled(false);
  EXPECT_FALSE(source.filter());
  filter.set_enabled(true);
  EXPECT_TRUE(source.filter());
}

}  // namespace
}  // namespace waystone
