#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// Records the microphone into a clip of one channel, at most `maxLength` seconds long, and turns
/// recordings into WAV files and downloaded files back into clips. Main thread only.
class RuntimeRecordManager {
 public:
  /// The size of the WAV header that `SaveToWav` writes.
  static constexpr int HEADS = 44;

  static RuntimeRecordManager& Instance();

  /// The first microphone listed, or the empty text.
  std::string GetDevice() const;
  /// Throws for a rate of 0 or less.
  void SetRecordFrequency(int frequency);
  int GetRecordFrequency() const { return Frequency; }

  /// The new clip, or the current one while recording or without a microphone.
  Ref<AudioClip> StartRecord();
  /// The samples captured, and the clip when there are any. A recording that reached `maxLength`
  /// keeps its first `maxLength` seconds.
  std::pair<int, Ref<AudioClip>> StopRecord();

  /// The first `samplePosition` samples of the clip, all for -1, as a 16-bit WAV file that replaces
  /// the one at `path`. Counts past the clip's end are cut to it. Throws for a file that cannot be
  /// written.
  static void SaveToWav(Handle<AudioClip> clip, const std::string& path, int samplePosition);
  /// A WAV, Ogg or MP3 file as a clip; nothing for a missing or unreadable file, which is logged.
  static Ref<AudioClip> ReadAudioClip(const std::string& path);
  void PlayRecord(const std::string& path, float voiceSec);
  void PlayRecordClip(Ref<AudioClip> clip, float voiceSec);
  void SetPlayCompelete(Callback<void()> callback);

  std::string deviceName;
  bool IsRecording = false;
  int maxLength = 10;
  int Frequency = 8000;
  Ref<AudioClip> audioClip;

 private:
  RuntimeRecordManager();
};

}  // namespace waystone
