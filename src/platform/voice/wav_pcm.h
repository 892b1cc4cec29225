#pragma once

#include <string_view>

namespace waystone {

/// The 16-bit PCM sound of a RIFF WAV file, found by its chunks. Views the bytes it was read from.
struct WavPcm {
  /// Throws for bytes that are not such a file.
  static WavPcm Read(std::string_view bytes);

  int channels = 1;
  int frequency = 8000;
  /// Little-endian 16-bit values, the channels in turn.
  std::string_view data;
};

}  // namespace waystone
