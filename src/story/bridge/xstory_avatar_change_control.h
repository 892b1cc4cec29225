#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Marks the object whose avatar the talk director dresses; it has no behaviour of its own.
class XStoryAvatarChangeControl final : public Component {
 public:
  /// One part change request. An empty name means the part has no such piece.
  struct PartInfo {
    int ptype = 0;
    int attType = 0;
    std::string attBoneName;
    std::string assetName;
    std::string bodyAssetName;
    std::string faceAssetName;
    std::string hairAssetName;
    std::string boneEffectName;
    Handle<SceneObject> assetTemplate;
    Handle<SceneObject> bodyAssetTemplate;
    Handle<SceneObject> faceAssetTemplate;
    Handle<SceneObject> hairAssetTemplate;
    Handle<SceneObject> boneEffectAssetTemplate;
  };
};

}  // namespace waystone
