/*
 * Keeps one audio service that owns the mixer, the named sound groups, the listener and a pool of
 * sound objects. Init loads the mixer and AdoptMixer indexes its groups by name; AddGroup depends
 * on that index, so groups can be added only afterwards. Playing looks a group up by name, and
 * volumes and pitches are set as named mixer parameters.
 */
#include "media/audio/audio_manager.h"

#include "assets/asset_utility.h"
#include "core/logging/xlogger.h"
#include "engine/device/preferences.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

constexpr std::string_view SaveKey = "AudioManager.SetVolume.{0}";
constexpr float c_NoVolume = -999;

// Uses find and not operator[], so asking for an unknown name adds no empty entry to the map.
template <class T>
Handle<T> Lookup(const std::unordered_map<std::string, Handle<T>>& map, const std::string& name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

AudioManager& AudioManager::Instance() {
  // Created on first use, and only while the program is playing, so a late call during shutdown
  // does not bring up a new service.
  if (!s_AudioManager && Frame::isPlaying())
    s_AudioManager = SceneObject::CreateService("AudioManager").AddComponent<AudioManager>();
  return *s_AudioManager;
}

void AudioManager::OnWake() {
  m_AudioListenerTs =
      SceneObject::Create("AudioListener", transform()).AddComponent<AudioListener>().transform();
  const Handle<Transform> home = SceneObject::Create("AudioPool", transform()).transform();
  // The first callback readies a sound being taken: a new one gets its scene object, a used one is
  // switched on again. The second takes it back, releasing it, returning it under the pool's node
  // and switching it off.
  m_AudioPool = std::make_shared<AudioPool>(
      [home](XAudioObject& sound) {
        sound.sceneObject ? sound.sceneObject->SetActive(true) : sound.Init(SceneObject::Create("", home));
      },
      [home](XAudioObject& sound) {
        sound.Release();
        sound.transform->SetParent(home);
        sound.sceneObject->SetActive(false);
      });
}

void AudioManager::OnUpdate() {
  // Without a target the listener stays where it last was.
  if (m_followTarget) m_AudioListenerTs->set_position(m_followTarget->position());
}

Routine AudioManager::Init() {
  const LoadHandle loader = AssetUtility::LoadAsset<waystone::AudioMixer>("VundoAudioMixer.mixer");
  // On this path and on a load error the mixer is not adopted and isInitSuccessful is left as it
  // was.
  if (!loader) co_return;
  co_await loader;
  if (!loader->Error().empty())
    co_return XLogger::ERROR_Format("AudioManager::Start loaded AudioMixer {0} ", loader->Error());
  Instance().AdoptMixer(loader->GetRawObject<waystone::AudioMixer>());
}

void AudioManager::AdoptMixer(Handle<waystone::AudioMixer> mixer) {
  // Cleared first, so adopting another mixer leaves no groups of the earlier one behind.
  m_AudioMixerGroupMap.clear();
  for (const Handle<AudioMixerGroup>& group : mixer->FindMatchingGroups("Master")) {
    // emplace keeps the entry that is already there: of two groups with the same name the first
    // stays and the second is logged.
    if (m_AudioMixerGroupMap.emplace(group->name(), group).second) continue;
    XLogger::ERROR_Format("AudioManager::Start m_AudioMixerGroupMap exist key={0} ", group->name());
  }
  m_AudioMixer = mixer;
  isInitSuccessful = true;
}

// A wrong type throws, while an unknown mixer group or a name already taken logs a warning and
// returns null. For a taken name the existing group is not handed back; GetGroup does that.
Handle<XAudioGroup> AudioManager::AddGroup(const std::string& groupName, const std::string& mixerGroupName,
                                           const ClassInfo& groupType, bool isMulti, bool isOnly) {
  if (!groupType.IsA(ClassOf<XAudioGroup>())) throw Error("{0} is no XAudioGroup", groupType);
  if (!GetMixerGroup(mixerGroupName)) {
    XLogger::WARNING_Format("AudioManager::AddAudioGroup  AudioMixerGroup not exist name={0}  type={1}",
                            mixerGroupName, groupType);
    return nullptr;
  }
  if (GetGroup(groupName)) {
    XLogger::WARNING_Format("AudioManager::AddAudioGroup  m_XAudioGroups already exist name={0}  type={1}",
                            groupName, groupType);
    return nullptr;
  }
  auto& group = static_cast<XAudioGroup&>(
      SceneObject::Create(groupType.name, Instance().transform()).AddComponent(groupType));
  group.isMulti = isMulti;
  group.isOnly = isOnly;
  group.audioMixerGroup = GetMixerGroup(mixerGroupName);
  return Instance().m_XAudioGroups[groupName] = group;
}

Handle<XAudioGroup> AudioManager::GetGroup(const std::string& groupName) {
  return Lookup(Instance().m_XAudioGroups, groupName);
}

Handle<AudioMixerGroup> AudioManager::GetMixerGroup(const std::string& mixerGroupName) {
  return Lookup(Instance().m_AudioMixerGroupMap, mixerGroupName);
}

// The volume is not passed on: content is mixed for these sounds at full volume.
void AudioManager::PlayGUIAudio(const std::string& assetName, float) {
  // A sound whose group has not been added is skipped silently.
  if (const Handle<XAudioGroup> group = GetGroup("Effect_GUIOther")) group->PlayAudio(assetName);
}

void AudioManager::PlayTaskTalkAudio(const std::string& assetName) {
  if (const Handle<XAudioGroup> group = GetGroup("Effect_Track")) group->PlayAudio(assetName);
}

void AudioManager::SetVolume(const std::string& name, float volume, bool isSave) {
  // The key is built from the parameter name: "Music" is stored under
  // "AudioManager.SetVolume.Music". GetSaveVolume must build it the same way.
  if (isSave) Preferences::SetFloat(Format(SaveKey, name), volume);
  AudioMixer()->SetFloat(name, volume);
}

float AudioManager::GetSaveVolume(const std::string& name) {
  return Preferences::GetFloat(Format(SaveKey, name));
}
float AudioManager::GetVolume(const std::string& name) {
  // c_NoVolume tells the caller that the mixer gave no value for this name.
  return AudioMixer()->GetFloat(name).value_or(c_NoVolume);
}

// The two settings are reciprocals and multiply to 1: a value of 2 sets the pitch to 2 and the
// shifter to 0.5. The value must not be 0, as it is divided by.
void AudioManager::SetRoleFightEffectPitch(float value) {
  AudioMixer()->SetFloat("ROLEFIGHTEFFECT_Pitch", value);
  AudioMixer()->SetFloat("ROLEFIGHTEFFECT_PITCHSHIFTER_Pitch", 1 / value);
}

}  // namespace waystone
