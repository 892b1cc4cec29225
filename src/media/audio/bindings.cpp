/*
 * Registers the game's sound classes with the reflection registry, each member under a fixed
 * string name. The manager hands out groups and the pool, groups play pooled sounds, and the pool
 * and the sound are registered too, so a caller can drive a sound without a group. The strings are
 * the names that callers look up, so a rename in C++ has to leave them as they are.
 */
#include "core/utility/xoptimize_utility.h"
#include "engine/reflect/describe.h"
#include "media/audio/audio_manager.h"

namespace waystone {

namespace {

/// Routes the sources that have no group yet: to the named one, or each to that of its object's name.
void AudioMixerGroupInit(SceneObject& go, const std::string& groupName) {
  for (const Handle<AudioSource>& source : go.GetComponentsInChildren<AudioSource>()) {
    // A source that has a group keeps it, so a second call with another name reaches only the
    // sources that were left without one.
    if (!source->outputGroup)
      source->outputGroup = AudioManager::GetMixerGroup(groupName.empty() ? source->name() : groupName);
  }
}

}  // namespace

BINDINGS(Sound) {
  using Name = const std::string&;

  // Hung on XOptimizeUtility, so callers find it there and not on AudioManager, although the mixer
  // groups come from the manager.
  registry.Extend<XOptimizeUtility>().Static("AudioMixerGroupInit", &AudioMixerGroupInit, Defaults(""));

  using Pool = AudioManager::AudioPool;
  // A sound taken with Get belongs to no group, so no group's end check will hand it back: the
  // caller has to pass it to this Release. XAudioObject's own Release only resets the sound and
  // does not return it to the pool.
  registry.Class<Pool>("AudioManager.AudioPool")
      .Field("countAll", &Pool::countAll, ReadOnly)
      .Property("countActive", &Pool::countActive)
      .Property("countInactive", &Pool::countInactive)
      .Method("Get", &Pool::Get)
      .Method("Release", &Pool::Release)
      .Method("ClearAll", &Pool::ClearAll);

  // A function pointer does not carry C++ default arguments, so each Defaults list repeats those
  // of the header and has to change with them. Follow and the setter of followTarget are the same
  // function under two names.
  registry.Class<AudioManager, Component>("AudioManager")
      .StaticField("isInitSuccessful", &AudioManager::isInitSuccessful)
      .StaticProperty("AudioMixer", &AudioManager::AudioMixer)
      .StaticProperty("s_AudioPool", &AudioManager::s_AudioPool)
      .StaticProperty("followTarget", &AudioManager::followTarget, &AudioManager::Follow)
      .Static("Init", &AudioManager::Init)
      .Static("AddGroup", &AudioManager::AddGroup, Defaults(false, false))
      .Static("GetGroup", &AudioManager::GetGroup)
      .Static("GetMixerGroup", &AudioManager::GetMixerGroup)
      .Static("PlayGUIAudio", &AudioManager::PlayGUIAudio, Defaults(1))
      .Static("PlayTaskTalkAudio", &AudioManager::PlayTaskTalkAudio)
      .Static("SetVolume", &AudioManager::SetVolume, Defaults(true))
      .Static("GetSaveVolume", &AudioManager::GetSaveVolume)
      .Static("GetVolume", &AudioManager::GetVolume)
      .Static("Follow", &AudioManager::Follow)
      .Static("SetRoleFightEffectPitch", &AudioManager::SetRoleFightEffectPitch);

  // Taking spells out the parameter list, because the bare name PlayAudio is ambiguous between the
  // overloads. The list overload is virtual, so a call through this base entry still reaches the
  // override of a cycle group.
  registry.Class<XAudioGroup, Component>("XAudioGroup")
      .Field("isMulti", &XAudioGroup::isMulti, Stored)
      .Field("isOnly", &XAudioGroup::isOnly, Stored)
      .Field("groupVolume", &XAudioGroup::groupVolume, Stored)
      .Field("audioMixerGroup", &XAudioGroup::audioMixerGroup, Stored)
      .Field("onAudioFinish", &XAudioGroup::onAudioFinish)
      .Property("AudioCount", &XAudioGroup::AudioCount)
      .Property("ActiveAudioCount", &XAudioGroup::ActiveAudioCount)
      .Method("PlayAudio", Taking<Name, float, float, Callback<void(float)>>(&XAudioGroup::PlayAudio),
              Defaults(1, 1, nullptr))
      .Method("PlayAudio", Taking<Name, Vector3, float>(&XAudioGroup::PlayAudio), Defaults(1))
      .Method("PlayAudio", Taking<AudioClip&, float>(&XAudioGroup::PlayAudio), Defaults(1))
      .Method("PlayAudio", Taking<AudioClip&, Vector3, float>(&XAudioGroup::PlayAudio), Defaults(1))
      .Method("PlayAudio", Taking<XAudioGroup::Names>(&XAudioGroup::PlayAudio))
      .Method("SetGroupVolume", &XAudioGroup::SetGroupVolume)
      .Method("Clear", &XAudioGroup::Clear)
      .Method("RemoveAuido", &XAudioGroup::RemoveAuido)
      .Method("RemoveAuidoByName", &XAudioGroup::RemoveAuidoByName)
      .Method("GetAuidoByName", &XAudioGroup::GetAuidoByName)
      .Method("GetPlaying", &XAudioGroup::GetPlaying);

  // Only the added methods are listed. Playing a list comes from the base class's entry, by
  // virtual dispatch.
  registry.Class<XAudioRepCycleGroup, XAudioGroup>("XAudioRepCycleGroup")
      .Method("SwitchPlayAudio", &XAudioRepCycleGroup::SwitchPlayAudio)
      .Method("ResetOldPlay", &XAudioRepCycleGroup::ResetOldPlay)
      .Method("PlayNext", &XAudioRepCycleGroup::PlayNext)
      .Method("PlayIndex", &XAudioRepCycleGroup::PlayIndex);

  // A sound made with the constructor needs Init before Play, which writes through audioSource at
  // once. The three handles are read-only because Init sets them together, from one scene object.
  registry.Class<XAudioObject>("XAudioObject")
      .Constructor<>()
      .StaticField("s_guid", &XAudioObject::s_guid, ReadOnly)
      .Field("playId", &XAudioObject::playId)
      .Field("sceneObject", &XAudioObject::sceneObject, ReadOnly)
      .Field("transform", &XAudioObject::transform, ReadOnly)
      .Field("audioSource", &XAudioObject::audioSource, ReadOnly)
      .Field("assetName", &XAudioObject::assetName)
      .Field("isLoadError", &XAudioObject::isLoadError)
      .Field("onPlay", &XAudioObject::onPlay)
      .Property("volume", &XAudioObject::volume, &XAudioObject::set_volume)
      .Property("audioMixerGroup", &XAudioObject::audioMixerGroup, &XAudioObject::set_audioMixerGroup)
      .Method("Init", &XAudioObject::Init)
      .Method("Play", Taking<Name, float, float>(&XAudioObject::Play), Defaults(1, 1))
      .Method("Play", Taking<AudioClip&, float>(&XAudioObject::Play), Defaults(1))
      .Method("Set3DPosition", &XAudioObject::Set3DPosition)
      .Method("IsEnd", &XAudioObject::IsEnd)
      .Method("IsActive", &XAudioObject::IsActive)
      .Method("Release", &XAudioObject::Release);
}

}  // namespace waystone
