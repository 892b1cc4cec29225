#pragma once

#include "engine/audio/audio_source.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Plays voice messages through the mixer group "Voice", on a scene object of its own that
/// outlasts scenes. Main thread only.
class RuntimeVoiceManager : public Component {
 public:
  /// Empty once the game is shutting down.
  static Handle<RuntimeVoiceManager> instance();

  /// Plays once, at the kept volume clamped to 1..5, and reports completion after 2 to 8 whole
  /// seconds, going by `voiceSec`. A completion due from an earlier play still comes.
  void PlayVoice(Ref<AudioClip> clip, float voiceSec);
  /// Cancels every completion that is due.
  void StopVoice();
  void SetAudioVolume(float vol);
  void SetPlayComplete(Callback<void()> callback) { m_OnPlayComplete = std::move(callback); }

  /// The seconds after which a play of that length reports completion.
  static int CompletionDelay(float voiceSec);

  Handle<AudioSource> m_AudioSource;
  Ref<AudioClip> m_AudioClip;
  Callback<void()> m_OnPlayComplete;
  float m_Volume = 1;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnPlayCommplete();

  static inline Handle<RuntimeVoiceManager> s_Instance;
};

}  // namespace waystone
