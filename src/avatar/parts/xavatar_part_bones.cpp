#include "avatar/bones/xavatar_bone_effect.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/collections/object_pool.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/text.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace waystone {
namespace {

using BonePool = DictionaryPool<std::string, Handle<Transform>>;

constexpr std::string_view c_CloneMark = "(Clone)";

/// A bone's name in the map: its object's name without "(Clone)".
std::string BoneName(const Transform& node) {
  return Contains(node.name(), c_CloneMark) ? Replace(node.name(), c_CloneMark, "") : node.name();
}

/// Every transform from `node` down that is active in the hierarchy, under its bone name; the
/// first of a name wins.
void CollectActive(Transform& node, XAvatarPart::BoneMap& bones) {
  if (!node.sceneObject().activeInHierarchy()) return;
  bones.TryAdd(BoneName(node), &node);
  for (Transform* child : node.children()) CollectActive(*child, bones);
}

}  // namespace

XAvatarPart::BoneMap* XAvatarPart::allBone() {
  if (!_allBone && m_Transform) {
    _allBone = BonePool::Get();
    CollectActive(*m_Transform, *_allBone);
  }
  return _allBone.get();
}

void XAvatarPart::ForgetBones() {
  if (_allBone) BonePool::Release(std::move(_allBone));
  _allBone = nullptr;
  if (_allBoneOther) _allBoneOther->clear();
}

Handle<Transform> XAvatarPart::GetBone(const std::string& name) {
  BoneMap* bones = allBone();
  if (!bones) return {};
  const Handle<Transform>* found = bones->Find(name);
  return found ? *found : Handle<Transform>();
}

Handle<Transform> XAvatarPart::GetBoneOther(const std::string& name) {
  if (name.empty()) return {};
  if (_allBone) {
    if (const Handle<Transform>* found = _allBone->Find(name)) return *found;
    // The map is by name, so it never holds a path. Answering null for one would lose a bone that
    // is there only because something else built the map: a weapon re-dressed then falls to the
    // origin. A path is still looked up below the model root.
    return m_Transform && Contains(name, "/") ? m_Transform->Find(name) : Handle<Transform>();
  }
  if (!_allBoneOther) _allBoneOther = BonePool::Get();
  if (const Handle<Transform>* cached = _allBoneOther->Find(name)) return *cached;
  if (!m_Transform) return {};
  // Without the full map only the root's children and paths below it are searched: a bone deeper
  // down by its bare name needs the map.
  const Handle<Transform> found = m_Transform->Find(name);
  if (found) _allBoneOther->TryAdd(name, found);
  return found;
}

Handle<SkinnedMeshRenderer> XAvatarPart::skinnedMeshRenderer() {
  if (!m_Transform) return m_BodySkinnedMeshRenderer;
  if (!m_BodySkinnedMeshRenderer) {
    m_BodySkinnedMeshRenderer = m_Transform->sceneObject().GetComponentInChildren<SkinnedMeshRenderer>();
  } else if (!m_BodySkinnedMeshRenderer->enabled()) {
    if (const Handle<SkinnedMeshRenderer> found =
            m_Transform->sceneObject().GetComponentInChildren<SkinnedMeshRenderer>()) {
      m_BodySkinnedMeshRenderer = found;
    }
  }
  return m_BodySkinnedMeshRenderer;
}

void XAvatarPart::UpdateScale() {
  if (m_Transform) m_Transform->set_localScale(Vector3(m_ScaleFactor, m_ScaleFactor, m_ScaleFactor));
}

void XAvatarPart::UpdateFollowers() {
  XAvatar* avatar = owner();
  if (!avatar || !avatar->avatarParts()) return;
  const XAvatar::PartMap& parts = *avatar->avatarParts();
  for (int i = 0; i < parts.Count(); ++i) {
    const XAvatar::Part& part = parts.GetValue(i);
    if (part->m_ParentPartType != -1 && part->m_ParentPartType == m_PartType) part->UpdateParentConstraint();
  }
}

void XAvatarPart::UpdateParentConstraint() {
  if (!m_Transform) return;
  UpdateScale();
  const XAvatar* avatar = owner();
  const XAvatar::Part parent = avatar && m_ParentPartType != -1 ? avatar->GetPart(m_ParentPartType) : nullptr;
  if (!parent) return;
  const Handle<Transform> bone =
      m_ParentBoneName.empty() ? Handle<Transform>() : parent->GetBoneOther(m_ParentBoneName);
  ParentConstraint& constraint = m_Transform->sceneObject().GetOrAddComponent<ParentConstraint>();
  m_ParentConstraint = &constraint;
  constraint.constraintActive = static_cast<bool>(bone);
  if (constraint.sourceCount() == 0) {
    constraint.AddSource({bone, 1});
  } else {
    ConstraintSource source = constraint.GetSource(0);
    source.sourceTransform = bone;
    constraint.SetSource(0, source);
  }
  if (!bone) {
    m_Transform->set_localPosition(Vector3());
    m_Transform->set_localRotation(Quaternion::identity);
  }
}

void XAvatarPart::UpdateEffectConstraint() {
  if (!m_BoneEffecTransform || m_BoneEffecTransform->childCount() == 0) return;
  const XAvatar* avatar = owner();
  if (!avatar) return;
  XAvatarBoneEffect& effect = m_BoneEffecTransform->sceneObject().GetOrAddComponent<XAvatarBoneEffect>();
  m_BoneEffectComponent = &effect;
  effect.set_isUI(avatar->avatarType == XAvatar::AvatarType::UI);
  if (const BoneMap* bones = allBone()) effect.AttachBone(*bones, avatar->sceneObject().layer());
  effect.set_quality(avatar->effectQuality());
}

void XAvatarPart::SetVisible(bool value) {
  visible = value;
  OnVisible();
}

void XAvatarPart::OnVisible() {
  if (m_Transform) m_Transform->sceneObject().SetActive(visible);
  if (m_BoneEffecTransform) m_BoneEffecTransform->sceneObject().SetActive(visible);
}

}  // namespace waystone
