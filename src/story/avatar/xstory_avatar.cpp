/*
 * Keeps a current skeleton instance and a current mesh instance for a part, and binds the mesh to
 * bones found by name. An asset name travels through Load, the bridge and OnLoaded to InitSkeleton
 * or InitMesh; an instance made by the caller is recorded in the same cache and enters at the same
 * Init step. The halves may arrive in either order, so each completion step calls UpdateBones when
 * the other half, or an attach target, can supply what is lacking. The avatar relays skeleton
 * changes between parts: parts hung on a skeleton are told before it is destroyed and again when a
 * new one is in place.
 */
#include "story/avatar/xstory_avatar.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/animation/spring_bone.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "story/avatar/story_part_bones.h"
#include "story/avatar/story_part_instances.h"
#include "story/avatar/xavatar_skinned.h"
#include "story/bridge/xs_interface.h"

namespace waystone {
namespace {

void ResetLocalPose(Transform& transform) {
  transform.set_localPosition(Vector3::zero);
  transform.set_localRotation(Quaternion::identity);
  transform.set_localScale(Vector3::one);
}

// Replaces in place and resumes the search behind the inserted text, so a replacement that
// contains `what` is not replaced again. `what` must not be empty: an empty string is found at
// every position and the loop could run on without end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

/// Gives a loaded asset back to the bridge it came from.
void GiveBack(const Handle<Object>& asset) {
  if (asset && XSInterface::gameInterface) XSInterface::gameInterface->DestroyAsset(asset, 0);
}

}  // namespace

// With the names {"hip", "", "tail"} and a map that holds only "hip", the renderer gets {hip,
// null, null} and one warning, for "tail"; the empty name is passed over silently.
void BindStoryMesh(SkinnedMeshRenderer& renderer, const XAvatarBoneData& data, const StoryBoneMap& bones) {
  // A bone that is not there keeps its index, unbound, so that the mesh's indices still name the
  // bones they were authored for.
  std::vector<Handle<Transform>> list;
  list.reserve(data.m_BoneNames.size());
  for (const std::string& name : data.m_BoneNames) {
    const auto found = name.empty() ? bones.end() : bones.find(name);
    if (!name.empty() && found == bones.end())
      XLogger::WARNING_Format("XAvatarPart::UpdateBones allBones not exist {0}", name);
    list.push_back(found == bones.end() ? nullptr : found->second);
  }
  // A root bone name that the map lacks leaves the renderer's present root bone in place, without
  // a warning.
  if (!data.m_RootBoneName.empty()) {
    if (const auto root = bones.find(data.m_RootBoneName); root != bones.end())
      renderer.rootBone = root->second;
  }
  renderer.bones = std::move(list);
}

// Part data ---------------------------------------------------------------------------------------

void XStoryAvatarPart::SetPartData(int partType, int attachPartType, const std::string& attachBoneName) {
  // Only stores the values: nothing is loaded or hung again here. They have to be set before the
  // first skeleton or mesh is taken, because the completion steps read the attach type to decide
  // whether to call UpdateBones.
  m_PartType = partType;
  m_AttachPartType = attachPartType;
  m_AttachBoneName = attachBoneName;
}

// Looked up by type on each call rather than kept, so the target may be added to the avatar after
// this part.
Handle<XStoryAvatarPart> XStoryAvatarPart::attachTargetPart() const {
  return m_XStoryAvatar ? m_XStoryAvatar->GetPart(m_AttachPartType) : nullptr;
}

// An empty name is stored, but Load ignores it, so the current skeleton stays. Setting the former
// name again then loads nothing either, since it is still the one last started.
void XStoryAvatarPart::set_skeletonAsset(const std::string& value) {
  if (value == m_SkeletonAsset) return;
  m_SkeletonAsset = value;
  LoadSkeleton();
}

void XStoryAvatarPart::set_meshAsset(const std::string& value) {
  if (value == m_MeshAsset) return;
  m_MeshAsset = value;
  LoadMesh();
}

// Loading -----------------------------------------------------------------------------------------

void XStoryAvatarPart::LoadSkeleton() { Load(Half::Skeleton); }

void XStoryAvatarPart::LoadMesh() { Load(Half::Mesh); }

// Both halves share this path; `half` picks the wanted name, the name last started and the cache.
// A cached instance that is still alive is taken at once, while an entry whose object is gone is
// loaded anew.
void XStoryAvatarPart::Load(Half half) {
  const std::string& wanted = half == Half::Skeleton ? m_SkeletonAsset : m_MeshAsset;
  std::string& started = half == Half::Skeleton ? m_CurSkeletonAsset : m_CurMeshAsset;
  if (wanted.empty() || wanted == started) return;
  // Marked before the request goes out, so that a repeated call for the same name while its load
  // is under way does not start another.
  started = wanted;
  const auto& game = XSInterface::gameInterface;
  if (!game) return;
  const Cache& cache = half == Half::Skeleton ? m_SkeletonSceneObjectDic : m_MeshSceneObjectDic;
  if (const auto found = cache.find(wanted); found != cache.end() && found->second) {
    half == Half::Skeleton ? InitSkeleton(found->second) : InitMesh(found->second);
    return;
  }
  // The completion may run after the part is destroyed or has been given another name. It
  // therefore captures a weak handle and a copy of the name, not `wanted`, which refers to a
  // member that can change meanwhile.
  const Handle<XStoryAvatarPart> self(this);
  const std::string name = wanted;
  game->LoadAsset(name, [self, half, name](Handle<Object> asset) {
    if (!self) return GiveBack(asset);
    self->OnLoaded(half, name, asset);
  });
}

// Names set as a, b, a before anything comes back start three loads. The first a is instantiated
// and taken, b is cached and hidden, and the second a finds the cached instance and takes it
// again.
void XStoryAvatarPart::OnLoaded(Half half, const std::string& name, Handle<Object> asset) {
  const Handle<SceneObject> raw = asset.As<SceneObject>();
  if (!raw) return GiveBack(asset);
  Cache& cache = half == Half::Skeleton ? m_SkeletonSceneObjectDic : m_MeshSceneObjectDic;
  Handle<SceneObject> instance;
  // Two loads of one name, both started before either came back: the second finds the first.
  if (const auto found = cache.find(name); found != cache.end() && found->second) {
    instance = found->second;
  } else {
    instance = &SceneObject::Instantiate(*raw, &transform());
    Record(cache, name, instance);
  }
  // Given back on both paths, and only after instantiating, because `raw` is this same asset. It
  // must not be used below.
  GiveBack(asset);
  // Filed under its own name; only the latest request becomes current.
  const std::string& latest = half == Half::Skeleton ? m_CurSkeletonAsset : m_CurMeshAsset;
  if (name != latest) {
    // A late result can be the very instance on show: a is current, c has been requested, and a
    // second load of a comes back. It then stays visible until c replaces it.
    if (instance != (half == Half::Skeleton ? m_Instances.skeleton : m_Instances.mesh))
      instance->SetActive(false);
    return;
  }
  half == Half::Skeleton ? InitSkeleton(instance) : InitMesh(instance);
}

// The slot is compared with the new instance first, so that recording the same instance twice does
// not destroy it.
void XStoryAvatarPart::Record(Cache& cache, const std::string& name, Handle<SceneObject> instance) {
  Handle<SceneObject>& slot = cache[name];
  if (slot && slot != instance) Destroy(slot);
  slot = instance;
}

// An instance named "bodyClone" is filed as "body.tpl", so a later set_skeletonAsset("body.tpl")
// finds it in the cache and loads nothing.
void XStoryAvatarPart::RecordSkeleton(Handle<SceneObject> instance) {
  std::string name = instance->name();
  ReplaceAll(name, "Clone", c_TemplateExtension);
  Record(m_SkeletonSceneObjectDic, name, instance);
}

void XStoryAvatarPart::RecordMesh(Handle<SceneObject> instance) {
  std::string name = instance->name();
  ReplaceAll(name, "Clone", c_TemplateExtension);
  Record(m_MeshSceneObjectDic, name, instance);
}

// A part on the default layer leaves the instance's own layers as they were authored; any other
// layer is put on the whole instance.
void XStoryAvatarPart::TakeLayer(SceneObject& instance) const {
  const int layer = sceneObject().layer();
  if (layer != Layers::c_Default) SetLayer(&instance.transform(), layer, true);
}

// Taking instances --------------------------------------------------------------------------------

void XStoryAvatarPart::InitSkeleton(Handle<SceneObject> instance) {
  if (!instance) return;
  // The bone map follows the instance: a new skeleton is walked again.
  if (instance != m_Instances.skeleton) m_Instances.bones.clear();
  m_Instances.skeleton = instance;
  m_Instances.skeletonTransform = &instance->transform();
  instance->SetActive(true);
  TakeLayer(*instance);
  m_Instances.skeletonTransform->SetParent(&transform(), false);
  InitSkeletonComplete();
}

void XStoryAvatarPart::InitSkeletonComplete() {
  // An attach type of 0 is the mount's, which hangs on no other part.
  if (m_Instances.mesh || m_AttachPartType > 0) UpdateBones();
  // After UpdateBones, which may have moved the skeleton under an attach bone: the reset then
  // places it exactly on whatever parent it ended up with.
  if (const Handle<Transform> skeleton = transformSkeleton()) ResetLocalPose(*skeleton);
  // Parts attached to this one rebind during this call, so the new skeleton and its emptied bone
  // map have to be in place by now.
  if (m_XStoryAvatar) m_XStoryAvatar->OnSkeletionChange(this);
  InitDynamicBone(m_Instances.skeleton);
  if (m_XStoryAvatar && m_XStoryAvatar->isCastShadow()) UpdateShadow(false);
}

void XStoryAvatarPart::InitMesh(Handle<SceneObject> instance) {
  if (!instance) return;
  if (m_Instances.mesh && m_Instances.mesh != instance) m_Instances.mesh->SetActive(false);
  // The cached renderer belongs to the previous mesh; dropping it makes the next
  // skinnedMeshRenderer() search the new instance.
  if (instance != m_Instances.mesh) m_Instances.renderer = nullptr;
  m_Instances.mesh = instance;
  m_Instances.meshTransform = &instance->transform();
  instance->SetActive(true);
  TakeLayer(*instance);
  m_XAvatarSkinned = instance->GetComponent<XAvatarSkinned>();
  m_Instances.meshTransform->SetParent(&transform(), false);
  InitMeshComplete();
}

void XStoryAvatarPart::InitMeshComplete() {
  // Hidden until bound or hung.
  if (m_Instances.mesh) m_Instances.mesh->SetActive(false);
  // Without a skeleton or an attach type the mesh stays hidden here, and InitSkeletonComplete
  // calls UpdateBones once the skeleton arrives.
  if (m_Instances.skeleton || m_AttachPartType > 0) UpdateBones();
  if (const Handle<Transform> mesh = transformMesh()) ResetLocalPose(*mesh);
  if (m_XStoryAvatar) m_XStoryAvatar->OnMeshChange(this);
  if (m_XStoryAvatar && m_XStoryAvatar->isCastShadow()) UpdateShadow(false);
}

// Bones -------------------------------------------------------------------------------------------

void XStoryAvatarPart::UpdateBones() { UpdateStoryPartBones(*this); }

// Hierarchy ---------------------------------------------------------------------------------------

void XStoryAvatarPart::SetParent(Handle<Transform> parent, Handle<Transform> moved) {
  // Without an explicit transform the skeleton is moved, and the mesh only when there is no
  // skeleton. With neither, nothing happens.
  if (!moved) moved = transformSkeleton() ? transformSkeleton() : transformMesh();
  if (moved) SetParentEx(moved, parent);
}

// Takes the moved transform first and the parent second, the reverse of SetParent. Both are the
// same handle type, so swapped arguments would still compile.
void XStoryAvatarPart::SetParentEx(Handle<Transform> transform, Handle<Transform> parent) {
  if (!transform) return;
  const Vector3 position = transform->localPosition();
  const Vector3 angles = transform->localEulerAngles();
  const Vector3 scale = transform->localScale();
  transform->SetParent(parent, false);
  transform->set_localPosition(position);
  transform->set_localEulerAngles(angles);
  transform->set_localScale(scale);
}

void XStoryAvatarPart::SetLayer(Handle<Transform> transform, int layer, bool allChild) {
  if (transform) EngineExtension::SetLayer(*transform, layer, allChild);
}

void XStoryAvatarPart::InitDynamicBone(Handle<SceneObject> instance) {
  if (!instance) return;
  for (const auto& bone : instance->GetComponentsInChildren<SpringBone>(true)) bone->set_enabled(false);
}

// Does nothing until there is a renderer, so a part without a mesh can be told at any time;
// InitMeshComplete registers the renderer when the mesh arrives. The UI flag is read from the
// avatar at each call.
void XStoryAvatarPart::UpdateShadow(bool isRemove) {
  const auto& game = XSInterface::gameInterface;
  const Handle<SkinnedMeshRenderer> renderer = skinnedMeshRenderer();
  if (!renderer || !game) return;
  const bool isUI = m_XStoryAvatar && m_XStoryAvatar->isUI();
  isRemove ? game->RemoveCastShadow(renderer, isUI) : game->AddCastShadow(renderer, isUI);
}

// Bone effects ------------------------------------------------------------------------------------

void XStoryAvatarPart::LoadBoneEffect(Handle<SceneObject> instance) {
  if (!instance) return;
  Transform& root = instance->transform();
  root.SetParent(&transform(), false);
  root.set_localPosition(Vector3::zero);
  root.set_localScale(Vector3::one);
  root.set_rotation(Quaternion::identity);
  OnBoneEffectComplete(&root);
}

void XStoryAvatarPart::OnBoneEffectComplete(Handle<Transform> root) {
  m_BoneEffRoot = root;
  if (!root) return;
  // Each child leaves the root as it is handled.
  for (int i = root->childCount() - 1; i >= 0; --i) {
    Transform& child = root->GetChild(i);
    // Remembered here because the child is no longer below the root afterwards, and
    // ClearBoneEffect has to find it again.
    m_BoneEffChilds.emplace_back(&child);
    // A child "hand_boneeff" goes to the bone "hand". Where the skeleton has no such bone, the
    // child hangs on the skeleton's own transform instead.
    std::string name = child.name();
    ReplaceAll(name, c_BoneEffectSuffix, "");
    Handle<Transform> bone = GetBone(name);
    if (!bone) bone = transformSkeleton();
    SetParentEx(&child, bone);
  }
}

void XStoryAvatarPart::ClearBoneEffect() {
  if (!m_BoneEffRoot) return;
  // The children sit on bones, outside the root's hierarchy, so destroying the root alone would
  // leave them behind. A child destroyed in the meantime is skipped by SetParentEx.
  for (const Handle<Transform>& child : m_BoneEffChilds) SetParentEx(child, m_BoneEffRoot);
  m_BoneEffChilds.clear();
  Destroy(&m_BoneEffRoot->sceneObject());
  m_BoneEffRoot = nullptr;
  m_BoneEffAssetName.clear();
}

// Clearing ----------------------------------------------------------------------------------------

void XStoryAvatarPart::ClearMesh() {
  // Walks the whole cache, so hidden instances and those that came back too late are destroyed
  // along with the current one.
  for (const auto& [name, instance] : m_MeshSceneObjectDic) {
    if (instance) Destroy(instance);
  }
  m_Instances.mesh = nullptr;
  m_Instances.meshTransform = nullptr;
  UpdateShadow(true);
  // Emptied, not dropped: a later clear, completion or load finds an empty cache.
  m_MeshSceneObjectDic.clear();
  m_XAvatarSkinned = nullptr;
  m_Instances.renderer = nullptr;
}

void XStoryAvatarPart::ClearSkeleton() {
  UpdateShadow(true);
  // Must come before the instances are destroyed: parts hung on these bones move away during this
  // call, and would otherwise be destroyed with the skeleton. The bone effect's children are
  // gathered from the bones next for the same reason.
  if (m_XStoryAvatar) m_XStoryAvatar->OnPreSkeletionChange(this);
  ClearBoneEffect();
  for (const auto& [name, instance] : m_SkeletonSceneObjectDic) {
    if (instance) Destroy(instance);
  }
  m_Instances.skeleton = nullptr;
  m_Instances.skeletonTransform = nullptr;
  m_Instances.bones.clear();
}

void XStoryAvatarPart::Clear() {
  ClearMesh();
  ClearSkeleton();
}

// Moves the part to the avatar's own transform, where it waits until OnAttachSkeletionChange hangs
// it on the target's new skeleton.
void XStoryAvatarPart::OnAttachPreSkeletionChange(Handle<XStoryAvatarPart> /*part*/) {
  // Off the bone before the bone goes.
  if (!m_AttachBoneName.empty() && m_XStoryAvatar) SetParent(&m_XStoryAvatar->CacheTransform());
}

void XStoryAvatarPart::OnAttachSkeletionChange(Handle<XStoryAvatarPart> /*part*/) { UpdateBones(); }

// Avatar ------------------------------------------------------------------------------------------

Handle<XStoryAvatarPart> XStoryAvatar::MakePart(int type, int attachPartType,
                                                const std::string& attachBoneName) {
  if (const Handle<XStoryAvatarPart> part = GetPart(type)) return part;
  XStoryAvatarPart& part = sceneObject().AddComponent<XStoryAvatarPart>();
  // The owner is set before any asset is, since attachTargetPart and the change notices of a load
  // that completes at once go through it.
  part.set_xStoryAvatar(this);
  m_AllParts.emplace_back(type, &part);
  part.SetPartData(type, attachPartType, attachBoneName);
  return &part;
}

Handle<XStoryAvatarPart> XStoryAvatar::AddPart(int type, const std::string& skeleton, const std::string& mesh,
                                               int attachPartType, const std::string& attachBoneName) {
  const Handle<XStoryAvatarPart> part = MakePart(type, attachPartType, attachBoneName);
  // The order of the two halves does not matter for the result: a mesh taken from the cache may
  // first be bound to the old skeleton, and is bound again when the new one is taken.
  part->set_meshAsset(mesh);
  part->set_skeletonAsset(skeleton);
  return part;
}

Handle<XStoryAvatarPart> XStoryAvatar::AddPart(int type, Handle<SceneObject> skeleton,
                                               Handle<SceneObject> mesh, int attachPartType,
                                               const std::string& attachBoneName) {
  const Handle<XStoryAvatarPart> part = MakePart(type, attachPartType, attachBoneName);
  // Recording hands the instance over to the part: ClearSkeleton and ClearMesh destroy what the
  // caches hold. A null handle leaves that half of the part as it is.
  if (skeleton) {
    part->RecordSkeleton(skeleton);
    part->InitSkeleton(skeleton);
  }
  if (mesh) {
    part->RecordMesh(mesh);
    part->InitMesh(mesh);
  }
  return part;
}

Handle<XStoryAvatarPart> XStoryAvatar::GetPart(int type) const {
  for (const auto& [key, part] : m_AllParts) {
    if (key == type) return part;
  }
  return nullptr;
}

// The flag is set before the parts are told, so a mesh that arrives later registers itself.
// UpdateShadow takes "remove", hence the negation: turning shadows on calls UpdateShadow(false).
void XStoryAvatar::set_isCastShadow(bool value) {
  if (value == m_IsCastShadow) return;
  m_IsCastShadow = value;
  for (const auto& [key, part] : m_AllParts) {
    if (part) part->UpdateShadow(!value);
  }
}

// A part of type 5 with attach type 1 is told when the part of type 1 is about to lose its
// skeleton; the target itself is never told. The script callback runs after the loop, when the
// attached parts have been told, and can add parts without disturbing the walk.
void XStoryAvatar::OnPreSkeletionChange(Handle<XStoryAvatarPart> target) {
  for (const auto& [key, part] : m_AllParts) {
    if (part && part != target && part->attachPartType() == target->partType())
      part->OnAttachPreSkeletionChange(target);
  }
  if (onPreSkeletionChange) onPreSkeletionChange(target);
}

// The attached parts are updated first, so the script callback runs after their UpdateBones.
void XStoryAvatar::OnSkeletionChange(Handle<XStoryAvatarPart> target) {
  for (const auto& [key, part] : m_AllParts) {
    if (part && part != target && part->attachPartType() == target->partType())
      part->OnAttachSkeletionChange(target);
  }
  if (onSkeletonChange) onSkeletonChange(target);
}

void XStoryAvatar::OnMeshChange(Handle<XStoryAvatarPart> part) {
  if (onMeshChange) onMeshChange(part);
}

void XStoryAvatar::Clear() {
  // A copy: clearing a part tells the others, and scripts may add parts from the callbacks.
  const auto parts = m_AllParts;
  for (const auto& [key, part] : parts) {
    if (part) part->Clear();
  }
  // Forgetting the parts frees their types: a later AddPart of the same type creates a new
  // component with its own attach data instead of finding the old one.
  m_AllParts.clear();
}

}  // namespace waystone
