#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/objects/asset.h"

namespace waystone {

/// Plain sound data, which any thread may make.
struct Samples {
  /// From a WAV, Ogg or MP3 file of one or two channels. Throws for anything else.
  static Samples Decode(std::string_view file);
  /// Of the file at `path`; its errors name it.
  static Samples Read(const std::filesystem::path& path);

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

  /// Silent, `frames` long. Throws for no channel, more than two, or a rate that is not positive.
  static Ref<AudioClip> Create(std::string name, int frames, int channels, int frequency);

  /// In seconds.
  float length() const { return m_Length; }
  int channels() const { return m_Samples.channels; }
  int frequency() const { return m_Samples.frequency; }
  /// The number of sample frames: one value for each channel.
  int samples() const;

  /// Reads values from -1 to 1, the channels in turn, starting at that frame; as many as fit in
  /// `values` and the clip has. Returns how many were read. Throws for an offset outside the clip.
  int GetData(std::span<float> values, int offsetFrames) const;
  /// Writes values in turn from that frame, as far as the clip goes; each is clamped to -1..1, NaN
  /// giving 0. Returns how many were written. Heard from the next play.
  int SetData(std::span<const float> values, int offsetFrames);

 private:
  friend class AudioSource;

  /// Hands the samples to the mixer on first use.
  unsigned buffer();

  void DropBuffer();

  Samples m_Samples;
  float m_Length;
  unsigned m_Buffer = 0;
};

}  // namespace waystone
