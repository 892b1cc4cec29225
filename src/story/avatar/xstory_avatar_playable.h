#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/reflect/callback.h"
#include "story/avatar/xstory_avatar.h"

namespace waystone {

class Director;
class XStoryAvatarPlayable;

/// A part of an `XStoryAvatarPlayable`: a skeleton and a mesh instance that the caller made and
/// placed. It binds the mesh as the story avatar's part does, but leaves both where they are in the
/// hierarchy and follows bones through parent constraints. It loads, caches and destroys nothing but
/// a bone-effect root. Main thread only.
class XStoryAvatarPartPlayable final : public std::enable_shared_from_this<XStoryAvatarPartPlayable> {
 public:
  XStoryAvatarPartPlayable(const std::shared_ptr<XStoryAvatarPlayable>& owner, int partType,
                           int attachPartType, const std::string& attachBoneName);

  void SetPartData(int partType, int attachPartType, const std::string& attachBoneName);
  void InitSkeleton(Handle<SceneObject> instance);
  void InitSkeletonComplete();
  void InitMesh(Handle<SceneObject> instance);
  void InitMeshComplete();
  void UpdateBones();
  StoryBoneMap* allBones() { return m_Instances.Bones(); }
  Handle<Transform> GetBone(const std::string& name) { return m_Instances.Bone(name); }
  /// Follows `parent` through the constraint on the skeleton's (else the mesh's) transform.
  void SetParent(Handle<Transform> parent, Handle<Transform> transform = nullptr);
  /// A first source only: a transform already following something keeps it.
  static void SetParentEx(Handle<Transform> transform, Handle<Transform> parent);
  static void SetLayer(Handle<Transform> transform, int layer, bool allChild) {
    XStoryAvatarPart::SetLayer(transform, layer, allChild);
  }
  static void InitDynamicBone(Handle<SceneObject> instance) { XStoryAvatarPart::InitDynamicBone(instance); }
  static void SetPartQuality(Handle<SceneObject> /*instance*/) {}
  void UpdateShadow(bool isRemove);
  void ShowPart(bool b);
  void LoadBoneEffect(Handle<SceneObject> instance, Handle<Transform> parent);
  void OnBoneEffectComplete(Handle<Transform> root);
  void ClearBoneEffect();
  void OnAttachPreSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part);
  void OnAttachSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part);

  int partType() const { return m_PartType; }
  int attachPartType() const { return m_AttachPartType; }
  const std::string& attachBoneName() const { return m_AttachBoneName; }
  Handle<SceneObject> skeletonSceneObject() const { return m_Instances.skeleton; }
  Handle<SceneObject> meshSceneObject() const { return m_Instances.mesh; }
  Handle<XAvatarSkinned> xAvatarSkinned() const { return m_XAvatarSkinned; }
  std::shared_ptr<XStoryAvatarPlayable> xStoryAvatar() const { return m_XStoryAvatar.lock(); }
  Handle<SkinnedMeshRenderer> skinnedMeshRenderer() { return m_Instances.Renderer(); }
  Handle<Transform> transformSkeleton() { return m_Instances.SkeletonTransform(); }
  Handle<Transform> transformMesh() { return m_Instances.MeshTransform(); }
  std::shared_ptr<XStoryAvatarPartPlayable> attachTargetPart() const;

  bool optimeizeSceneObjects = false;

 private:
  template <class>
  friend struct Bindings;
  void TakeLayer(SceneObject& instance) const;

  int m_PartType = 0;
  int m_AttachPartType = 0;
  std::string m_AttachBoneName;
  StoryPartInstances m_Instances;
  Handle<XAvatarSkinned> m_XAvatarSkinned;
  std::weak_ptr<XStoryAvatarPlayable> m_XStoryAvatar;
  Handle<Transform> m_BoneEffRoot;
  std::vector<Handle<Transform>> m_BoneEffChilds;
  std::string m_BoneEffAssetName;
};

/// A story avatar of instances that a caller made and placed, for a timeline playable, say. Set
/// `parent` (whose layer the instances take) and `CacheTransform` before adding parts. It has no
/// clear: the avatar and its parts go with their owner. Main thread only.
class XStoryAvatarPlayable final : public std::enable_shared_from_this<XStoryAvatarPlayable> {
 public:
  using PartCallback = Callback<void(std::shared_ptr<XStoryAvatarPartPlayable>)>;

  PartCallback onSkeletonChange;
  PartCallback onMeshChange;
  PartCallback onPreSkeletionChange;
  Handle<Director> director;
  Handle<SceneObject> parent;

  std::shared_ptr<XStoryAvatarPartPlayable> AddPart(int type, Handle<SceneObject> skeleton,
                                                    Handle<SceneObject> mesh, int attachPartType,
                                                    const std::string& attachBoneName);
  std::shared_ptr<XStoryAvatarPartPlayable> GetPart(int type) const;
  const std::vector<std::pair<int, std::shared_ptr<XStoryAvatarPartPlayable>>>& allParts() const {
    return m_AllParts;
  }

  bool isUI() const { return m_IsUI; }
  void set_isUI(bool value) { m_IsUI = value; }
  bool isCastShadow() const { return m_IsCastShadow; }
  void set_isCastShadow(bool value);
  Handle<Transform> CacheTransform() const { return m_Transform; }
  void set_CacheTransform(Handle<Transform> value) { m_Transform = value; }

  void OnPreSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part);
  void OnSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part);
  void OnMeshChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part);

 private:
  bool m_IsCastShadow = false;
  Handle<Transform> m_Transform;
  std::vector<std::pair<int, std::shared_ptr<XStoryAvatarPartPlayable>>> m_AllParts;
  bool m_IsUI = false;
};

}  // namespace waystone
