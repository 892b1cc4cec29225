#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/web/web_parameters.h"

namespace waystone {

/// Escaping and signing for the voice server, MP3 encoding of recordings, sample conversions and
/// bzip2. Any thread, unless a function says otherwise.
class VoiceUtils {
 public:
  /// The average bit rate of voice messages, in kbit/s.
  static constexpr int c_VoicePreset = 32;

  /// Removes "<", ">", " ", "=", "*", "%3D", "%3A", "%2F" and line feeds, then escapes as web
  /// requests do.
  static std::string EscapeURLExt(std::string_view text);
  static std::string ReplaceSpecialCharExt(std::string_view text);
  static std::string UrlEncode(char byte);
  static bool PHPSpecialChar(char byte) { return byte == '.' || byte == '-' || byte == '_'; }
  static bool isNumberChar(char byte);
  /// "a=1&b=2&99=" and the signature; entries that escape to nothing are left out. Main thread.
  static std::string GenServiceMessageVoice(const WebParameters& dict);

  /// The 16-bit PCM of a WAV file, or of WAV bytes, as MP3 at `preset` kbit/s written to `mp3Path`.
  /// Throws for a file that cannot be read or written, or sound that is not 16-bit PCM.
  static void WaveToMP3(const std::string& wavPath, const std::string& mp3Path, int preset);
  static void WaveToMP3Bytes(std::string_view wavBytes, const std::string& mp3Path, int preset);

  /// trunc(v x 32767), clamped. Throws when `shorts` is shorter than `floats`.
  static void ToShortArray(std::span<const float> floats, std::span<int16_t> shorts);
  /// s / 32767 for the first `length`. Throws when either is shorter.
  static void ToFloatArray(std::span<const int16_t> shorts, std::span<float> floats, int length);

  /// One bzip2 stream, and back. Throws for input that is empty, truncated or damaged.
  static std::string CompressByteToByte(std::string_view bytes);
  static std::string DecompressByteToByte(std::string_view bytes);
};

}  // namespace waystone
