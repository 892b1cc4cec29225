#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/recycling_allocator.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/callback.h"
#include "engine/render/shading/property_block.h"
#include "story/avatar/xstory_avatar.h"

namespace waystone {

/// For what a story avatar is rebuilt of at every graph build (its parts and their map's nodes): a
/// rebuild takes the blocks that the avatar it replaces gave back.
template <class T>
using AvatarAllocator = RecyclingAllocator<T, 64>;

class Director;
class Material;
class ParentConstraint;
class Renderer;
class SkinnedMeshRenderer;
class SpringManager;
class XAvatarHeadLook;
class XStoryAvatarNew;

/// On a bone-effect instance: its direct children by bone name, "_boneeff" removed, which it hangs
/// on the bones of a part. The children it moved are its own: they are hidden while it is inactive
/// and destroyed with it. Main thread only.
class XStoryAvatarBoneEffect final : public Component {
 public:
  void InitBones();
  /// Children whose bone is there ride on it; the others are hidden.
  void AttachBone(const StoryBoneMap& bones, int layer);
  static void SetLayer(Handle<Transform> transform, int layer, bool allChild) {
    XStoryAvatarPart::SetLayer(transform, layer, allChild);
  }
  static void SetParentEx(Handle<Transform> transform, Handle<Transform> parent) {
    XStoryAvatarPart::SetParentEx(transform, parent);
  }

  std::map<std::string, Handle<Transform>, std::less<>> m_BoneEffects;
  Handle<Transform> m_CacheTransform;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The children it moved that are not below it any more.
  template <class Visit>
  void EachMoved(const Visit& visit) const;

  bool m_Initialized = false;
  /// Which children it showed on a bone, so that showing it again shows those.
  std::vector<Handle<Transform>> m_Attached;
};

/// One part of a timeline story avatar, on a model instance that its caller made: it maps the
/// model's bones, follows a bone of its parent part through a parent constraint, and carries a
/// bone effect and per-renderer colours. It owns no scene object. Main thread only.
class XStoryAvatarPartNew : public std::enable_shared_from_this<XStoryAvatarPartNew> {
 public:
  using Materials = std::vector<Ref<Material>>;

  XStoryAvatarPartNew(const std::shared_ptr<XStoryAvatarNew>& xavatar, int partType);
  /// The same, for an owner that makes its own part: no count of it is taken on the way.
  XStoryAvatarPartNew(XStoryAvatarNew& xavatar, int partType);
  virtual ~XStoryAvatarPartNew() = default;
  XStoryAvatarPartNew(const XStoryAvatarPartNew&) = delete;
  XStoryAvatarPartNew& operator=(const XStoryAvatarPartNew&) = delete;

  virtual void LoadAsset();
  virtual void OnSkeletonComplete();
  virtual void InvokePartComplete();
  virtual bool IsLoadComplete() const;
  virtual void ClearModel() {}
  virtual void OnVisible();
  /// Forgets names and parent; instances, bones and renderers stay with their maker.
  virtual void Clear();
  virtual void GetBodyMaterials(Materials& list);
  virtual void GetHairMaterials(Materials& list);
  virtual void GetFaceMaterials(Materials& list);

  void LoadModel();
  void UpdateParentConstraint();
  void UpdateScale();
  void LoadModelEffect();
  void UpdateEffectConstraint();
  void SetDirty();
  void SetVisible(bool value);
  /// Shows or hides the model without changing `visible`.
  void ShowPart(bool b);
  Handle<Transform> GetBone(const std::string& boneName) const;
  static void GetRendererMaterials(Handle<Renderer> renderer, Materials& list);
  static void SetLayer(Handle<Transform> transform, int layer, bool allChild) {
    XStoryAvatarPart::SetLayer(transform, layer, allChild);
  }

  MaterialPropertyBlock& bodyMaterialPropertyBlock();
  MaterialPropertyBlock& hairMaterialPropertyBlock();
  MaterialPropertyBlock& faceMaterialPropertyBlock();
  void Material_RefreshMaterialPropertyBlock();
  void Material_OnLoadComplete() { Material_RefreshMaterialPropertyBlock(); }
  void Material_OnClear() {}

