#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "story/avatar/xavatar_skinned.h"
#include "story/avatar/xstory_avatar.h"

namespace waystone {

/// The binding step of both story avatar parts, `XStoryAvatarPart` and `XStoryAvatarPartPlayable`:
/// hangs the part on its attach bone (through the part's own `SetParent`, which is where the two
/// differ), then binds its mesh to the bones its bone data names and shows it. Without bone data or
/// a renderer the mesh is left as it is.
template <class Part>
void UpdateStoryPartBones(Part& part) {
  const auto target = part.attachTargetPart();
  const StoryBoneMap* bones = target ? target->allBones() : part.allBones();
  if (!bones) return;
  const Handle<SceneObject> mesh = part.meshSceneObject();
  const std::string& boneName = part.attachBoneName();
  const auto bone = boneName.empty() ? bones->end() : bones->find(boneName);
  if (bone != bones->end()) {
    if (mesh) mesh->SetActive(true);
    part.SetParent(bone->second);
  } else if (part.optimeizeSceneObjects && boneName.empty() &&
             ((target && target->transformSkeleton()) || part.transformSkeleton())) {
    const Handle<Transform> parent =
        part.transformSkeleton() ? part.transformSkeleton() : target->transformSkeleton();
    part.SetParent(parent, part.transformMesh());
    parent->sceneObject().SetActive(false);
    parent->sceneObject().SetActive(true);
  }
  const Handle<XAvatarSkinned> skinned = part.xAvatarSkinned();
  if (!skinned || !skinned->m_XAvatarBoneData) return;
  const Handle<SkinnedMeshRenderer> renderer = part.skinnedMeshRenderer();
  if (!renderer) return;
  if (!part.optimeizeSceneObjects) {
    const StoryBoneMap* own = part.allBones();
    BindStoryMesh(*renderer, *skinned->m_XAvatarBoneData, own ? *own : *bones);
  }
  if (mesh) mesh->SetActive(true);
}

}  // namespace waystone
