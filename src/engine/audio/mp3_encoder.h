#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace waystone {

/// Turns 16-bit sound into an MP3 stream at an average bit rate. Any thread, one at a time.
///
///     Mp3Encoder encoder(8000, 1, 32);
///     std::string mp3 = encoder.Encode(samples);
///     mp3 += encoder.Finish();
class Mp3Encoder {
 public:
  /// Throws for a rate, channel count or bit rate that the encoder does not take.
  Mp3Encoder(int frequency, int channels, int averageKbps);
  Mp3Encoder(const Mp3Encoder&) = delete;
  Mp3Encoder& operator=(const Mp3Encoder&) = delete;
  ~Mp3Encoder();

  /// The channels in turn. Returns the bytes that are ready.
  std::string Encode(std::span<const int16_t> values);
  /// The last bytes. Nothing can be encoded after it.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace waystone
