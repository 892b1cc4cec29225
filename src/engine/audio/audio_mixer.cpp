/*
 * Builds a tree of groups from records and works out the gain, pitch and effect slot that a group
 * gives its sources. These settings multiply up the chain of parents whenever they are asked for,
 * so a change to a parent reaches its children without being pushed down. An exposed name maps to
 * a group and a pointer to one of its members, through which SetFloat and GetFloat reach the
 * setting.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr float c_Silence = -80;
constexpr float c_Loudest = 20;
constexpr int c_CentsPerOctave = 1200;
constexpr int c_CentsPerSemitone = 100;

void LoadPitchShifter(ALuint slot, int cents) {
  // Rounding to the nearest semitone keeps the remainder within 50 cents either way: 370 cents
  // become 4 semitones and -30 cents.
  const int semitones = RoundToInt(static_cast<float>(cents) / c_CentsPerSemitone);
  ALuint effect = 0;
  alGenEffects(1, &effect);
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
  alEffecti(effect, AL_PITCH_SHIFTER_COARSE_TUNE, semitones);
  alEffecti(effect, AL_PITCH_SHIFTER_FINE_TUNE, cents - semitones * c_CentsPerSemitone);
  // The slot takes its own copy of the effect's settings, so the effect can be deleted straight
  // after.
  alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
  alDeleteEffects(1, &effect);
}

}  // namespace

AudioMixerGroup::~AudioMixerGroup() {
  if (m_Slot && AudioOutput::isOpen()) alDeleteAuxiliaryEffectSlots(1, &m_Slot);
}

float AudioMixerGroup::gain() const {
  // Every 20 dB is a factor of ten, so -20 gives 0.1. At -80 or below the gain is exactly 0, and
  // anything above 20 counts as 20.
  const float own = m_Volume <= c_Silence ? 0 : std::pow(10.0f, std::min(m_Volume, c_Loudest) / 20);
  return own * (m_Parent ? m_Parent->gain() : 1);
}

unsigned AudioMixerGroup::PitchShifter() {
  // A ratio of 1.5 gives 702 cents, and the clamp keeps the result within 1200 either way.
  const int cents = RoundToInt(std::log2(Clamp(pitchShift(), 0.5f, 2)) * c_CentsPerOctave);
  if (cents == 0) return 0;
  if (!m_Slot) alGenAuxiliaryEffectSlots(1, &m_Slot);
  // Loads the effect only when the shift has changed. m_SlotCents starts at 0, which never gets
  // this far, so a new slot is always loaded.
  if (std::exchange(m_SlotCents, cents) != cents) LoadPitchShifter(m_Slot, cents);
  return m_Slot;
}

void AudioMixer::AddGroup(const MixerGroupRecord& record, Handle<AudioMixerGroup> parent) {
  static const std::map<std::string, float AudioMixerGroup::*> c_Settings{
      {"volume", &AudioMixerGroup::m_Volume},
      {"pitch", &AudioMixerGroup::m_Pitch},
      {"pitchShift", &AudioMixerGroup::m_PitchShift}};
  // This refers to the asset, not to the vector's element, so it stays valid when the children
  // below make the vector grow.
  AudioMixerGroup& group = *m_Groups.emplace_back(MakeAsset<AudioMixerGroup>());
  group.set_name(record.name);
  group.m_Parent = parent;
  group.m_Path = parent ? parent->m_Path + "/" + record.name : record.name;
  group.m_Volume = record.volume;
  group.m_Pitch = record.pitch;
  group.m_PitchShift = record.pitchShift;
  for (const auto& [setting, name] : record.exposed) {
    if (!c_Settings.contains(setting))
      throw Error("{0}: there is no setting \"{1}\" to expose", group.m_Path, setting);
    if (!m_Parameters.try_emplace(name, group, c_Settings.at(setting)).second) {
      throw Error("{0}: the parameter \"{1}\" is exposed twice", group.m_Path, name);
    }
  }
  for (const MixerGroupRecord& child : record.children) AddGroup(child, group);
}

std::vector<Handle<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<Handle<AudioMixerGroup>> found;
  for (const Ref<AudioMixerGroup>& group : m_Groups) {
    if (group && Contains(group->m_Path, subPath)) found.push_back(group);
  }
  return found;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  // GetFloat also checks that the group is still alive, so the lookup and the dereference below
  // cannot fail.
  if (!GetFloat(name) || !std::isfinite(value)) return false;
  const Parameter& parameter = m_Parameters.at(name);
  (*parameter.group).*parameter.setting = value;
  return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
  const auto found = m_Parameters.find(name);
  if (found == m_Parameters.end() || !found->second.group) return std::nullopt;
  return (*found->second.group).*found->second.setting;
}

}  // namespace waystone
