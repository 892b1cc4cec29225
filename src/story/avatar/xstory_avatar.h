#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/reflect/callback.h"
#include "story/avatar/story_part_instances.h"

namespace waystone {

class SkinnedMeshRenderer;
class XAvatarBoneData;
class XAvatarSkinned;
class XStoryAvatar;

/// Gives the renderer the bones that `data` names, in its order; one that `bones` lacks keeps its
/// index, unbound, and is logged.
void BindStoryMesh(SkinnedMeshRenderer& renderer, const XAvatarBoneData& data, const StoryBoneMap& bones);

/// One part of a story avatar: a skeleton instance and a skinned mesh instance, each loaded by
/// asset name through the story bridge, and optionally hung on a bone of another part. The mesh is
/// bound to the bones of its own skeleton, or of its attach target, by the names that its
/// `XAvatarSkinned` lists; it shows only once bound or hung.
///
/// Every instance it loads stays in its cache under its asset name until the part is cleared, so
/// switching back to a name costs no load. A load completion holds the part weakly: one that comes
/// back to a destroyed part gives its asset back. Main thread only.
class XStoryAvatarPart final : public Component {
 public:
  void SetPartData(int partType, int attachPartType, const std::string& attachBoneName);

  int partType() const { return m_PartType; }
  int attachPartType() const { return m_AttachPartType; }
  const std::string& attachBoneName() const { return m_AttachBoneName; }
  Handle<SceneObject> skeletonSceneObject() const { return m_Instances.skeleton; }
  Handle<SceneObject> meshSceneObject() const { return m_Instances.mesh; }
  Handle<XAvatarSkinned> xAvatarSkinned() const { return m_XAvatarSkinned; }
  Handle<XStoryAvatar> xStoryAvatar() const { return m_XStoryAvatar; }
  void set_xStoryAvatar(Handle<XStoryAvatar> value) { m_XStoryAvatar = value; }
  /// Found at or below the mesh instance, hidden ones too, on first need.
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer() { return m_Instances.Renderer(); }
  Handle<Transform> transformSkeleton() { return m_Instances.SkeletonTransform(); }
  Handle<Transform> transformMesh() { return m_Instances.MeshTransform(); }
  /// The owner's part of the attach type; none when it has none.
  Handle<XStoryAvatarPart> attachTargetPart() const;

  const std::string& skeletonAsset() const { return m_SkeletonAsset; }
  /// A new name is loaded, or taken from the cache.
  void set_skeletonAsset(const std::string& value);
  const std::string& meshAsset() const { return m_MeshAsset; }
  void set_meshAsset(const std::string& value);

  /// When set, a part without an attach bone puts its mesh under a skeleton and binds no bones.
  bool optimeizeSceneObjects = false;

  void LoadSkeleton();
  void LoadMesh();
  void InitSkeleton(Handle<SceneObject> instance);
  void InitSkeletonComplete();
  void InitMesh(Handle<SceneObject> instance);
  void InitMeshComplete();
  /// Hangs the part on its attach bone and binds the mesh to the bones it names.
  void UpdateBones();
  /// Built from the current skeleton on first need; null while there is none.
  StoryBoneMap* allBones() { return m_Instances.Bones(); }
  Handle<Transform> GetBone(const std::string& name) { return m_Instances.Bone(name); }

  /// Moves `transform` (the skeleton's, else the mesh's) under `parent`, keeping its local pose.
  void SetParent(Handle<Transform> parent, Handle<Transform> transform = nullptr);
  static void SetParentEx(Handle<Transform> transform, Handle<Transform> parent);
  static void SetLayer(Handle<Transform> transform, int layer, bool allChild);
  /// Secondary motion stays off in a story.
  static void InitDynamicBone(Handle<SceneObject> instance);
  static void SetPartQuality(Handle<SceneObject> /*instance*/) {}
  void UpdateShadow(bool isRemove);

  void LoadBoneEffect(Handle<SceneObject> instance);
  /// Spreads the root's children onto the bones named like them without "_boneeff".
  void OnBoneEffectComplete(Handle<Transform> root);
  /// Gathers the children back and destroys the bone effect.
  void ClearBoneEffect();

