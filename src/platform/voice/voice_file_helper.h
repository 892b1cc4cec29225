#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace waystone {

/// Reads WAV files of 8, 16, 24 or 32 bits into clips, and writes one-channel clips as 16-bit WAV.
/// Main thread only.
class VoiceFileHelper {
 public:
  /// Only for a file below the save folder or the package's folder, once links and ".." are
  /// resolved; anything else is logged and gives nothing.
  static Ref<AudioClip> FileToAudioClip(const std::string& path);
  /// A clip named "wav". Throws for bytes too short for the lengths that they claim, or a format
  /// that cannot be read.
  static Ref<AudioClip> ByteToAudioClip(const std::string& bytes);
  /// Throws for a value outside -1..1.
  static std::string AudioClipToByte(Handle<AudioClip> clip);

  static std::string FormatCode(int code);
  static int BytesPerSample(int bitDepth) { return bitDepth / 8; }
  /// Throws for a depth other than 8, 16 or 32.
  static int BlockSize(int bitDepth);
};

}  // namespace waystone
