#pragma once

#include <span>

namespace waystone {

/// Changes a source's sound just before it is mixed: give one to `AudioSource::SetFilter`.
///
/// `OnAudioFilterRead` runs on the audio thread, never the main one, a block at a time in the order
/// of play. `data` holds the block's frames, `channels` values each, in turn, from -1 to 1; change
/// them in place (what falls outside -1..1 is clamped). It must touch nothing but `data` and its
/// own members, since the main thread may be anywhere meanwhile; it must not block.
///
///     struct Quieter final : AudioFilter {
///       void OnAudioFilterRead(std::span<float> data, int) override {
///         for (float& value : data) value *= 0.5f;
///       }
///     };
///     source.SetFilter(std::make_shared<Quieter>());
class AudioFilter {
 public:
  virtual ~AudioFilter() = default;
  virtual void OnAudioFilterRead(std::span<float> data, int channels) = 0;
};

}  // namespace waystone
