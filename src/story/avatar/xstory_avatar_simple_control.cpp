/*
 * Steers a story timeline: which talk and career groups are heard, which avatar parts its player
 * clips build with, and how its cameras draw. OnWake finds the groups and player clips by name and
 * mutes the groups; NextTalk and BreakTalk then switch between talk groups. Part requests are
 * queued by GetPart and GetPartNew, and StartChangePart loads them in turn and hands the templates
 * to the clips. Loaded templates are held until the director is started or this component is
 * destroyed, and then given back.
 */
#include "story/avatar/xstory_avatar_simple_control.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/control_track.h"
#include "engine/timeline/director.h"
#include "scene/environment/camera_overrides.h"
#include "story/avatar/avatar_control_track.h"
#include "story/bridge/xs_interface.h"

namespace waystone {
namespace {

using PartType = AvatarControlBehaviour::AvatarPartType;

/// "talk" and the index, written in place: looking a talk group up makes no string.
class TalkName {
 public:
  // The number is written behind the four letters, and the pointer to_chars returns gives the
  // length. The longest int, -2147483648, takes 11 characters, so 15 of the 16 are used at most.
  explicit TalkName(int index)
      : m_Size(static_cast<size_t>(std::to_chars(m_Text + 4, std::end(m_Text), index).ptr - m_Text)) {}
  // The view points into this object and has no terminator, so it must not outlive the TalkName it
  // came from.
  explicit operator std::string_view() const { return {m_Text, m_Size}; }

 private:
  // Room for "talk" and any int.
  char m_Text[16] = {'t', 'a', 'l', 'k'};
  // Must stay declared after m_Text: members are initialised in declaration order, and computing
  // the size writes into the text.
  size_t m_Size;
};

/// The layers a story's cameras never draw: the game's own.
constexpr std::array<const char*, 4> c_HiddenLayers{"EtTrigger", "GMEntityLayer", "ShadowsCast", "Entity"};

}  // namespace

// Wake-up -----------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::OnWake() {
  // Done before the director is looked up, so the cameras are prepared even when there is no
  // timeline.
  SetCamera();
  playableDirector = sceneObject().GetComponent<Director>();
  if (!playableDirector || !playableDirector->timeline) return;
  for (const Ref<TrackAsset>& track : playableDirector->timeline->rootTracks()) {
    const std::string& name = track->name();
    // The tests run in order, so a name containing both "talk" and "career" is recorded as a talk.
    if (Contains(name, "talk")) {
      Record(talkAsset, track);
    } else if (Contains(name, "career")) {
      Record(anotherpart, track);
    } else if (Contains(name, "player")) {
      // The player track may stand alone or inside a group; for a group only its direct children
      // are searched.
      if (track->isGroup()) {
        for (const Ref<TrackAsset>& child : track->children()) FindPlayerClips(*child);
      } else {
        FindPlayerClips(*track);
      }
    }
  }
}

void XStoryAvatarSimpleControl::Record(Groups& groups, const Ref<TrackAsset>& track) {
  // Only a group is a talk step or a career.
  if (!track->isGroup()) return;
  // The first group of a name is the one kept. Only a newly added talk is indexed; careers are
  // looked up by name.
  const auto [recorded, added] = groups.try_emplace(track->name(), track.Get());
  if (added && &groups == &talkAsset) IndexTalk(*recorded);
  // Each recorded group starts muted, so nothing in it plays until NextTalk, BreakTalk or
  // SetOtherPart unmutes it.
  SetGroup(recorded->second, true, "");
}

