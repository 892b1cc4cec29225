#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/objects/asset.h"

namespace waystone {

/// Plain sound data, which any thread may make.
struct Samples {
  /// From a WAV, Ogg or MP3 file of one or two channels. Throws for anything else.
  static Samples Decode(std::string_view file);

  int channels = 1;
  int frequency = 44100;
  /// The channels in turn.
  std::vector<int16_t> values;
};

/// A sound, held whole in memory.
class AudioClip : public Asset {
 public:
  explicit AudioClip(Samples samples);
  ~AudioClip() override;

  /// In seconds.
  float length() const { return m_Length; }
  int channels() const { return m_Samples.channels; }
  int frequency() const { return m_Samples.frequency; }

 private:
  friend class AudioSource;

  /// Hands the samples to the mixer on first use.
  unsigned buffer();

  Samples m_Samples;
  float m_Length;
  unsigned m_Buffer = 0;
};

}  // namespace waystone
