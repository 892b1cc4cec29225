/*
 * Plays test tones through an AudioSource with a filter set and compares the loudness heard with
 * and without it. Scale multiplies the samples and records its calls in atomics, because the
 * mixing thread writes them while the test's thread reads them. LevelWith is the shared
 * measurement, and a null filter gives it the plain level to compare with.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/audio_source.h"
#include "tests/support/harness.h"
#include "tests/support/media.h"

namespace waystone {
namespace {

/// Scales what it is given, and notes where it ran.
struct Scale final : AudioFilter {
  explicit Scale(float factor) : factor(factor) {}
  void OnAudioFilterRead(std::span<float> data, int channels) override {
    for (float& value : data) value *= factor;
    // `main` is taken when the filter is constructed, so a Scale must be made on the test's
    // thread. Once set, the flag stays set.
    ranOnMain = ranOnMain || std::this_thread::get_id() == main;
    seenChannels = channels;
    blocks.fetch_add(1);
  }
  float factor;
  std::thread::id main = std::this_thread::get_id();
  std::atomic<bool> ranOnMain = false;
  std::atomic<int> seenChannels = 0;
  std::atomic<int> blocks = 0;
};

// The tone lasts 2 seconds and about 0.6 pass before the check, so the source must still be
// playing.
float LevelWith(std::shared_ptr<AudioFilter> filter) {
  AudioSource& source = SceneObject::Create("s").AddComponent<AudioSource>();
  source.set_clip(MakeAsset<AudioClip>(Samples::Decode(test::Tone(440, 2))));
  source.SetFilter(std::move(filter));
  source.Play();
  test::RunSeconds(0.1f);
  const test::Heard heard = test::Listen(0.5f);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  return heard.left;
}

TEST(AudioFilter, ChangesWhatIsMixedOnTheAudioThread) {
  const float plain = LevelWith(nullptr);
  // The test keeps its own share of the filter to read the counters after the source has used it.
  const auto half = std::make_shared<Scale>(0.5f);
  const float halved = LevelWith(half);
  EXPECT_GT(plain, 0.1f);
  EXPECT_NEAR(halved / plain, 0.5f, 0.05f);
  EXPECT_GT(half->blocks.load(), 10);
  EXPECT_FALSE(half->ranOnMain.load());
  EXPECT_EQ(half->seenChannels.load(), 1);
  EXPECT_LT(LevelWith(std::make_shared<Scale>(0)), 0.001f);
}

TEST(AudioFilter, AFilteredSoundEndsAndLoops) {
  AudioSource& source = SceneObject::Create("s").AddComponent<AudioSource>();
  source.set_clip(MakeAsset<AudioClip>(Samples::Decode(test::Tone(440, 0.3f))));
  source.SetFilter(std::make_shared<Scale>(1));
  source.Play();
  test::RunSeconds(0.2f);
  EXPECT_TRUE(source.isPlaying());
  // By now 0.6 seconds have passed for a sound of 0.3, so a filtered source must have noticed its
  // end.
  test::RunSeconds(0.4f);
  EXPECT_FALSE(source.isPlaying());
  source.loop = true;
  source.Play();
  // One second is more than three times the clip's length, so sound after it can only come from
  // looping.
  test::RunSeconds(1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(test::Listen(0.3f).left, 0.1f);
}

}  // namespace
}  // namespace waystone