void XStoryAvatarSimpleControl::IndexTalk(const Groups::value_type& group) {
  // Only a name that TalkName writes is found by its index: "talk", then the index in decimal.
  const std::string_view name = group.first;
  // The min keeps substr from throwing on a name shorter than "talk"; such a name just yields no
  // digits.
  const std::string_view digits = name.substr(std::min(name.size(), std::string_view("talk").size()));
  // "talk0" and "talk12" pass, while "talk", "talk-1" and "talk03" do not. Those stay in talkAsset
  // without an index.
  if (!name.starts_with("talk") || digits.empty() || digits.front() < '0' || digits.front() > '9' ||
      (digits.size() > 1 && digits.front() == '0'))
    return;
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // A number too large for int sets the error, and a tail as in "talk3b" leaves end short of the
  // last character. Indices from c_IndexedTalks up are left to the lookup by name, which also
  // bounds the size of the table.
  if (error != std::errc() || end != digits.data() + digits.size() || index >= c_IndexedTalks) return;
  // Grows with null entries: after "talk1" and "talk3" the table has four slots, of which 0 and 2
  // are null.
  if (std::cmp_greater_equal(index, m_TalkByIndex.size())) m_TalkByIndex.resize(index + 1);
  // Points at the handle inside the map's entry, so that entry must stay in place for as long as
  // the table is used.
  m_TalkByIndex[index] = &group.second;
}

// Answers from the table where it can. An index in the indexed range but beyond the table has no
// group, so no search is needed; a negative or larger index is searched by its written name. Null
// means that there is no such talk.
const Handle<TrackAsset>* XStoryAvatarSimpleControl::TalkGroup(int index) const {
  if (index >= 0 && std::cmp_less(index, m_TalkByIndex.size())) return m_TalkByIndex[index];
  if (index >= 0 && index < c_IndexedTalks) return nullptr;
  const auto found = talkAsset.find(std::string_view(TalkName(index)));
  return found != talkAsset.end() ? &found->second : nullptr;
}

void XStoryAvatarSimpleControl::FindPlayerClips(const TrackAsset& track) {
  // Other kinds of track are ignored, whatever their clips are called.
  if (!dynamic_cast<const AvatarControlTrack*>(&track)) return;
  for (const Ref<TimelineClip>& clip : track.clips()) {
    // Null when the clip carries another kind of asset; a later clip of the same display name
    // replaces an earlier one.
    auto* asset = dynamic_cast<AvatarControlClip*>(clip->asset.Get());
    if (clip->displayName == "player") m_ControlClip = asset;
    if (clip->displayName == "playerNew") m_ControlClipNew = asset;
  }
}

void XStoryAvatarSimpleControl::OnUpdate() {
  if (!onPlayableFinish || !isPlayFinish()) return;
  // Cleared first: the script may set a new one from inside.
  const Done finish = std::exchange(onPlayableFinish, nullptr);
  finish();
}

// Covers templates loaded for a director that was never started afterwards.
void XStoryAvatarSimpleControl::OnDestroy() { GiveBackHeld(); }

// Groups ------------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::SetGroup(Handle<TrackAsset> group, bool isMute, const std::string& career) {
  if (!group) return;
  // Sets the mute flag on plain tracks and descends into subgroups. With career "career2", a
  // subgroup "career1" is skipped and keeps its state, while "career2" and a subgroup without
  // "career" in its name are entered. Below that level the filter is empty, so everything deeper
  // is set.
  for (const Ref<TrackAsset>& child : group->children()) {
    if (!child->isGroup()) {
      child->muted = isMute;
    } else if (career.empty() || !Contains(child->name(), "career") || child->name() == career) {
      SetGroup(child.Get(), isMute, "");
    }
  }
}

void XStoryAvatarSimpleControl::SetOtherPart(const std::string& pName) {
  const auto group = anotherpart.find(pName);
  if (group == anotherpart.end() || !group->second) return;
  // Only the direct children are unmuted, and nothing is muted in exchange, so several careers can
  // be heard together.
  for (const Ref<TrackAsset>& child : group->second->children()) child->muted = false;
}