  std::shared_ptr<XStoryAvatarNew> xavatar() const { return m_Xavatar.lock(); }
  int partType() const { return m_PartType; }
  /// The body renderer; without one, the first skinned renderer below the model becomes it.
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer();
  const std::string& assetName() const { return m_AssetName; }
  void set_assetName(const std::string& value);
  const std::string& boneEffAssetName() const { return m_BoneEffAssetName; }
  void set_boneEffAssetName(const std::string& value);
  float scaleFactor() const { return m_ScaleFactor; }
  void set_scaleFactor(float value);
  int parentPartType() const { return m_ParentPartType; }
  void set_parentPartType(int value);
  const std::string& parentBoneName() const { return m_ParentBoneName; }
  void set_parentBoneName(const std::string& value) { m_ParentBoneName = value; }

  bool visible = true;
  Handle<SkinnedMeshRenderer> bodySkinnedMeshRenderer;
  Handle<SkinnedMeshRenderer> hairSkinnedMeshRenderer;
  Handle<SkinnedMeshRenderer> faceSkinnedMeshRenderer;
  Handle<XStoryAvatarBoneEffect> boneEffectComponent;
  std::string curAssetName;
  std::string curBoneEffAssetName;
  Handle<Transform> boneEffecTransform;
  Handle<ParentConstraint> parentConstraint;
  Handle<Transform> transform;
  StoryBoneMap allBone;
  Handle<SpringManager> springManager;
  Handle<XAvatarHeadLook> headLook;
  bool isStaticUI = false;
  /// The ready model instance.
  Handle<SceneObject> assetTemplate;
  /// The ready bone-effect instance.
  Handle<SceneObject> boneEffectAssetTemplate;

  static inline const PropertyId _MultiColorEnabled_ID{"_MultiColorEnabled"};
  static inline const PropertyId c_MultiColorKeyword{"_MULTICOLOR"};

 protected:
  template <class>
  friend struct Bindings;
  /// The layer that the avatar gives its parts' instances.
  int PartLayer() const;
  int RootLayer() const;
  /// The owner, or null once it is gone; for reads that call nothing out, which need no count.
  const XStoryAvatarNew* Owner() const;

  std::unique_ptr<MaterialPropertyBlock> Material_BodyMaterialPropertyBlock;
  std::unique_ptr<MaterialPropertyBlock> Material_HairMaterialPropertyBlock;
  std::unique_ptr<MaterialPropertyBlock> Material_FaceMaterialPropertyBlock;
  std::weak_ptr<XStoryAvatarNew> m_Xavatar;
  /// What `m_Xavatar` points to, for the steps that only read it: see Owner.
  const XStoryAvatarNew* m_Owner = nullptr;
  std::string m_AssetName;
  std::string m_BoneEffAssetName;
  int m_PartType = 0;
  int m_ParentPartType = -1;
  float m_ScaleFactor = 1;
  std::string m_ParentBoneName;
  /// The model the bone map and renderers were taken from.
  Handle<SceneObject> m_MappedModel;
  /// The constraint UpdateParentConstraint took on the model: while it lives and is not being
  /// destroyed, no other constraint can come before it on its object.
  Handle<ParentConstraint> m_Constraint;
  /// The parent constraint on `model`, the part's transform, added when it has none.
  ParentConstraint& TakeConstraint(Transform& model);
  /// UpdateScale on the part's transform, `model`.
  void ApplyScale(Transform& model) const;
  /// Drops the bone map and renderers of the model it mapped last.
  virtual void ForgetModel();
  /// Takes over the bone map and renderers of `previous`, which mapped the same model as it is now.
  virtual void Inherit(XStoryAvatarPartNew& previous);

 private:
  friend class XStoryAvatarNew;
  /// Takes a model it has not mapped: what the part of the last build knew of the same model when
  /// its bones are as they were (true: the bone map is current), else nothing.
  bool MapModel();
  /// Whether the model below `transform` is still the hierarchy the bone map was built from.
  bool ShapeUnchanged() const;
  void MapBones();
  /// Sets the part's layer over the model's tree.
  void LayModel();

