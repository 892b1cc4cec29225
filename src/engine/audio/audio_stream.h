#pragma once

#include <cstdint>
#include <span>

namespace waystone {

/// Plays stereo sound that arrives in pieces, such as a video's. Main thread only.
class AudioStream {
 public:
  static constexpr int c_Frequency = 44100;

  AudioStream();
  AudioStream(const AudioStream&) = delete;
  ~AudioStream();

  /// Left and right in turn; played behind what is queued already.
  void Queue(std::span<const int16_t> values);
  void SetPlaying(bool playing);
  void SetVolume(float volume);

 private:
  void DropPlayed();

  unsigned m_Voice = 0;
};

}  // namespace waystone