void XStoryAvatarSimpleControl::NextTalk(int index, const std::string& career) {
  // Asking for the current talk again neither changes a track nor restarts the director.
  if (index == m_OldIndex) return;
  // The old group is muted in full, without a career filter, so no career's tracks remain from the
  // last talk.
  if (const Handle<TrackAsset>* old = TalkGroup(m_OldIndex)) SetGroup(*old, true, "");
  if (const Handle<TrackAsset>* next = TalkGroup(index)) SetGroup(*next, false, career);
  // Comes after both mute changes, so the director starts again with the new set of tracks.
  Replay();
  m_OldIndex = index;
}

void XStoryAvatarSimpleControl::BreakTalk(const std::string& career) {
  // The number of recorded talks serves as the index of the final one: with "talk1" to "talk3"
  // this is 3, so "talk3" is unmuted.
  const int last = static_cast<int>(talkAsset.size());
  if (last != m_OldIndex) {
    if (const Handle<TrackAsset>* old = TalkGroup(m_OldIndex)) SetGroup(*old, true, "");
    if (const Handle<TrackAsset>* next = TalkGroup(last)) SetGroup(*next, false, career);
    if (playableDirector) {
      playableDirector->Stop();
      // Set after the stop, so that isPlayFinish sees the time at the duration and the next
      // OnUpdate can run the finish callback.
      playableDirector->set_time(playableDirector->duration());
    }
  }
  // Recorded so that a following NextTalk mutes this group, and a second BreakTalk does nothing.
  m_OldIndex = last;
}

// Director ----------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::Replay() {
  if (!playableDirector) return;
  playableDirector->Stop();
  playableDirector->Play();
  // Only after Play, since the clip builds its characters from the held templates.
  GiveBackHeld();
}

void XStoryAvatarSimpleControl::SetPlayableTime(float pTime) {
  if (playableDirector) playableDirector->set_time(pTime);
}

void XStoryAvatarSimpleControl::StartPlayableDirector() {
  if (!playableDirector) return;
  playableDirector->Play();
  GiveBackHeld();
}

void XStoryAvatarSimpleControl::StopPlayableDirector() {
  if (playableDirector) playableDirector->Stop();
}

// False without a director, so a finish callback then stays pending.
bool XStoryAvatarSimpleControl::isPlayFinish() const {
  return playableDirector && playableDirector->time() >= playableDirector->duration();
}

// Part changes ------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::Enqueue(Queue& queue, Handle<AvatarControlClip> clip, int type,
                                        const std::string& skeleton, const std::string& body,
                                        const std::string& face, const std::string& hair, int attachPartType,
                                        const std::string& attachBoneName, const std::string& boneEffect) {
  // A request is dropped silently when its clip has not been found or does not contain the part
  // type, so OnWake has to run before parts are asked for.
  if (!clip || !clip->ContainPartType(type)) return;
  auto request = std::make_shared<PartInfo>();
  request->ptype = type;
  request->attType = attachPartType;
  request->attBoneName = attachBoneName;
  request->assetName = skeleton;
  request->bodyAssetName = body;
  request->faceAssetName = face;
  request->hairAssetName = hair;
  request->boneEffectName = boneEffect;
  queue.push_back(std::move(request));
}

void XStoryAvatarSimpleControl::GetPart(int type, const std::string& skeleton, const std::string& body,
                                        const std::string& face, const std::string& hair, int attachPartType,
                                        const std::string& attachBoneName, const std::string& boneEffect) {
  Enqueue(parts, m_ControlClip, type, skeleton, body, face, hair, attachPartType, attachBoneName, boneEffect);
}

void XStoryAvatarSimpleControl::GetPartNew(int type, const std::string& skeleton, const std::string& body,
                                           const std::string& face, const std::string& hair,
                                           int attachPartType, const std::string& attachBoneName,
                                           const std::string& boneEffect) {
  Enqueue(partsNew, m_ControlClipNew, type, skeleton, body, face, hair, attachPartType, attachBoneName,
          boneEffect);
}

// Returns at once; the loading goes on as a routine, and the callback comes when both queues have
// been worked through.
void XStoryAvatarSimpleControl::StartChangePart(Done callback) {
  StartRoutine(ChangePart(std::move(callback)));
}

