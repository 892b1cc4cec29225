/*
 * Drives one audio source through load, start and release. A play by name goes through Begin and
 * LoadClip to Start, either at once from the cache or later from a load callback, while a clip
 * passed in goes straight to Start. The generation number ties a late callback to the play that
 * asked for it.
 */
#include "media/audio/xaudio_object.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"

namespace waystone {

void XAudioObject::Init(SceneObject& go) {
  sceneObject = go;
  transform = go.transform();
  audioSource = go.GetOrAddComponent<AudioSource>();
}

void XAudioObject::Play(const std::string& name, float volume, float) {
  set_volume(volume);
  // Returns before Begin, so the play id stays the same and onPlay is not called.
  if (name == assetName) return;
  Begin(name);
  assetName = name;
  LoadClip();
}

void XAudioObject::Play(AudioClip& ac, float volume) {
  set_volume(volume);
  Begin(ac.name());
  Start(ac);
}

void XAudioObject::Begin(const std::string& name) {
  ++m_Generation;
  playId = ++s_guid;
  m_HasStarted = false;
  sceneObject->set_name(name);
  audioSource->spatialBlend = 0;
}

void XAudioObject::LoadClip() {
  const auto take = [](XAudioObject& self, Handle<AudioClip> clip) {
    // The earlier clip is given back once the new result is in, even if that is a failure.
    if (const auto earlier = std::exchange(self.m_Taken, clip)) AssetUtility::DestroyAsset(earlier);
    self.isLoadError = !clip;
    if (clip) self.Start(clip);
  };
  if (AssetCache::ContainsRawObject(assetName))
    return take(*this, AssetCache::GetRawObject<AudioClip>(assetName));
  const LoadHandle loader = AssetUtility::LoadAsset<AudioClip>(assetName);
  // Recorded as a load error, which makes IsEnd true, so the group retires the sound at its next
  // check.
  if (!loader) return take(*this, nullptr);
  // The weak pointer lets the sound die during the load, and the generation drops a result that a
  // newer play or a release has overtaken.
  loader->onComplete.Add([take, weak = weak_from_this(), generation = m_Generation](const LoadHandle& done) {
    const std::shared_ptr<XAudioObject> self = weak.lock();
    if (self && self->m_Generation == generation)
      take(*self, done->Error().empty() ? done->GetRawObject<AudioClip>() : nullptr);
  });
}

// The callback comes last, since it may release this object or play another sound on it.
void XAudioObject::Start(Handle<AudioClip> clip) {
  audioSource->set_clip(clip);
  audioSource->Play();
  m_HasStarted = true;
  // The member is emptied before the call, so a callback set from inside it survives.
  std::exchange(onPlay, nullptr)(clip->length());
}

void XAudioObject::Set3DPosition(Vector3 position) const {
  transform->set_position(position);
  audioSource->spatialBlend = 1;
}

void XAudioObject::Release() {
  ++m_Generation;
  if (audioSource) {
    audioSource->set_clip(nullptr);
    audioSource->outputGroup = nullptr;
  }
  if (const auto taken = std::exchange(m_Taken, nullptr)) AssetUtility::DestroyAsset(taken);
  assetName.clear();
  isLoadError = m_HasStarted = false;
  onPlay = nullptr;
}

}  // namespace waystone
