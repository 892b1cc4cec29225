#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mp3_encoder.h"
#include "engine/base/error.h"

namespace waystone {
namespace {

std::string Mp3(int rate, int channels, float seconds) {
  std::vector<int16_t> values(static_cast<size_t>(static_cast<float>(rate) * seconds) * channels);
  for (size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i / channels) * 0.05));
  Mp3Encoder encoder(rate, channels, 64);
  return encoder.Encode(values) + encoder.Finish();
}

float Seconds(const Samples& samples) {
  return static_cast<float>(samples.values.size()) / static_cast<float>(samples.channels * samples.frequency);
}

// Streams joined from pieces change their form between frames; the stereo ones stay stereo.
TEST(Mp3, AStreamThatChangesItsChannelsIsHeardWholeInStereo) {
  for (const auto& [first, second] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
    SCOPED_TRACE(first * 10 + second);
    const Samples samples = Samples::Decode(Mp3(22050, first, 7.75f) + Mp3(22050, second, 2.25f));
    EXPECT_EQ(samples.channels, 2);
    EXPECT_EQ(samples.frequency, 22050);
    EXPECT_NEAR(Seconds(samples), 10, 0.15f);
  }
  EXPECT_EQ(Samples::Decode(Mp3(8000, 1, 1)).channels, 1);
}

// Bytes after the sound (a tag, a cut, a server's padding) can pass for frames of another form, or
// for damage: the sound before them stays as it is.
TEST(Mp3, WhatFollowsTheSoundNeitherChangesNorSpoilsIt) {
  const std::string sound = Mp3(22050, 2, 2);
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    std::string junk(2000 + round * 13, '\0');
    for (char& byte : junk) byte = static_cast<char>(random());
    const Samples samples = Samples::Decode(sound + junk);
    EXPECT_EQ(samples.channels, 2) << round;
    EXPECT_EQ(samples.frequency, 22050) << round;
    EXPECT_NEAR(Seconds(samples), 2, 0.15f) << round;
  }
  const Samples joined = Samples::Decode(sound + Mp3(44100, 2, 1));  // a rate of its own ends it
  EXPECT_EQ(joined.frequency, 22050);
  EXPECT_NEAR(Seconds(joined), 2, 0.15f);
  EXPECT_THROW(Samples::Decode(sound.substr(0, 2) + std::string(4000, '\xAB')), Error);
}

}  // namespace
}  // namespace waystone