Routine XStoryAvatarSimpleControl::ChangePart(Done callback) {
  // Gives the clip one frame to turn up. If it is still missing, the queue is loaded all the same
  // and Apply gives the templates back.
  if (!m_ControlClip) co_await NextFrame();
  co_await ApplyQueue(m_ControlClip, false);
  if (m_ControlClipNew) {
    // The callback is passed on here and called directly in the other branch, so it runs once
    // whichever way is taken.
    co_await ChangePartNew(callback);
  } else if (callback) {
    callback();
  }
}

Routine XStoryAvatarSimpleControl::ChangePartNew(Done callback) {
  co_await ApplyQueue(m_ControlClipNew, true);
  if (callback) callback();
}

Routine XStoryAvatarSimpleControl::ApplyQueue(Handle<AvatarControlClip> clip, bool isNew) {
  // The run does not empty the queue: a later run goes through the same requests again, with the
  // templates already filled in.
  const Queue& queue = isNew ? partsNew : parts;
  // By index: a request queued while this one loads is applied in the same run.
  for (size_t i = 0; i < queue.size(); ++i) {
    // A copy of the pointer keeps the interface alive while the routine is suspended in the load.
    const std::shared_ptr<XSInterface::GameInterface> game = XSInterface::gameInterface;
    // Ends this queue only; ChangePart continues and still calls its callback.
    if (!game) co_return;
    // Copied out of the queue, because a request added during the load can move the queue's
    // elements.
    const std::shared_ptr<PartInfo> request = queue[i];
    // The load fills the shared request in place, so its earlier state is saved for Apply to
    // compare with.
    const PartInfo before = *request;
    // A handle rather than a plain pointer, so the callback can tell that the component was
    // destroyed during the load.
    const Handle<XStoryAvatarSimpleControl> self(this);
    co_await game->LoadStoryPartRoutine(request,
                                        [self, before, clip, isNew](const std::shared_ptr<PartInfo>& filled) {
                                          if (self && filled) self->Apply(*filled, before, clip, isNew);
                                        });
  }
}

void XStoryAvatarSimpleControl::Apply(PartInfo& request, const PartInfo& before,
                                      Handle<AvatarControlClip> clip, bool isNew) {
  const auto& game = XSInterface::gameInterface;
  // What this load filled in is what it took a reference of; a template already there was taken
  // by an earlier run, which gives it back.
  std::vector<Handle<SceneObject>> taken;
  const auto took = [&](Handle<SceneObject> PartInfo::* field) {
    // A field that was empty before and is set now counts as taken. On a second run over the same
    // request the field was already set, so it is not given back twice.
    if (!(before.*field) && request.*field) taken.push_back(request.*field);
  };
  // For the first player clip the skeleton template counts only if the game's cache contains it as
  // a raw object; for the new clip it counts without that test.
  if (game && (isNew || (request.assetTemplate &&
                         game->CacheContainsRawObject(Handle<Object>(request.assetTemplate)))))
    took(&PartInfo::assetTemplate);
  took(&PartInfo::bodyAssetTemplate);
  took(&PartInfo::hairAssetTemplate);
  took(&PartInfo::faceAssetTemplate);
  took(&PartInfo::boneEffectAssetTemplate);
  if (clip) {
    AvatarControlClip::AvatarPartInfo info;
    info.sklTemplate = request.assetTemplate;
    // Only the first clip's skeleton template is switched off; the new clip receives its template
    // as loaded.
    if (info.sklTemplate && !isNew) info.sklTemplate->SetActive(false);
    info.bodyTemplate = request.bodyAssetTemplate;
    info.hairTemplate = request.hairAssetTemplate;
    info.faceTemplate = request.faceAssetTemplate;
    info.boneEffectTemplate = request.boneEffectAssetTemplate;
    info.attType = static_cast<PartType>(request.attType);
    info.ptype = static_cast<PartType>(request.ptype);
    info.attBoneName = request.attBoneName;
    clip->RepalceParts(info);
  }
  // Held until the clip has built with them; without a clip nothing refers to them.
  m_Held.insert(m_Held.end(), taken.begin(), taken.end());
  if (!clip) GiveBackHeld();
}

