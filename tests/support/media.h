#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

// Sounds and videos for tests, and ears for what the mixer plays.
namespace waystone::test {

/// A WAV file of a sine wave at half of full scale.
std::string Tone(float hertz, float seconds);
/// An MP4 file, 64 by 48 and ten pictures a second, with a tone of 440 Hz. Each picture has one of
/// the colours on top and is black below.
std::string Movie(const std::vector<Color>& colors);

struct Heard {
  /// Root mean square, by channel.
  float left = 0;
  float right = 0;
  /// The strongest pitch, to 10 Hz.
  float hertz = 0;
};
/// Runs frames for so long.
Heard Listen(float seconds);

}  // namespace waystone::test
