#include <gtest/gtest.h>

#include <cmath>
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
  EXPECT_THROW(Samples::Decode(Mp3(22050, 2, 1) + Mp3(44100, 2, 1)), Error);  // rate changes
}

}  // namespace
}  // namespace waystone
