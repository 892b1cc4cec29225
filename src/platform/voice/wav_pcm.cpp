/*
 * Finds the sound in a WAV file by walking its chunks from byte 12 until the first "data" chunk,
 * which must come after "fmt ". Other chunks are stepped over by their length.
 */
#include "platform/voice/wav_pcm.h"

#include <cstdint>

#include "engine/base/error.h"

namespace waystone {
namespace {

// Checks no bounds: callers make sure that the bytes are there.
uint32_t Little(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

}  // namespace

WavPcm WavPcm::Read(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    throw Error("the sound is no WAV file");
  WavPcm wav;
  bool hasFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = Little(bytes, at + 4, 4);
    const std::string_view body = bytes.substr(at + 8, size);  // a cut-off data chunk keeps what is there
    if (id == "fmt ") {
      if (body.size() < 16) throw Error("the WAV file's format is cut short");
      if (Little(body, 0, 2) != 1 || Little(body, 14, 2) != 16)
        throw Error("the WAV file holds no 16-bit PCM sound");
      wav.channels = static_cast<int>(Little(body, 2, 2));
      wav.frequency = static_cast<int>(Little(body, 4, 4));
      hasFormat = true;
    } else if (id == "data") {
      if (!hasFormat) throw Error("the WAV file has its sound before its format");
      // Drops an odd last byte, so 7 bytes leave 3 values. An empty chunk gives empty sound and
      // does not throw.
      wav.data = body.substr(0, body.size() / 2 * 2);
      return wav;
    }
    // Chunks are padded to even lengths, and the length leaves the padding out: a chunk of 5 bytes
    // takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  throw Error("the WAV file holds no sound");
}

}  // namespace waystone
