#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace waystone {

/// Turns 16-bit sound into an MP3 stream at an average bit rate. Any thread, one at a time.
///
///     Mp3Encoder encoder(8000, 1, 32, Mp3Encoder::Header::InfoFrame);
///     std::string mp3 = encoder.Encode(samples);
///     mp3 += encoder.Finish();
///     encoder.FillInfoFrame(mp3);
class Mp3Encoder {
 public:
  /// An info frame opens the stream with its frame count and the encoder's delay and padding, so
  /// that decoders know its exact length. It can be filled in only once the whole stream is known.
  enum class Header { None, InfoFrame };

  /// Throws for a rate, channel count or bit rate that the encoder does not take.
  Mp3Encoder(int frequency, int channels, int averageKbps, Header header = Header::None);
  Mp3Encoder(const Mp3Encoder&) = delete;
  Mp3Encoder& operator=(const Mp3Encoder&) = delete;
  ~Mp3Encoder();

  /// The channels in turn. Returns the bytes that are ready.
  std::string Encode(std::span<const int16_t> values);
  /// The last bytes. Nothing can be encoded after it.
  std::string Finish();
  /// Once finished, writes the info frame over the first bytes of `stream`, which were left for it.
  /// Throws without Header::InfoFrame, before the end, or for a stream too short to be this one.
  void FillInfoFrame(std::string& stream) const;

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace waystone
