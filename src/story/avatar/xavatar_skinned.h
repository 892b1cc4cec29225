#pragma once

#include <string>
#include <vector>

#include "engine/objects/asset.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The bones of a skinned mesh by name, authored with the mesh: entry i names the bone that the
/// mesh's bone index i moves. Read-only at run time; it belongs to the mesh template.
class XAvatarBoneData final : public Asset {
 public:
  /// The bone that becomes the renderer's root bone; empty leaves the root bone alone.
  std::string m_RootBoneName;
  /// An empty entry names no bone: its index stays in the list, unbound.
  std::vector<std::string> m_BoneNames;

  const std::string& rootBoneName() const { return m_RootBoneName; }
  const std::vector<std::string>& boneNames() const { return m_BoneNames; }
};

/// On the root of a mesh template: where its bone names are.
class XAvatarSkinned final : public Component {
 public:
  Ref<XAvatarBoneData> m_XAvatarBoneData;

  Ref<XAvatarBoneData> xAvatarBoneData() const { return m_XAvatarBoneData; }
};

}  // namespace waystone
