#pragma once

#include <optional>
#include <string>
#include <vector>

#include "media/audio/xaudio_object.h"

namespace waystone {

/// Plays sounds on one mixer group, one at a time or several together, and reports their ends,
/// which it looks for every fifth frame. Each play gives the sound's play id, or -1 for an asset
/// that does not exist. Callbacks are not guarded.
class XAudioGroup : public Component {
 public:
  using Sound = std::shared_ptr<XAudioObject>;
  using Names = std::optional<std::vector<std::string>>;

  /// The pitch goes to the mixer's fight-effect parameters, not to this sound.
  int PlayAudio(const std::string& assetName, float volume = 1, float pitch = 1,
                Callback<void(float)> onPlay = nullptr);
  int PlayAudio(const std::string& assetName, Vector3 position, float volume = 1);
  int PlayAudio(AudioClip& ac, float volume = 1);
  int PlayAudio(AudioClip& ac, Vector3 position, float volume = 1);
  /// Only a cycle group plays lists.
  virtual void PlayAudio(Names /*assetNames*/) {}

  void SetGroupVolume(float value);
  /// Ends the sounds whose asset name occurs in `tab`, or without it all. None is reported.
  void Clear(std::optional<std::string_view> tab = std::nullopt);
  /// The oldest. Throws once there is none left.
  void RemoveAuido(int count);
  void RemoveAuidoByName(const std::string& assestName);
  Sound GetAuidoByName(const std::string& assestName) const;
  bool GetPlaying(const std::string& assetName, Sound& ao) const {
    return !!(ao = GetAuidoByName(assetName));
  }

  int AudioCount() const { return Count(m_AudioObjects); }
  /// Those that sound, or are about to.
  int ActiveAudioCount() const;

  /// Otherwise each play replaces the one before.
  bool isMulti = false;
  /// An asset that is in the group already is not started again.
  bool isOnly = false;
  /// When not 1, it replaces every volume that is passed.
  float groupVolume = 1;
  Ref<AudioMixerGroup> audioMixerGroup;
  /// With the asset name.
  Callback<void(const std::string&)> onAudioFinish;

 protected:
  virtual void OnAllPlayEnd() {}

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  /// The answer to a play by name that starts nothing.
  std::optional<int> Refusal(const std::string& assetName) const;
  Sound GetGenAudioObject();
  float EffectiveVolume(float volume) const { return groupVolume != 1 ? groupVolume : volume; }
  std::vector<Sound> CheckAudioObject() const;
  /// Back to the pool; nothing for a sound that is not in the group.
  void Retire(const Sound& sound);

  /// Oldest first.
  std::vector<Sound> m_AudioObjects;
};

/// Plays a list of assets one after the other, round and round. Empty names are skipped.
class XAudioRepCycleGroup : public XAudioGroup {
 public:
  using XAudioGroup::PlayAudio;
  /// A sound that is playing goes on if the new list has it at the same index.
  void PlayAudio(Names assetNames) override;
  /// Puts the present list aside, for ResetOldPlay.
  void SwitchPlayAudio(Names assetNames);
  void ResetOldPlay();
  void PlayNext() { PlayIndex(m_AssetNames.empty() ? m_CurrPlayIndex : NextIndex(m_CurrPlayIndex)); }
  void PlayIndex(int index);

 private:
  void OnAllPlayEnd() override { PlayNext(); }
  bool IsInList(int index) const { return index >= 0 && index < Count(m_AssetNames); }
  int NextIndex(int index) const { return static_cast<int>((int64_t{index} + 1) % Count(m_AssetNames)); }

  std::vector<std::string> m_AssetNames;
  int m_CurrPlayIndex = 0;
  std::vector<std::string> m_OldAssetNames;
  int m_OldCurrPlayIndex = 0;
};

}  // namespace waystone