  /// Of the mapped model when the bone map was built from it alone: while it holds, the map is what
  /// a walk of the model would give.
  SubtreeMark m_BoneShape;
  /// Of the model when a search below it found no skinned renderer: while it holds, none is there.
  ComponentsMark m_NoRenderer;
  /// Of the model when a walk found its whole tree on the part's layer and changed nothing.
  LayerMark m_Layered;
  /// The part of the same type of the avatar that this one's avatar replaces, until the build ends;
  /// held by that avatar, so only trusted while `m_PreviousEpoch` is the avatars' parts epoch.
  XStoryAvatarPartNew* m_Previous = nullptr;
  uint64_t m_PreviousEpoch = 0;
};

/// The body part: the model is a skeleton, and three raw skin templates lend their meshes and
/// materials to the renderers "skin_body", "skin_hair" and "skin_face" under it.
class XStoryAvatarBodyPart final : public XStoryAvatarPartNew {
 public:
  using XStoryAvatarPartNew::XStoryAvatarPartNew;

  void LoadAsset() override;
  void LoadSkinModel();
  /// The renderer the skin went to, or none (logged) without the child or a raw renderer.
  Handle<SkinnedMeshRenderer> InitSkinRendererInfo(const std::string& rendererName,
                                                   Handle<SceneObject> rawObject);

  std::string m_BodyAssetName;
  std::string m_HairAssetName;
  std::string m_FaceAssetName;
  Handle<SceneObject> bodyAssetTemplate;
  Handle<SceneObject> hairAssetTemplate;
  Handle<SceneObject> faceAssetTemplate;

  static constexpr const char* c_BodyRenderer = "skin_body";
  static constexpr const char* c_HairRenderer = "skin_hair";
  static constexpr const char* c_FaceRenderer = "skin_face";
  static constexpr const char* c_BonesChild = "bones";

 private:
  void ForgetModel() override;
  void Inherit(XStoryAvatarPartNew& previous) override;
  /// What a skin was bound from: the raw template, its bone names and the bones they found.
  struct SkinStamp {
    Handle<SceneObject> raw;
    /// The raw template's first skinned renderer, found when `rawSearched` was taken of it.
    Handle<SkinnedMeshRenderer> rawRenderer;
    ComponentsMark rawSearched;
    /// Of the raw template when its bone names were read.
    SubtreeMark names;
    std::vector<Handle<Transform>> bones;
  };
  static constexpr int c_Skins = 3;

  /// Whether the renderer of skin `slot` (body, hair, face) wears `rawObject`'s skin on this part's
  /// bones as applying it again would leave it.
  bool StampHolds(int slot, const SkinnedMeshRenderer& renderer, SceneObject& rawObject);
  Handle<SkinnedMeshRenderer>& Renderer(int slot);
  /// The first skinned renderer at or below `rawObject`, searched again only once its tree or any
  /// object's components changed since the stamp of `slot` found it.
  Handle<SkinnedMeshRenderer> RawRenderer(int slot, SceneObject& rawObject);
  void Stamp(int slot, SceneObject& rawObject, const SkinnedMeshRenderer& renderer);

  std::array<SkinStamp, c_Skins> m_Stamps;
  void CollectBones(SceneObject& rawObject, const SkinnedMeshRenderer& raw,
                    const SkinnedMeshRenderer& renderer, std::vector<Handle<Transform>>& bones) const;
};

/// A character of a timeline, made of model instances that the avatar control track made; it
/// loads nothing and owns no scene object. Main thread only.
class XStoryAvatarNew : public std::enable_shared_from_this<XStoryAvatarNew> {
 public:
  using PartMap = std::map<int, std::shared_ptr<XStoryAvatarPartNew>, std::less<int>,
                           AvatarAllocator<std::pair<const int, std::shared_ptr<XStoryAvatarPartNew>>>>;

  XStoryAvatarNew();
  ~XStoryAvatarNew();
  XStoryAvatarNew(const XStoryAvatarNew&) = delete;
  XStoryAvatarNew& operator=(const XStoryAvatarNew&) = delete;

  /// An `XStoryAvatarBodyPart` for type 0.
  std::shared_ptr<XStoryAvatarPartNew> AddPart(int type);
  /// AddPart, as the map holds it: the entry lasts until the map changes.
  const std::shared_ptr<XStoryAvatarPartNew>& Add(int type);

