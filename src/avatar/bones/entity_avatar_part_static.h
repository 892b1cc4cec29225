#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Pins an avatar part's model where it stands in the world, in place of following its parent
/// bone: `SetStatic(true)` waits a frame, takes the model's world pose and switches its parent
/// constraint off; from then on, after all per-frame updates, the pose is written back. Nothing is
/// written until the pose has been taken or set. Destroy it to let the part go. Main thread only.
class EntityAvatarPartStatic : public Component {
 public:
  void SetStatic(bool b);
  /// Takes the pose a frame later, then sets the constraint's active flag to `b`.
  Routine ActiveParentConstraintCo(bool b);
  void SetStaticPos(Vector3 pos);
  void SetStaticAngles(Vector3 angles);

  Vector3 staticPos;
  Vector3 staticAngles;

 private:
  void OnLateUpdate() override;

  // Nothing is written before the pose is taken or set: the zero pose would pin it at the origin.
  bool m_HasPos = false;
  bool m_HasAngles = false;
};

}  // namespace waystone
