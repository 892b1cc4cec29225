#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/objects/scene_object.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/timeline_asset.h"
#include "story/avatar/xstory_avatar_new.h"

namespace waystone {

class Animator;
class AvatarControlClip;
class Director;

/// One clip's character in a running graph: the part instances the clip resolved, and the story
/// avatar made of them.
class AvatarControlBehaviour final : public PlayableBehaviour {
 public:
  /// The track's part numbering, equal to the shared avatar part types.
  enum class AvatarPartType : int32_t {
    Body = 0,
    Face = 1,
    Hair = 2,
    Mount = 3,
    RWeapon = 4,
    LWeapon = 5,
    Wing = 6,
    HeadBar = 7,
    Chest = 8,
    jianjiaM = 9,
    jianjiaR = 10,
    Tail = 11,
    HeadWear = 12,
    Orvane = 13,
  };

  /// In a clip it names templates; in a behaviour, the instances made of them. Skins are
  /// templates in both: their meshes are lent, never instantiated.
  struct AvatarPartInfo {
    AvatarPartType ptype = AvatarPartType::Body;
    AvatarPartType attType = AvatarPartType::Mount;
    std::string attBoneName;
    Handle<SceneObject> sklTemplate;
    Handle<SceneObject> bodyTemplate;
    Handle<SceneObject> hairTemplate;
    Handle<SceneObject> faceTemplate;
    Handle<SceneObject> boneEffectTemplate;
  };

  bool isUI = false;
  bool isShadows = false;
  AvatarPartInfo info;
  std::vector<AvatarPartInfo> avatarParts;
  Handle<SceneObject> parent;
  Handle<Director> director;
  /// The clip whose part parents these are.
  Handle<AvatarControlClip> clip;
  PostPlaybackState postPlayback = PostPlaybackState::Revert;
  bool m_isActive = true;
  /// The avatar of the clip's previous build, which the next `UpdateAvatar` takes warm state from
  /// and then lets go.
  std::shared_ptr<XStoryAvatarNew> lastAvatar;

  std::shared_ptr<XStoryAvatarNew> Avatar() const { return m_Avatar; }
  /// A new avatar of `avatarParts`, with the animator of the root driving the body.
  void UpdateAvatar();
  /// Puts one entry in place of the one of its part type, and into the avatar.
  std::shared_ptr<XStoryAvatarPartNew> OnAddPart(const AvatarPartInfo& item);
  void SetActive(bool /*isActive*/) {}
  Handle<SceneObject> GetTemplate(int /*partType*/, const std::string& /*name*/) const { return nullptr; }
  void AddTemplate(int /*partType*/, const std::string& /*name*/, Handle<SceneObject> /*go*/) {}
  /// The clip's part parents; empty without a clip.
  std::map<int, Handle<Transform>> partParent() const;

 private:
  template <class>
  friend struct Bindings;
  friend class AvatarControlClip;
  void HandOverAnimator(const AvatarPartInfo& entry, XStoryAvatarPartNew& part) const;
  /// The animator that drives the entry's part: the root's for the body, its slot's for the others.
  Handle<Animator> DrivingAnimator(const AvatarPartInfo& entry) const;
  /// Gives `part`, the avatar's entry of its type just taken with AddPart, the entry's settings and
  /// loads it.
  static void Dress(XStoryAvatarPartNew& part, const AvatarPartInfo& entry);

  std::shared_ptr<XStoryAvatarNew> m_Avatar;
};

/// Reaches each clip's behaviour every frame; the parts stay as the graph build made them.
class AvatarControlMixerBehaviour final : public PlayableBehaviour {
 public:
  void OnBehaviourPlay(const Playable& playable, const FrameInfo& info) override;
  void ProcessFrame(const Playable& playable, const FrameInfo& info, Object* binding) override;

 private:
  /// What feeds an input, and the clip it is: looked up when the input changes, not every frame.
  struct Input {
    const PlayableBehaviour* address = nullptr;
    /// Expired once that behaviour is gone, when another may take its address.
    std::weak_ptr<PlayableBehaviour> source;
    AvatarControlBehaviour* clip = nullptr;
  };
  AvatarControlBehaviour* ClipAt(const Playable& playable, int index);

