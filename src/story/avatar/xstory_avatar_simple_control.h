#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/callback.h"
#include "engine/render/cameras/camera.h"
#include "story/bridge/xstory_avatar_change_control.h"

namespace waystone {

class AvatarControlClip;
class Director;
class GroupTrack;
class TrackAsset;
class XStoryAvatarPartNew;

/// The talk director of a dialogue story, on the object of the story's director. Root groups named
/// "talk1", "talk2", ... are the steps of the dialogue, of which only the current one plays; groups
/// whose names contain "career" play only for that career; the clips "player" and "playerNew" of
/// the avatar control tracks named with "player" dress the two player characters.
///
/// Scripts queue part changes by asset name, start them (the bridge loads, the clips take the
/// templates for their next graph build), dye the first character, and step through the talk
/// groups, each step rebuilding the graph. The queues only grow: every change applies all that was
/// ever queued, in order. Main thread only.
class XStoryAvatarSimpleControl final : public Component {
 public:
  using PartInfo = XStoryAvatarChangeControl::PartInfo;
  using Done = Callback<void()>;

  std::vector<std::shared_ptr<PartInfo>> parts;
  std::vector<std::shared_ptr<PartInfo>> partsNew;
  /// Called once when the director reaches its end, and cleared first.
  Done onPlayableFinish;
  std::vector<Handle<Camera>> m_camera;

  void GetPart(int type, const std::string& skeleton, const std::string& body, const std::string& face,
               const std::string& hair, int attachPartType, const std::string& attachBoneName,
               const std::string& boneEffect);
  void GetPartNew(int type, const std::string& skeleton, const std::string& body, const std::string& face,
                  const std::string& hair, int attachPartType, const std::string& attachBoneName,
                  const std::string& boneEffect);
  /// Calls back once, after every queued change of both characters is applied.
  void StartChangePart(Done callback);
  Routine ChangePart(Done callback);
  Routine ChangePartNew(Done callback);

  /// Plays talk group `index`, with only `career`'s career groups in it; rebuilds the graph.
  void NextTalk(int index, const std::string& career);
  /// To the end, with the last talk group.
  void BreakTalk(const std::string& career);
  void SetGroup(Handle<TrackAsset> group, bool isMute, const std::string& career);
  void SetOtherPart(const std::string& pName);
  void SetPlayableTime(float pTime);
  void StartPlayableDirector();
  void StopPlayableDirector();
  bool isPlayFinish() const;

  std::shared_ptr<XStoryAvatarPartNew> GetAvatarPart(int index) const;
  void SetAvatarPartAni(const std::string& attBoneName, const std::string& animName);
  /// 0xAARRGGBB each.
  void Skin_SetBodyColors(uint32_t color1, uint32_t color2, uint32_t color3);
  void Skin_DisableBodyColors();
  void Skin_SetHairColor(uint32_t color);
  void SetAnimationClip(const std::string& name, const std::string& trackName, Done callback,
                        const std::string& clipName);
  /// Only the exact text "true" switches the clips on.
  void SetActiveClip(const std::string& flag, const std::string& trackName);
  Handle<SceneObject> GetPartTypeTemplate(int type, int playerIndex) const;
  void ClearTemplatePartType(int type, int playerIndex, const std::string& name);
  /// The story's cameras leave out the game's layers, see far and hear nothing.
  void SetCamera();

  Handle<AvatarControlClip> controlClip() const { return m_ControlClip; }
  Handle<AvatarControlClip> controlClipNew() const { return m_ControlClipNew; }
  int oldIndex() const { return m_OldIndex; }

 private:
  template <class>
  friend struct Bindings;
  using Groups = std::map<std::string, Handle<TrackAsset>, TextOrder>;
  using Queue = std::vector<std::shared_ptr<PartInfo>>;

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void Record(Groups& groups, const Ref<TrackAsset>& track);
  /// Files a talk group recorded just now under the index its name gives, if it gives one.
  void IndexTalk(const Groups::value_type& group);
  /// The recorded talk group of that index, "talk" and the index, or none.
  const Handle<TrackAsset>* TalkGroup(int index) const;
  void FindPlayerClips(const TrackAsset& track);
  Handle<AvatarControlClip> SelectClip(int playerIndex) const;
  /// The queue of the second character when `isNew`, else the first's.
  Routine ApplyQueue(Handle<AvatarControlClip> clip, bool isNew);
  void Apply(PartInfo& request, const PartInfo& before, Handle<AvatarControlClip> clip, bool isNew);
  /// Rebuilds the graph, after which the references held for the last build go back.
  void Replay();
  void GiveBackHeld();
  void Enqueue(Queue& queue, Handle<AvatarControlClip> clip, int type, const std::string& skeleton,
               const std::string& body, const std::string& face, const std::string& hair, int attachPartType,
               const std::string& attachBoneName, const std::string& boneEffect);

  Handle<AvatarControlClip> m_ControlClip;
  Handle<AvatarControlClip> m_ControlClipNew;
  Handle<Director> playableDirector;
  Groups anotherpart;
  Groups talkAsset;
  /// The entries of talkAsset by the index in their names, for indexes below c_IndexedTalks; the
  /// map's entries stay where they are, and it only grows.
  static constexpr int c_IndexedTalks = 1024;
  std::vector<const Handle<TrackAsset>*> m_TalkByIndex;
  int m_OldIndex = 0;
  /// Template references taken by the part changes, given back once a graph build has taken them.
  std::vector<Handle<SceneObject>> m_Held;
};

}  // namespace waystone
