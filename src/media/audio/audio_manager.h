#pragma once

#include <string>
#include <unordered_map>

#include "core/collections/object_pool.h"
#include "media/audio/xaudio_group.h"

namespace waystone {

/// The game's sound: the listener, the mixer, the named playback groups and the saved volumes.
/// Volumes are the mixer's, in decibels; they and the pitch need the mixer to have loaded.
class AudioManager : public Component {
 public:
  using AudioPool = ObjectPool<XAudioObject>;

  /// Loads the mixer, for the caller to run, and then sets `isInitSuccessful`.
  static Routine Init();
  static Handle<waystone::AudioMixer> AudioMixer() { return Instance().m_AudioMixer; }

  /// `groupType` is XAudioGroup or derives from it. Warns, and gives none, for an unknown mixer
  /// group or a name that is taken.
  static Handle<XAudioGroup> AddGroup(const std::string& groupName, const std::string& mixerGroupName,
                                      const ClassInfo& groupType, bool isMulti = false, bool isOnly = false);
  static Handle<XAudioGroup> GetGroup(const std::string& groupName);
  static Handle<AudioMixerGroup> GetMixerGroup(const std::string& mixerGroupName);

  // On the groups "Effect_GUIOther" and "Effect_Track", when the scripts have made them.
  static void PlayGUIAudio(const std::string& assetName, float volume = 1);
  static void PlayTaskTalkAudio(const std::string& assetName);

  /// `name` is an exposed parameter. A saved volume is not applied by itself at the next start.
  static void SetVolume(const std::string& name, float volume, bool isSave = true);
  static float GetSaveVolume(const std::string& name);
  /// -999 for a parameter that the mixer does not expose.
  static float GetVolume(const std::string& name);
  /// Speeds the fight effects up without raising them.
  static void SetRoleFightEffectPitch(float value);

  /// The listener takes its position, but not its rotation.
  static Handle<Transform> followTarget() { return Instance().m_followTarget; }
  static void Follow(Handle<Transform> trans) { Instance().m_followTarget = trans; }
  static AudioPool& s_AudioPool() { return *Instance().m_AudioPool; }

  static inline bool isInitSuccessful = false;

 private:
  static AudioManager& Instance();

  void OnWake() override;
  void OnUpdate() override;
  void AdoptMixer(Handle<waystone::AudioMixer> mixer);

  static inline Handle<AudioManager> s_AudioManager;

  Handle<Transform> m_AudioListenerTs;
  Handle<Transform> m_followTarget;
  Ref<waystone::AudioMixer> m_AudioMixer;
  std::unordered_map<std::string, Handle<AudioMixerGroup>> m_AudioMixerGroupMap;
  std::unordered_map<std::string, Handle<XAudioGroup>> m_XAudioGroups;
  std::shared_ptr<AudioPool> m_AudioPool;
};

}  // namespace waystone