  std::vector<Input> m_Inputs;
};

/// Dresses one character of a story: per part type, the templates of the part, instantiated under
/// part parents below the character's root when the graph is built, and recorded by template name
/// so that the next build reuses them. Main thread only.
class AvatarControlClip final : public ClipAsset {
 public:
  using AvatarPartType = AvatarControlBehaviour::AvatarPartType;
  using AvatarPartInfo = AvatarControlBehaviour::AvatarPartInfo;
  /// One object of the record table: an instance the clip made, or a skin template it lent.
  struct Record {
    Handle<SceneObject> object;
    bool isInstance = false;
  };
  using RecordMap = std::map<std::string, Record, TextOrder>;

  AvatarControlBehaviour template_;
  ExposedReference parent;
  std::string parentName;
  Handle<Transform> RWeapon, LWeapon, Mount, Wing, jianjiaM, jianjiaR, Tail, HeadWear, Orvane;
  std::map<int, Handle<Transform>> partParent;
  std::map<int, std::string> attBoneName;
  PostPlaybackState postPlayback = PostPlaybackState::Active;
  std::vector<AvatarPartInfo> parts;
  std::shared_ptr<AvatarControlBehaviour> m_control;
  std::map<int, RecordMap> templateList;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
  ClipCaps clipCaps() const override { return ClipCaps::None; }

  /// Swaps one part type's templates at once, in the running graph.
  void ChangePart(const AvatarPartInfo& part);
  /// The first entry of the part type takes the templates of `part` that are set, for the next build.
  void RepalceParts(const AvatarPartInfo& part);
  bool ContainPartType(int pType) const;
  Handle<SceneObject> GetTemplate(const std::string& name, int pType) const;
  Handle<SceneObject> GetPTypeTemplate(int pType) const;
  /// Drops the records of the part type whose names do not contain `name`: instances are
  /// destroyed, lent skin templates only forgotten.
  void ClearTemplatePartType(int pType, const std::string& name);
  void ClearPart();
  void AddHeadLock();

 private:
  Handle<SceneObject> ResolveParent(const ExposedReferenceResolver* resolver) const;
  /// Hides every recorded instance that `avatar` (null: none) does not show.
  void HideRecords(const XStoryAvatarNew* avatar);
  void FindPartParents(SceneObject& root);
  Handle<Transform> PartParent(int pType, SceneObject& root) const;
  /// The recorded live object of that name, or an instance of the template made and recorded now;
  /// `known`, when not the end, is the record of that name, found already; `madeOne`, when given, is
  /// set once an instance was made, which calls out.
  Handle<SceneObject> Instance(PlayableGraph& graph, RecordMap& records, Handle<SceneObject> templateObject,
                               Handle<Transform> under, bool givePostPlayback,
                               const std::optional<RecordMap::iterator>& known = std::nullopt,
                               bool* madeOne = nullptr);
  static Handle<SceneObject> Lent(RecordMap& records, Handle<SceneObject> templateObject);
  void BuildParts(PlayableGraph& graph, SceneObject& root, AvatarControlBehaviour& behaviour);
  void HandOverSpringManager() const;
  void Forget(RecordMap& records, RecordMap::iterator record);
  /// What the walk of a build's DropRecords saw of the entry's own records, so that the build need
  /// not look them up again: the record named as the model, and the skins (body, face, hair: one
  /// bit each) recorded as they are under their names. Only a walk that dropped nothing tells.
  struct Seen {
    std::optional<RecordMap::iterator> model;
    unsigned skins = 0;
  };
  /// `ClearTemplatePartType`, for a build of `relent` (null: none): a skin the build is about to
  /// record again, as it is, under the same name is left recorded rather than dropped and recorded.
  Seen DropRecords(RecordMap& records, const std::string& name, const AvatarPartInfo* relent);
  /// The skins of `entry` (bits as in Seen) that `record` holds, as it is, under the skin's name.
  static unsigned LentAgain(const RecordMap::value_type& record, const AvatarPartInfo& entry);

  /// The slots (bits by part type) whose child the last lookup did not find, and the root's tree as
  /// it was then: a path lookup in the same tree finds the same, so those are not looked up again.
  uint32_t m_MissingSlots = 0;
  SubtreeMark m_SlotsLookedUp;
  /// HideRecords' list of what the avatar shows, by part type in order, kept so that a build
  /// allocates nothing for it.
  std::vector<std::pair<int, Handle<SceneObject>>> m_Shown;
};

/// A track of avatar control clips; it binds nothing.
class AvatarControlTrack final : public TrackAsset {
 public:
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

}  // namespace waystone
