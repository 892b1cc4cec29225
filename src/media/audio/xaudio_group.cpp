/*
 * Keeps the sounds of a group in a list, takes them from the manager's pool and puts them back
 * when they end or are removed. A play by name first passes Refusal, then gets a sound from
 * GetGenAudioObject and starts it. Ends are found by polling in OnUpdate, which reports them and
 * then calls OnAllPlayEnd if the group is empty. The cycle group uses that call to move on through
 * its list.
 */
#include "media/audio/xaudio_group.h"

#include <algorithm>

#include "assets/asset_utility.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "media/audio/audio_manager.h"

namespace waystone {
namespace {

// The test is on the global frame count, so groups check on the same frames: a sound that ends in
// frame 11 is noticed in frame 15.
constexpr int c_FramesPerCheck = 5;

}  // namespace

// An empty result means that the play may go on. With isOnly, the id of the sound already in the
// group is the answer, so the caller cannot tell it from a fresh start.
std::optional<int> XAudioGroup::Refusal(const std::string& assetName) const {
  if (!AssetUtility::Contains(assetName)) return -1;
  const Sound playing = isOnly ? GetAuidoByName(assetName) : nullptr;
  return playing ? std::optional(playing->playId) : std::nullopt;
}

int XAudioGroup::PlayAudio(const std::string& assetName, float volume, float pitch,
                           Callback<void(float)> onPlay) {
  if (const std::optional<int> answer = Refusal(assetName)) return *answer;
  // Comes after the refusal, so a refused play leaves the pitch alone. The default is sent too: a
  // plain play passes 1 after an earlier one passed 1.5.
  AudioManager::SetRoleFightEffectPitch(pitch);
  const Sound sound = GetGenAudioObject();
  // Has to be set before Play, since a cached clip starts inside that call and uses the callback
  // up.
  sound->onPlay = std::move(onPlay);
  sound->Play(assetName, EffectiveVolume(volume), pitch);
  return sound->playId;
}

int XAudioGroup::PlayAudio(const std::string& assetName, Vector3 position, float volume) {
  if (const std::optional<int> answer = Refusal(assetName)) return *answer;
  const Sound sound = GetGenAudioObject();
  sound->Play(assetName, EffectiveVolume(volume));
  // Must follow Play, which sets the spatial blend back to 0.
  sound->Set3DPosition(position);
  return sound->playId;
}

int XAudioGroup::PlayAudio(AudioClip& ac, float volume) {
  const Ref<AudioClip> clip = ac;  // the sound that it replaces may be its last holder
  const Sound sound = GetGenAudioObject();
  sound->Play(*clip, EffectiveVolume(volume));
  return sound->playId;
}

int XAudioGroup::PlayAudio(AudioClip& ac, Vector3 position, float volume) {
  const int playId = PlayAudio(ac, volume);
  // GetGenAudioObject appends, so the sound just started is the last one.
  m_AudioObjects.back()->Set3DPosition(position);
  return playId;
}

XAudioGroup::Sound XAudioGroup::GetGenAudioObject() {
  Sound sound;
  // Without isMulti the oldest sound is reused and goes to the end. If isMulti was turned off
  // while A, B and C played, the next play takes A's object, leaves B and C running, and the order
  // becomes B, C, A.
  if (isMulti || m_AudioObjects.empty()) {
    sound = AudioManager::s_AudioPool().Get();
  } else {
    sound = m_AudioObjects.front();
    m_AudioObjects.erase(m_AudioObjects.begin());
    // Clears the asset name as well, without which playing the same name again would change only
    // the volume. The replaced sound is not reported to onAudioFinish.
    sound->Release();
  }
  // Set on each play, because Release takes the mixer group off the source.
  sound->set_audioMixerGroup(audioMixerGroup);
  sound->transform->SetParent(transform());
  return m_AudioObjects.emplace_back(sound);
}

void XAudioGroup::SetGroupVolume(float value) {
  if (std::exchange(groupVolume, value) == value) return;
  // Sounds that are playing take the value as it is. Going from 0.5 back to 1 puts them at 1, not
  // at the volume they were started with; later plays use their own volume again.
  for (const Sound& sound : m_AudioObjects) sound->set_volume(value);
}

void XAudioGroup::Retire(const Sound& sound) {
  // The argument may refer to an element of the list itself, which the erase would move or
  // destroy.
  const Sound held = sound;
  // The erase count keeps a sound from going back to the pool twice, and it stops a null sound
  // before it is dereferenced.
  if (std::erase(m_AudioObjects, held) > 0 && held->sceneObject) AudioManager::s_AudioPool().Release(held);
}

void XAudioGroup::Clear(std::optional<std::string_view> tab) {
  // Walks a copy, since Retire erases from the list. The tab "hit_big" ends a sound named "hit" as
  // well as "hit_big"; clips played directly have no name and end only without a tab.
  for (const Sound& sound : std::vector(m_AudioObjects)) {
    if (!tab || (!sound->assetName.empty() && Contains(*tab, sound->assetName))) Retire(sound);
  }
}

void XAudioGroup::RemoveAuido(int count) {
  for (int i = 0; i < count; ++i) Retire(At(m_AudioObjects, 0));
}

void XAudioGroup::RemoveAuidoByName(const std::string& assestName) { Retire(GetAuidoByName(assestName)); }

XAudioGroup::Sound XAudioGroup::GetAuidoByName(const std::string& assestName) const {
  if (assestName.empty()) return nullptr;  // a clip played directly has no name to be found by
  const auto found = std::ranges::find(m_AudioObjects, assestName, &XAudioObject::assetName);
  return found == m_AudioObjects.end() ? nullptr : *found;
}

int XAudioGroup::ActiveAudioCount() const { return AudioCount() - Count(CheckAudioObject()); }

std::vector<XAudioGroup::Sound> XAudioGroup::CheckAudioObject() const {
  std::vector<Sound> ended;
  for (const Sound& sound : m_AudioObjects) {
    // The source is tested first because the other two calls dereference it. A sound that is still
    // loading has not started, so it does not count as ended.
    if (!sound->audioSource || sound->IsEnd() || !sound->IsActive()) ended.push_back(sound);
  }
  return ended;
}

// Every ended sound leaves before the first is reported, so that a callback finds the group as it
// is and may start or remove whatever it likes.
void XAudioGroup::OnUpdate() {
  if (Time::frameCount() % c_FramesPerCheck != 0 || m_AudioObjects.empty()) return;
  std::vector<std::string> endedNames;
  for (const Sound& sound : CheckAudioObject()) {
    // The name is copied before Retire, which clears it.
    endedNames.push_back(sound->assetName);
    Retire(sound);
  }
  for (const std::string& name : endedNames) onAudioFinish(name);
  // Tested again because a callback may have started a sound or destroyed the group. A group that
  // was already empty returned above, so Clear between two checks also halts a cycle list.
  if (m_AudioObjects.empty() && !isDestroyed()) OnAllPlayEnd();
}

void XAudioGroup::OnDestroy() {
  onAudioFinish = nullptr;
  // The sounds are parented to this group, so they are reset here but not returned to the pool.
  for (const Sound& sound : std::exchange(m_AudioObjects, {})) sound->Release();
}

void XAudioRepCycleGroup::PlayAudio(Names assetNames) {
  m_AssetNames = std::move(assetNames).value_or(std::vector<std::string>());
  // With {a, b} at index 1, the new list {c, b} lets b go on, while {b, c} starts again from index
  // 0: the -1 below makes PlayNext compute (-1 + 1) % 2.
  if (IsInList(m_CurrPlayIndex) && GetAuidoByName(m_AssetNames[m_CurrPlayIndex])) return;
  m_CurrPlayIndex = -1;
  PlayNext();
}

// A list of nothing but empty names plays nothing.
void XAudioRepCycleGroup::PlayIndex(int index) {
  // Kept even when it is out of range. Index 7 in a list of three starts nothing, but PlayNext
  // then goes to (7 + 1) % 3 = 2.
  m_CurrPlayIndex = index;
  if (!IsInList(index)) return;
  // Tries each entry at most once: {"", "b", ""} from index 2 looks at 2, 0 and 1, and plays "b".
  for (int tried = 0; tried < Count(m_AssetNames); ++tried, m_CurrPlayIndex = NextIndex(m_CurrPlayIndex)) {
    const std::string name = m_AssetNames[m_CurrPlayIndex];
    if (!name.empty()) return void(PlayAudio(name));
  }
}

void XAudioRepCycleGroup::SwitchPlayAudio(Names assetNames) {
  // Saved before PlayAudio overwrites both. There is one level only, so a second switch replaces
  // what the first put aside.
  m_OldAssetNames = m_AssetNames;
  m_OldCurrPlayIndex = m_CurrPlayIndex;
  PlayAudio(std::move(assetNames));
}

void XAudioRepCycleGroup::ResetOldPlay() {
  // Goes back first, since PlayAudio looks at this index to decide whether the sound in the group
  // may go on.
  m_CurrPlayIndex = m_OldCurrPlayIndex;
  PlayAudio(Names(std::exchange(m_OldAssetNames, {})));
  m_CurrPlayIndex = 0;
}

}  // namespace waystone
