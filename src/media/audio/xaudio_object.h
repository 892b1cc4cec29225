#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"

namespace waystone {

/// One pooled audio source, which a playback group owns while it plays. Main thread only.
class XAudioObject : public std::enable_shared_from_this<XAudioObject> {
 public:
  void Init(SceneObject& go);

  /// Loads the clip if need be. For the asset that it already has, only the volume changes. The
  /// pitch is not used.
  void Play(const std::string& name, float volume = 1, float pitch = 1);
  void Play(AudioClip& ac, float volume = 1);
  void Set3DPosition(Vector3 position) const;
  /// It has played to its end, or its clip failed to load.
  bool IsEnd() const { return isLoadError || (!audioSource->isPlaying() && m_HasStarted); }
  bool IsActive() const { return !audioSource->isPlaying() || audioSource->clip(); }
  /// Stops, and gives back a clip that it took by name.
  void Release();

  float volume() const { return audioSource->volume; }
  void set_volume(float value) const { audioSource->volume = value; }
  Handle<AudioMixerGroup> audioMixerGroup() const { return audioSource->outputGroup; }
  void set_audioMixerGroup(Handle<AudioMixerGroup> group) const { audioSource->outputGroup = group; }

  /// The last play id given; the first play gets 2.
  static inline int s_guid = 1;

  int playId = 0;
  Handle<SceneObject> sceneObject;
  Handle<Transform> transform;
  Handle<AudioSource> audioSource;
  /// Empty for a clip played directly.
  std::string assetName;
  bool isLoadError = false;
  /// Once, with the clip's length, as it starts.
  Callback<void(float)> onPlay;

 private:
  void Begin(const std::string& name);
  void LoadClip();
  void Start(Handle<AudioClip> clip);

  /// The clip that it holds a reference on in the asset cache.
  Handle<AudioClip> m_Taken;
  /// Changes with each play and release, which cancels a load that is under way.
  int m_Generation = 0;
  bool m_HasStarted = false;
};

}  // namespace waystone
