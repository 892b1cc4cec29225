#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace waystone {

/// The machine's microphones. A recording fills a clip of its own as the sound arrives, from the
/// start of the clip, and is taken in at each frame and whenever its position is asked for. One
/// device records at a time. Main thread only.
///
///     const Ref<AudioClip> clip = Microphone::Start(Microphone::devices().at(0), false, 10, 8000);
///     ...                                   // frames pass
///     const int recorded = Microphone::GetPosition(name);
///     Microphone::End(name);
///
/// A WAV file can stand in as the one device (`UseFile`): it is heard at the pace of the game's
/// unscaled clock, so that a stepped clock records in step, and is silence once it has ended.
class Microphone {
 public:
  static constexpr const char* c_FileDevice = "Sound file";

  /// The names of the capture devices; only the file's while one stands in.
  static std::vector<std::string> devices();
  /// An empty path returns to the machine's own devices. Throws for a file that cannot be read.
  static void UseFile(const std::string& path);

  /// A new clip of `lengthSec` seconds at `frequency`, one channel. Past the clip's end a looping
  /// recording starts over at its beginning, and any other one ends, keeping what it holds.
  /// Throws for a device that is not listed, a length not from 1 s to 1 h, or a rate that is not
  /// positive; a device busy with another recording is ended first.
  static Ref<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
  static void End(const std::string& deviceName);
  static bool IsRecording(const std::string& deviceName);
  /// The frame of the clip that the next sound goes to; 0 when it is not recording.
  static int GetPosition(const std::string& deviceName);
};

}  // namespace waystone
