#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// The small dark meshes that are laid under characters, and the cache of those not in use.
class BlobShadows {
 public:
  /// The blobs live below `home`.
  static void Initialize(Transform& home);

  /// Empty, for the rest of the run, when the template is missing.
  static Handle<Transform> Take(float scale);
  /// Empties the handle.
  static void PutBack(Handle<Transform>& blob);
  /// Just above `feet`, tilted to the slope of the ground there.
  static void LayOnGround(Transform& blob, Vector3 feet);

 private:
  static Handle<Transform> Create();

  static inline Handle<SceneObject> s_oshadowSceneObject;
  static inline bool s_notLoadObject = false;
  static inline Handle<Transform> s_SimpleShaodw_Active;
  static inline Handle<Transform> s_SimpleShaodw_Cache;
};

}  // namespace waystone
