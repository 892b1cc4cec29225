#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/asset.h"

namespace waystone {

/// One group of a ".mixer" file, which is its master group.
struct MixerGroupRecord {
  std::string name = "Master";
  /// In decibels; -80 is silence.
  float volume = 0;
  /// Speeds the sound up, and so raises it.
  float pitch = 1;
  /// Raises the sound without speeding it up, by an octave at most either way.
  float pitchShift = 1;
  /// From "volume", "pitch" or "pitchShift" to the name under which the game sets it.
  std::map<std::string, std::string> exposed;
  std::vector<MixerGroupRecord> children;
};

/// Where sources send their sound. Its settings apply on top of those of the groups above it.
class AudioMixerGroup : public Asset {
 public:
  ~AudioMixerGroup() override;

 private:
  friend class AudioMixer;
  friend class AudioSource;

  float gain() const;
  float pitch() const { return m_Pitch * (m_Parent ? m_Parent->pitch() : 1); }
  float pitchShift() const { return m_PitchShift * (m_Parent ? m_Parent->pitchShift() : 1); }
  /// The effect slot that its sources have to go through now, or 0.
  unsigned PitchShifter();

  Handle<AudioMixerGroup> m_Parent;
  std::string m_Path;
  float m_Volume = 0;
  float m_Pitch = 1;
  float m_PitchShift = 1;
  unsigned m_Slot = 0;
  int m_SlotCents = 0;
};

/// A tree of groups, some of whose settings are exposed as named parameters.
class AudioMixer : public Asset {
 public:
  /// Throws for a setting that cannot be exposed, or a parameter name that is used twice.
  explicit AudioMixer(const MixerGroupRecord& master) { AddGroup(master, nullptr); }

  /// The groups whose path, such as "Master/Music", contains `subPath`; parents first.
  std::vector<Handle<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  /// False for a name that is not exposed, or a value that is not finite.
  bool SetFloat(const std::string& name, float value);
  std::optional<float> GetFloat(const std::string& name) const;

 private:
  struct Parameter {
    Handle<AudioMixerGroup> group;
    float AudioMixerGroup::* setting;
  };

  void AddGroup(const MixerGroupRecord& record, Handle<AudioMixerGroup> parent);

  std::vector<Ref<AudioMixerGroup>> m_Groups;
  std::map<std::string, Parameter> m_Parameters;
};

}  // namespace waystone
