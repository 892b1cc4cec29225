/*
 * Each getter returns what it already holds and otherwise looks it up and stores it, so a failed
 * lookup is tried again at the next call. The stored value is tested before the instance, which is
 * why an old one left in place after a swap would still be returned.
 */
#include "story/avatar/story_part_instances.h"

#include "core/logging/xlogger.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace waystone {

void CollectStoryBones(Transform& root, StoryBoneMap& bones) {
  // try_emplace leaves an existing entry alone and reports false. The walk goes on regardless:
  // under a second "hand", the children are still added.
  if (!bones.try_emplace(root.name(), &root).second)
    XLogger::WARNING_Format("XStoryAvatarPart::get_allBones repeat name {0}", root.name());
  for (Transform* child : root.children()) CollectStoryBones(*child, bones);
}

Handle<Transform> StoryPartInstances::SkeletonTransform() {
  if (!skeletonTransform && skeleton) skeletonTransform = &skeleton->transform();
  return skeletonTransform;
}

Handle<Transform> StoryPartInstances::MeshTransform() {
  if (!meshTransform && mesh) meshTransform = &mesh->transform();
  return meshTransform;
}

StoryBoneMap* StoryPartInstances::Bones() {
  // Empty means not built yet, since a finished walk holds at least the root.
  if (!bones.empty()) return &bones;
  if (!skeleton) return nullptr;
  CollectStoryBones(skeleton->transform(), bones);
  return &bones;
}

Handle<Transform> StoryPartInstances::Bone(std::string_view name) {
  // An empty name is turned away first, so it never causes the map to be built.
  const StoryBoneMap* all = name.empty() ? nullptr : Bones();
  return all ? FindBone(*all, name) : nullptr;
}

Handle<SkinnedMeshRenderer> StoryPartInstances::FindRenderer(Handle<SkinnedMeshRenderer>& cached,
                                                             const SceneObject* below) {
  if (!cached && below) cached = below->GetComponentInChildren<SkinnedMeshRenderer>(true);
  return cached;
}

Handle<Transform> StoryPartInstances::FindBone(const StoryBoneMap& bones, std::string_view name) {
  const auto found = bones.find(name);
  return found == bones.end() ? nullptr : found->second;
}

}  // namespace waystone
