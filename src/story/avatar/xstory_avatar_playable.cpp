/*
 * Binds skeleton and mesh instances supplied by a caller into an avatar whose parts can attach to
 * one another. AddPart finds or creates the part for a type and hands it the instances; the part
 * stores each one, resets its local placement, binds bones and reports back to the avatar. The
 * avatar then rebinds the parts attached to a changed skeleton and runs its callbacks. A part
 * reaches its avatar through a weak pointer, so it locks the owner wherever it needs it.
 */
#include "story/avatar/xstory_avatar_playable.h"

#include "engine/animation/parent_constraint.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "story/avatar/story_part_bones.h"
#include "story/avatar/story_part_instances.h"
#include "story/avatar/xavatar_skinned.h"
#include "story/bridge/xs_interface.h"

namespace waystone {

// The owner is stored weakly because the avatar holds its parts in m_AllParts; a strong pointer
// back would form a cycle that frees neither.
XStoryAvatarPartPlayable::XStoryAvatarPartPlayable(const std::shared_ptr<XStoryAvatarPlayable>& owner,
                                                   int partType, int attachPartType,
                                                   const std::string& attachBoneName)
    : m_PartType(partType),
      m_AttachPartType(attachPartType),
      m_AttachBoneName(attachBoneName),
      m_XStoryAvatar(owner) {}

// Records the new attachment and nothing more: bones and constraints stay as they are until a
// later step such as UpdateBones uses the values.
void XStoryAvatarPartPlayable::SetPartData(int partType, int attachPartType,
                                           const std::string& attachBoneName) {
  m_PartType = partType;
  m_AttachPartType = attachPartType;
  m_AttachBoneName = attachBoneName;
}

// Null when the avatar is gone or has no part of the attach type.
std::shared_ptr<XStoryAvatarPartPlayable> XStoryAvatarPartPlayable::attachTargetPart() const {
  const auto owner = xStoryAvatar();
  return owner ? owner->GetPart(m_AttachPartType) : nullptr;
}

void XStoryAvatarPartPlayable::TakeLayer(SceneObject& instance) const {
  const auto owner = xStoryAvatar();
  // A parent on the default layer changes nothing, so the instance then keeps the layer it came
  // with.
  if (owner && owner->parent && owner->parent->layer() != Layers::c_Default)
    SetLayer(&instance.transform(), owner->parent->layer(), true);
}

// Taking instances --------------------------------------------------------------------------------

void XStoryAvatarPartPlayable::InitSkeleton(Handle<SceneObject> instance) {
  if (!instance) return;
  // Bones collected from another skeleton would point into the wrong hierarchy. Passing the same
  // instance again keeps them.
  if (instance != m_Instances.skeleton) m_Instances.bones.clear();
  m_Instances.skeleton = instance;
  m_Instances.skeletonTransform = &instance->transform();
  instance->SetActive(true);
  TakeLayer(*instance);
  InitSkeletonComplete();
}

void XStoryAvatarPartPlayable::InitSkeletonComplete() {
  // Binding needs a second side: a mesh already here, or another part to attach to. A lone
  // skeleton waits until InitMeshComplete binds the pair.
  if (m_Instances.mesh || m_AttachPartType > 0) UpdateBones();
  if (const Handle<Transform> skeleton = transformSkeleton()) {
    skeleton->set_localPosition(Vector3::zero);
    skeleton->set_localRotation(Quaternion::identity);
    skeleton->set_localScale(Vector3::one);
  }
  const auto owner = xStoryAvatar();
  // Runs after this part's own binding, since the avatar answers by rebinding the parts attached
  // to it. shared_from_this requires that the part is held by a shared_ptr, as AddPart does.
  if (owner) owner->OnSkeletionChange(shared_from_this());
  InitDynamicBone(m_Instances.skeleton);
  if (owner && owner->isCastShadow()) UpdateShadow(false);
}

void XStoryAvatarPartPlayable::InitMesh(Handle<SceneObject> instance) {
  if (!instance) return;
  // The replaced mesh belongs to the caller, so it is hidden and not destroyed.
  if (m_Instances.mesh && m_Instances.mesh != instance) m_Instances.mesh->SetActive(false);
  m_Instances.mesh = instance;
  m_Instances.meshTransform = &instance->transform();
  // Cleared so that the renderer of the previous mesh is not used for the new one.
  m_Instances.renderer = nullptr;
  instance->SetActive(true);
  TakeLayer(*instance);
  m_XAvatarSkinned = instance->GetComponent<XAvatarSkinned>();
  InitMeshComplete();
}

void XStoryAvatarPartPlayable::InitMeshComplete() {
  if (m_Instances.mesh) m_Instances.mesh->SetActive(false);
  // The mirror of the test in InitSkeletonComplete: whichever of the two instances arrives second
  // triggers the binding.
  if (m_Instances.skeleton || m_AttachPartType > 0) UpdateBones();
  if (const Handle<Transform> mesh = transformMesh()) {
    mesh->set_localPosition(Vector3::zero);
    mesh->set_localRotation(Quaternion::identity);
    mesh->set_localScale(Vector3::one);
  }
  const auto owner = xStoryAvatar();
  if (owner) owner->OnMeshChange(shared_from_this());
  if (owner && owner->isCastShadow()) UpdateShadow(false);
}

// Bones -------------------------------------------------------------------------------------------

void XStoryAvatarPartPlayable::UpdateBones() { UpdateStoryPartBones(*this); }

// Following ---------------------------------------------------------------------------------------

void XStoryAvatarPartPlayable::SetParent(Handle<Transform> parent, Handle<Transform> transform) {
  // Without an explicit transform the skeleton follows, or the mesh if there is no skeleton.
  if (!transform) transform = transformSkeleton() ? transformSkeleton() : transformMesh();
  if (!transform) return;
  ParentConstraint& constraint = transform->sceneObject().GetOrAddComponent<ParentConstraint>();
  // The first source is replaced, so repeated calls do not pile up sources that would blend with
  // the new one.
  if (constraint.sourceCount() > 0) constraint.RemoveSource(0);
  constraint.AddSource({parent, 1});
  constraint.constraintActive = true;
}

void XStoryAvatarPartPlayable::SetParentEx(Handle<Transform> transform, Handle<Transform> parent) {
  if (!transform) return;
  ParentConstraint& constraint = transform->sceneObject().GetOrAddComponent<ParentConstraint>();
  if (constraint.sourceCount() > 0) return;
  const int source = constraint.AddSource({parent, 1});
  // The angles the child has now become the offset, so it keeps its own tilt relative to the bone
  // it follows.
  constraint.SetRotationOffset(source, transform->localEulerAngles());
  constraint.constraintActive = true;
}

void XStoryAvatarPartPlayable::UpdateShadow(bool isRemove) {
  const auto& game = XSInterface::gameInterface;
  // Without a mesh renderer or a game interface there is nothing to register, and the call has no
  // effect.
  const Handle<SkinnedMeshRenderer> renderer = skinnedMeshRenderer();
  if (!renderer || !game) return;
  const auto owner = xStoryAvatar();
  const bool isUI = owner && owner->isUI();
  isRemove ? game->RemoveCastShadow(renderer, isUI) : game->AddCastShadow(renderer, isUI);
}

void XStoryAvatarPartPlayable::ShowPart(bool b) {
  if (m_Instances.skeleton) m_Instances.skeleton->SetActive(b);
  if (m_Instances.mesh) m_Instances.mesh->SetActive(b);
  // Effect children follow bones by constraint and do not sit below the skeleton, so hiding the
  // skeleton would leave them visible.
  for (const Handle<Transform>& child : m_BoneEffChilds) {
    if (child) child->sceneObject().SetActive(b);
  }
}

// Bone effects ------------------------------------------------------------------------------------

void XStoryAvatarPartPlayable::LoadBoneEffect(Handle<SceneObject> instance, Handle<Transform> /*parent*/) {
  if (!instance) return;
  Transform& root = instance->transform();
  root.set_localPosition(Vector3::zero);
  root.set_localScale(Vector3::one);
  root.set_rotation(Quaternion::identity);
  OnBoneEffectComplete(&root);
}

void XStoryAvatarPartPlayable::OnBoneEffectComplete(Handle<Transform> root) {
  m_BoneEffRoot = root;
  if (!root) return;
  // The children stay below the root and follow their bones.
  for (int i = root->childCount() - 1; i >= 0; --i) {
    Transform& child = root->GetChild(i);
    m_BoneEffChilds.emplace_back(&child);
    std::string name = child.name();
    // Removes each occurrence of the suffix, searching on from the place of the last removal; what
    // remains is the bone's name.
    for (size_t at = name.find(XStoryAvatarPart::c_BoneEffectSuffix); at != std::string::npos;
         at = name.find(XStoryAvatarPart::c_BoneEffectSuffix, at))
      name.erase(at, XStoryAvatarPart::c_BoneEffectSuffix.size());
    Handle<Transform> bone = GetBone(name);
    // A child whose name matches no bone follows the skeleton's root transform.
    if (!bone) bone = transformSkeleton();
    SetParentEx(&child, bone);
  }
}

void XStoryAvatarPartPlayable::ClearBoneEffect() {
  // As on the story avatar's part: a loaded bone effect goes, whether or not a name was recorded.
  if (!m_BoneEffRoot) return;
  // The handles go before the root, because its children are destroyed along with it.
  m_BoneEffChilds.clear();
  Destroy(&m_BoneEffRoot->sceneObject());
  m_BoneEffRoot = nullptr;
  m_BoneEffAssetName.clear();
}

void XStoryAvatarPartPlayable::OnAttachPreSkeletionChange(
    const std::shared_ptr<XStoryAvatarPartPlayable>& /*part*/) {
  const auto owner = xStoryAvatar();
  // Only a part attached to a named bone moves: it follows the avatar's own transform while the
  // skeleton it hung on is being exchanged.
  if (!m_AttachBoneName.empty() && owner) SetParent(owner->CacheTransform());
}

void XStoryAvatarPartPlayable::OnAttachSkeletionChange(
    const std::shared_ptr<XStoryAvatarPartPlayable>& /*part*/) {
  UpdateBones();
}

// Avatar ------------------------------------------------------------------------------------------

std::shared_ptr<XStoryAvatarPartPlayable> XStoryAvatarPlayable::AddPart(int type,
                                                                        Handle<SceneObject> skeleton,
                                                                        Handle<SceneObject> mesh,
                                                                        int attachPartType,
                                                                        const std::string& attachBoneName) {
  // A type already present keeps its recorded attachment; the attach arguments count only for a
  // new part.
  std::shared_ptr<XStoryAvatarPartPlayable> part = GetPart(type);
  if (!part) {
    part =
        std::make_shared<XStoryAvatarPartPlayable>(shared_from_this(), type, attachPartType, attachBoneName);
    m_AllParts.emplace_back(type, part);
  }
  // Skeleton first: with both given and no attachment, InitSkeleton skips the binding and InitMesh
  // then does it once, with both sides in place.
  if (skeleton) part->InitSkeleton(skeleton);
  if (mesh) part->InitMesh(mesh);
  return part;
}

std::shared_ptr<XStoryAvatarPartPlayable> XStoryAvatarPlayable::GetPart(int type) const {
  for (const auto& [key, part] : m_AllParts) {
    if (key == type) return part;
  }
  return nullptr;
}

void XStoryAvatarPlayable::set_isCastShadow(bool value) {
  // An unchanged value stops here, so the renderers are not registered or removed twice.
  if (value == m_IsCastShadow) return;
  m_IsCastShadow = value;
  for (const auto& [key, part] : m_AllParts) part->UpdateShadow(!value);
}

void XStoryAvatarPlayable::OnPreSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& target) {
  for (const auto& [key, part] : m_AllParts) {
    if (part != target && part->attachPartType() == target->partType())
      part->OnAttachPreSkeletionChange(target);
  }
  if (onPreSkeletionChange) onPreSkeletionChange(target);
}

void XStoryAvatarPlayable::OnSkeletionChange(const std::shared_ptr<XStoryAvatarPartPlayable>& target) {
  for (const auto& [key, part] : m_AllParts) {
    // For example, when the part of type 1 gets a skeleton, each other part whose attach type is 1
    // binds again.
    if (part != target && part->attachPartType() == target->partType()) part->UpdateBones();
  }
  // Called after the loop, so a callback that adds parts cannot disturb the iteration over
  // m_AllParts.
  if (onSkeletonChange) onSkeletonChange(target);
}

void XStoryAvatarPlayable::OnMeshChange(const std::shared_ptr<XStoryAvatarPartPlayable>& part) {
  if (onMeshChange) onMeshChange(part);
}

}  // namespace waystone
