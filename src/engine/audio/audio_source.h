#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_filter.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/filtered_stream.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The ears. Of several that are enabled, the one enabled last counts.
class AudioListener : public Component {
 private:
  void OnLateUpdate() override;
};

/// Plays one clip at a time, and stops when it is disabled. Changes are heard from the next frame.
class AudioSource : public Component {
 public:
  Handle<AudioClip> clip() const { return m_Clip; }
  /// Another clip stops the sound.
  void set_clip(Handle<AudioClip> clip);

  /// From the beginning. Does nothing without a clip, or while disabled.
  void Play();
  /// Plays at `volume` times that scale, which may go above 1; it holds until the next play.
  void PlayScaled(float volumeScale);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  /// Runs over the sound on the audio thread before it is mixed; see AudioFilter. Takes effect
  /// at the next play. Null plays the clip as it is.
  void SetFilter(std::shared_ptr<AudioFilter> filter) { m_Filter = std::move(filter); }
  const std::shared_ptr<AudioFilter>& filter() const { return m_Filter; }

  /// From 0 to 1.
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool playOnEnable = true;
  Ref<AudioMixerGroup> outputGroup;

  /// 0 is heard alike everywhere; 1 comes from the object's place, at full volume within
  /// `minDistance` and fading with distance as far as `maxDistance`.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;

  int state() const;
  void ApplyLevels();
  void ApplyPlace() const;
  void Route(unsigned slot);

  Ref<AudioClip> m_Clip;
  float m_VolumeScale = 1;
  std::shared_ptr<AudioFilter> m_Filter;
  std::unique_ptr<FilteredStream> m_Stream;
  /// The mixer's source; held only while playing or paused, since there are few.
  unsigned m_Voice = 0;
  unsigned m_Slot = 0;
};

}  // namespace waystone
