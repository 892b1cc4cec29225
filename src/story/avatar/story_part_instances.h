#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class SkinnedMeshRenderer;

/// Hashes names and the views of them alike, so that a lookup by view makes no string.
struct BoneNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// Bones of a skeleton instance by name; the first of a name in depth-first order.
using StoryBoneMap = std::unordered_map<std::string, Handle<Transform>, BoneNameHash, TextEqual>;

/// Adds every transform at or below `root`, depth first; a repeated name keeps its first bone and
/// is logged.
void CollectStoryBones(Transform& root, StoryBoneMap& bones);

/// The instances a story avatar part wears, and what each part looks up on them on first need: the
/// transforms of its skeleton and mesh, the first skinned renderer at or below the mesh (hidden ones
/// too) and the skeleton's bones by name. `XStoryAvatarPart` and `XStoryAvatarPartPlayable` each
/// hold one whoever owns them; `XStoryAvatarPartNew`, whose fields its callers name, looks its
/// renderer and bones up with the same two finders. The instances belong to their maker: a part that
/// takes another one sets it here and drops what was looked up on the old one.
struct StoryPartInstances {
  Handle<SceneObject> skeleton;
  Handle<SceneObject> mesh;
  StoryBoneMap bones;
  Handle<SkinnedMeshRenderer> renderer;
  Handle<Transform> skeletonTransform;
  Handle<Transform> meshTransform;

  Handle<SkinnedMeshRenderer> Renderer() { return FindRenderer(renderer, mesh.Get()); }
  Handle<Transform> SkeletonTransform();
  Handle<Transform> MeshTransform();
  /// Built from the skeleton on first need; null while there is none.
  StoryBoneMap* Bones();
  /// None for an empty name or without a skeleton.
  Handle<Transform> Bone(std::string_view name);

  /// `cached`, or when it is empty the first skinned renderer at or below `below`, kept in it.
  static Handle<SkinnedMeshRenderer> FindRenderer(Handle<SkinnedMeshRenderer>& cached,
                                                  const SceneObject* below);
  static Handle<Transform> FindBone(const StoryBoneMap& bones, std::string_view name);
};

}  // namespace waystone