void XStoryAvatarSimpleControl::GiveBackHeld() {
  const auto& game = XSInterface::gameInterface;
  // The list is moved out of m_Held before the loop, so a repeated call finds it empty and no
  // template is given back twice.
  for (const Handle<SceneObject>& held : std::exchange(m_Held, {})) {
    if (held && game) game->DestroyAsset(held, 0);
  }
}

// The characters ----------------------------------------------------------------------------------

std::shared_ptr<XStoryAvatarPartNew> XStoryAvatarSimpleControl::GetAvatarPart(int index) const {
  // Null until the clip has a control with an avatar, so callers have to check the result.
  if (!m_ControlClip || !m_ControlClip->m_control) return nullptr;
  const auto avatar = m_ControlClip->m_control->Avatar();
  return avatar ? avatar->GetPart(index) : nullptr;
}

void XStoryAvatarSimpleControl::SetAvatarPartAni(const std::string& attBoneName,
                                                 const std::string& animName) {
  if (!m_ControlClip || !m_ControlClip->m_control) return;
  for (const auto& entry : m_ControlClip->m_control->avatarParts) {
    // The loop does not stop at a match: each part attached to this bone that has a skeleton
    // template and an animator plays the animation.
    if (entry.attBoneName != attBoneName || !entry.sklTemplate) continue;
    if (const Handle<Animator> animator = entry.sklTemplate->GetComponent<Animator>())
      animator->Play(animName);
  }
}

void XStoryAvatarSimpleControl::Skin_SetBodyColors(uint32_t color1, uint32_t color2, uint32_t color3) {
  const auto& game = XSInterface::gameInterface;
  // The interface converts the packed colours, so without it the avatar keeps its present ones.
  if (!game) return;
  const Color c1 = game->GetUintToColor(color1);
  const Color c2 = game->GetUintToColor(color2);
  const Color c3 = game->GetUintToColor(color3);
  const auto avatar =
      m_ControlClip && m_ControlClip->m_control ? m_ControlClip->m_control->Avatar() : nullptr;
  if (avatar) avatar->Material_SetMulityColors(c1, c2, c3);
}

void XStoryAvatarSimpleControl::Skin_DisableBodyColors() {
  if (!XSInterface::gameInterface) return;
  const auto avatar =
      m_ControlClip && m_ControlClip->m_control ? m_ControlClip->m_control->Avatar() : nullptr;
  if (avatar) avatar->Material_DisableMulityColors();
}

void XStoryAvatarSimpleControl::Skin_SetHairColor(uint32_t color) {
  const auto& game = XSInterface::gameInterface;
  if (!game) return;
  const Color hair = game->GetUintToColor(color);
  const auto avatar =
      m_ControlClip && m_ControlClip->m_control ? m_ControlClip->m_control->Avatar() : nullptr;
  if (avatar) avatar->Material_SetHairColor(hair);
}