  /// While it lives, the part it names outlives its avatar letting go of it, as if its holder
  /// counted it: a build dresses a part without taking a count, and only a release of the part
  /// while it is being dressed takes one. Made and ended in nested order, on the main thread.
  class Dressing {
   public:
    explicit Dressing(XStoryAvatarPartNew& part);
    ~Dressing();
    Dressing(const Dressing&) = delete;
    Dressing& operator=(const Dressing&) = delete;

   private:
    friend class XStoryAvatarNew;
    XStoryAvatarPartNew* m_Part;
    std::shared_ptr<XStoryAvatarPartNew> m_Kept;
    Dressing* m_Outer;
    static inline Dressing* s_Innermost = nullptr;
  };
  std::shared_ptr<XStoryAvatarPartNew> GetPart(int type) const;
  void SetPartDirty(int type);
  void Clear();
  void OnPartComplete(const std::shared_ptr<XStoryAvatarPartNew>& /*part*/) {}
  /// Clears and drops `onPartComplete`.
  void Dispose();
  /// Lets the parts it makes take over what the parts of `previous` know of the same model
  /// instances (bone maps, renderers, the skins on them) where those are as they were; null ends
  /// it. A graph build passes the avatar it replaces, so a rebuild maps and binds only what changed.
  void WarmFrom(std::shared_ptr<XStoryAvatarNew> previous);

  void Material_SetMulityColors(Color color1, Color color2, Color color3);
  void Material_DisableMulityColors();
  void Material_SetHairColor(Color color);

  const PartMap& avatarParts() const { return m_AvatarParts; }
  void set_avatarParts(PartMap parts);

  static inline const PropertyId _RepColor_ID{"_RepColor"};
  static inline const PropertyId _MultiColorR_ID{"_MultiColorR"};
  static inline const PropertyId _MultiColorG_ID{"_MultiColorG"};
  static inline const PropertyId _MultiColorB_ID{"_MultiColorB"};
  static inline const PropertyId _MultiColorEnabled_ID{"_MultiColorEnabled"};

  Callback<void(std::shared_ptr<XStoryAvatarPartNew>)> onPartComplete;
  Handle<Transform> mTransform;
  /// -1: the layer of the root's object.
  int layer = -1;
  Handle<Director> director;

 private:
  friend class XStoryAvatarPartNew;
  XStoryAvatarBodyPart* BodyPart() const;
  /// The entry of `type`, or the end.
  PartMap::const_iterator Find(int type) const;
  /// GetPart without a count, for a part's own reads.
  const XStoryAvatarPartNew* FindPart(int type) const;
  /// Whether a part of the map may hang on the part of `type`: false only when none does.
  bool MayHaveChildren(int type) const;
  /// Told by its parts when one takes a parent part type; a hint kept beside the map, so a part's
  /// read-only view of its owner may tell it.
  void NoteParentType(int type) const;

  /// Lets each part being dressed that this avatar holds be kept by its Dressing, before it lets go.
  void KeepDressed() const;
  /// The part of `type` of the avatar it warms from, to take over; none without one.
  XStoryAvatarPartNew* WarmPart(int type);

  PartMap m_AvatarParts;
  /// Counts the changes of the map's entries, so that a position kept in it is known to hold.
  uint64_t m_Changes = 0;
  /// Counts what may let go of any avatar's parts (a change of a map, a new avatar to warm from, an
  /// avatar gone), so that a part of another avatar, held by no count, is known to be there still.
  static inline uint64_t s_PartsEpoch = 0;
  /// The parent part types that its own parts have taken, one bit each from 0; all bits once a map
  /// is given whole or a type lies outside them. Never cleared: a bit too many costs a look, no more.
  mutable uint64_t m_ParentTypes = 0;
  std::shared_ptr<XStoryAvatarNew> m_WarmFrom;
  /// The entry of `m_WarmFrom` after the last part taken, while its `m_Changes` are `m_WarmSeen`.
  PartMap::const_iterator m_WarmNext;
  static constexpr uint64_t c_NeverSeen = ~uint64_t{0};
  uint64_t m_WarmSeen = c_NeverSeen;
};

}  // namespace waystone