  /// Destroys every mesh instance; the names stay.
  void ClearMesh();
  /// Destroys every skeleton instance and the bone effect; the names stay.
  void ClearSkeleton();
  void Clear();

  void OnAttachPreSkeletionChange(Handle<XStoryAvatarPart> part);
  void OnAttachSkeletionChange(Handle<XStoryAvatarPart> part);

  /// Records an instance the caller made under its own name, "Clone" read as the template
  /// extension. A different live instance already recorded there is destroyed.
  void RecordSkeleton(Handle<SceneObject> instance);
  void RecordMesh(Handle<SceneObject> instance);

  /// The extension of template asset names.
  static constexpr std::string_view c_TemplateExtension = ".tpl";
  static constexpr std::string_view c_BoneEffectSuffix = "_boneeff";

 private:
  template <class>
  friend struct Bindings;
  using Cache = std::map<std::string, Handle<SceneObject>, std::less<>>;
  /// Which of its two halves a load or a cache is for.
  enum class Half { Skeleton, Mesh };

  void Load(Half half);
  void OnLoaded(Half half, const std::string& name, Handle<Object> asset);
  void Record(Cache& cache, const std::string& name, Handle<SceneObject> instance);
  void TakeLayer(SceneObject& instance) const;

  int m_PartType = 0;
  int m_AttachPartType = 0;
  std::string m_AttachBoneName;
  StoryPartInstances m_Instances;
  Handle<XAvatarSkinned> m_XAvatarSkinned;
  Handle<XStoryAvatar> m_XStoryAvatar;
  Cache m_SkeletonSceneObjectDic;
  Cache m_MeshSceneObjectDic;
  std::string m_SkeletonAsset;
  std::string m_MeshAsset;
  std::string m_CurMeshAsset;
  std::string m_CurSkeletonAsset;
  Handle<Transform> m_BoneEffRoot;
  std::vector<Handle<Transform>> m_BoneEffChilds;
  /// Nothing records one; a loaded bone effect is cleared all the same.
  std::string m_BoneEffAssetName;
};

/// A character that a cut-scene assembles from parts by part type, on its own object, without the
/// world's avatar machinery: no queue, pool, quality or animation controller. The part types are
/// opaque keys here. Parts are kept in the order they were first added. Main thread only.
class XStoryAvatar final : public Component {
 public:
  using PartCallback = Callback<void(Handle<XStoryAvatarPart>)>;

  PartCallback onSkeletonChange;
  PartCallback onMeshChange;
  PartCallback onPreSkeletionChange;

  /// An existing part keeps its attach data; the names change and start what they need.
  Handle<XStoryAvatarPart> AddPart(int type, const std::string& skeleton, const std::string& mesh,
                                   int attachPartType, const std::string& attachBoneName);
  /// With instances the caller made.
  Handle<XStoryAvatarPart> AddPart(int type, Handle<SceneObject> skeleton, Handle<SceneObject> mesh,
                                   int attachPartType, const std::string& attachBoneName);
  Handle<XStoryAvatarPart> GetPart(int type) const;
  const std::vector<std::pair<int, Handle<XStoryAvatarPart>>>& allParts() const { return m_AllParts; }

  bool isUI() const { return m_IsUI; }
  void set_isUI(bool value) { m_IsUI = value; }
  bool isCastShadow() const { return m_IsCastShadow; }
  /// Registers or removes every part's renderer with the bridge's shadows.
  void set_isCastShadow(bool value);
  Transform& CacheTransform() const { return transform(); }

  void OnPreSkeletionChange(Handle<XStoryAvatarPart> part);
  void OnSkeletionChange(Handle<XStoryAvatarPart> part);
  void OnMeshChange(Handle<XStoryAvatarPart> part);

  /// Clears every part; the part components stay on the object.
  void Clear();

 private:
  template <class>
  friend struct Bindings;
  void OnDestroy() override { Clear(); }
  Handle<XStoryAvatarPart> MakePart(int type, int attachPartType, const std::string& attachBoneName);

  bool m_IsCastShadow = false;
  std::vector<std::pair<int, Handle<XStoryAvatarPart>>> m_AllParts;
  bool m_IsUI = false;
};

}  // namespace waystone