// Tracks ------------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::SetAnimationClip(const std::string& name, const std::string& trackName,
                                                 Done callback, const std::string& clipName) {
  const auto game = XSInterface::gameInterface;
  if (!game || !playableDirector || !playableDirector->timeline) return;
  for (const TrackOutput& output : playableDirector->timeline->outputs()) {
    const bool counts =
        (trackName.empty() && output.streamName == "playerAnim") || output.streamName == trackName;
    if (!counts) continue;
    // A matching output that is not an animation track ends the whole search, without a callback.
    if (!dynamic_cast<AnimationTrackAsset*>(output.source.Get())) return;
    for (const Ref<TimelineClip>& clip : output.source->clips()) {
      const Handle<AnimationClipAsset> asset = dynamic_cast<AnimationClipAsset*>(clip->asset.Get());
      if (!asset) continue;
      // Without a clip name each animation clip on the track is a target, and finding one that
      // already has the animation ends the call at once. With a clip name only clips of that
      // display name are loaded for, even if they already have it.
      if (clipName.empty()) {
        // A clip without an animation has none of that name: it is given one.
        if (asset->clip && asset->clip->name() == name) {
          if (callback) callback();
          return;
        }
      } else if (clip->displayName != clipName) {
        continue;
      }
      // "idle" is loaded as "idle.anim". The callback runs after each successful load, so two
      // matching clips mean two calls, and a failed load means none.
      game->LoadAsset(name + ".anim", [asset, callback](Handle<Object> loaded) {
        const Handle<AnimationClip> animation = loaded.As<AnimationClip>();
        // The asset is tested again because it may be gone by the time the load completes.
        if (!animation || !asset) return;
        asset->clip = Ref<AnimationClip>(animation);
        if (callback) callback();
      });
    }
  }
}

void XStoryAvatarSimpleControl::SetActiveClip(const std::string& flag, const std::string& trackName) {
  if (!XSInterface::gameInterface || !playableDirector || !playableDirector->timeline) return;
  for (const TrackOutput& output : playableDirector->timeline->outputs()) {
    if (output.streamName != trackName) continue;
    if (!dynamic_cast<ControlTrack*>(output.source.Get())) return;
    for (const Ref<TimelineClip>& clip : output.source->clips()) {
      // Only the exact text "true" activates the clips; "True" or an empty flag switches them off.
      if (auto* control = dynamic_cast<ControlClipAsset*>(clip->asset.Get()))
        control->active = flag == "true";
    }
  }
}

Handle<AvatarControlClip> XStoryAvatarSimpleControl::SelectClip(int playerIndex) const {
  // Index 0 means the first player clip, but falls back to the new one when the first was not
  // found. Any other index selects the new clip, which may be null.
  if (playerIndex == 0 && m_ControlClip) return m_ControlClip;
  return m_ControlClipNew;
}

Handle<SceneObject> XStoryAvatarSimpleControl::GetPartTypeTemplate(int type, int playerIndex) const {
  const Handle<AvatarControlClip> clip = SelectClip(playerIndex);
  return clip ? clip->GetPTypeTemplate(type) : nullptr;
}

void XStoryAvatarSimpleControl::ClearTemplatePartType(int type, int playerIndex, const std::string& name) {
  if (const Handle<AvatarControlClip> clip = SelectClip(playerIndex)) clip->ClearTemplatePartType(type, name);
}

// Cameras -----------------------------------------------------------------------------------------

void XStoryAvatarSimpleControl::SetCamera() {
  // The cameras are collected once; later calls reuse the list and set the same cameras again.
  if (m_camera.empty()) {
    for (const auto& camera : sceneObject().GetComponentsInChildren<Camera>()) m_camera.emplace_back(camera);
  }
  for (const Handle<Camera>& camera : m_camera) {
    if (!camera || !XSInterface::gameInterface) continue;
    // Each layer's bit is cleared from the mask and the others stay: layer 8 removes the value
    // 256. The shift is unsigned so that bit 31 can be formed without overflow.
    for (const char* layer : c_HiddenLayers) {
      // An unknown name is -1, whose bit is 31.
      camera->cullingMask &=
          ~static_cast<int>(1U << (static_cast<unsigned>(Layers::NameToLayer(layer)) & 31U));
    }
    camera->depth = 3;
    camera->farClipPlane = 10000;
    SceneObject& holder = camera->sceneObject();
    for (const auto& listener : holder.GetComponents<AudioListener>()) Destroy(listener);
    // Tested first, so that a second SetCamera does not add the component twice.
    if (!holder.GetComponent<CameraGIParameter>()) holder.AddComponent<CameraGIParameter>();
    if (!holder.GetComponent<CameraNotFog>()) holder.AddComponent<CameraNotFog>();
  }
}

}  // namespace waystone
