#pragma once

#include "engine/base/quaternion.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class GMEntity;

/// Keeps its scene object circling slowly round an entity's head, 2 units from the vertical axis
/// through the bone "xinxidian" and 2 units below it (below the mount's bone when the entity rides).
/// It turns 1.5 degrees a frame near its goal and 3.8 when it lags behind. Bound by the scripts.
class EntityFollow : public Component {
 public:
  /// Binds nothing for an id without an active entity or an entity without a body part.
  void SetFollowTarget(int entityId);
  /// Stops the movement.
  void Clear();

  Vector3 velocity;
  Vector3 pos;
  Quaternion normal_quat = Quaternion::AngleAxis(1, Vector3::up);
  Quaternion speed_quat = Quaternion::AngleAxis(2, Vector3::up);
  Quaternion quat = Quaternion::identity;
  Handle<Transform> target;
  Handle<Transform> targetBone;
  std::shared_ptr<GMEntity> m_Entity;

 private:
  void OnLateUpdate() override;
  void OnDestroy() override { Clear(); }
};

}  // namespace waystone
