#pragma once

#include <memory>

#include "engine/tween/ease.h"
#include "scene/entities.h"

namespace waystone {

/// The moves of the card screens' camera: to a pose, in toward an entity or a point, and back to the
/// pose that it had when the component was made. Each tweened move ends the one before, and forgets
/// `entityId` when it completes. Turns blend Euler angles one by one, also the long way round.
class CardCamera final : public Component {
 public:
  using Action = Callback<void()>;
  static constexpr int c_NoEntity = -1;

  std::shared_ptr<SceneEntity> GetGMEntity() const;
  /// Ends every tween of its transform, and forgets the entity.
  void Complete();

  // Without `isTween` these take effect at once and call nothing. Of a move and a turn, the first to
  // complete ends the other, so only one of `action` and `action2` is called.
  void CardCam_MoveTo(Vector3 pos, bool isTween, float during, Action action, Ease ease);
  /// In local space.
  void CardCam_MoveRotTo(Vector3 pos, Vector3 rot, bool isTween, float during, Action action, Action action2);
  void CardCamera_MoveWorldRotateAndPos(Vector3 pos, Vector3 rot, bool isTween, float during, Action action,
                                        Action action2, Ease ease);

  /// Position and rotation; the rotation does not wait for the delay.
  void CardCam_Reset(bool isTween, float during, float Delay, Ease ease);
  /// Only the local position.
  void CardCam_Reset2(bool isTween, float during, float Delay);
  /// Only the rotation.
  void CardCam_Reset3(bool isTween, float during, float Delay);

  // These two return by themselves after `stopDuring`.
  void CardCam_pullIn(int id, float preDuring, float stopDuring, float backDuring, float distance);
  void CardCam_pullIn(Vector3 pos, Vector3 rot, float preDuring, float stopDuring, float backDuring);
  // These two stay, `distance` short of their target.
  void CardCam_pullNearByEntityId(int id, Vector3 offset, float pullTime, float distance, bool isLookAtTarget,
                                  Ease ease);
  void CardCam_pullNearByPos(Vector3 pos, float pullTime, float distance, bool isLookAtTarget, Ease ease);

  int entityId = c_NoEntity;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override { Complete(); }

  Action CompleteAnd(Action action);
  Vector3 PullInPoint(Vector3 target, float distance) const;
  void PullNear(Vector3 point, float pullTime, bool isLookAtTarget, Ease ease);
  void EndTurningBack();
  void BlendTowardTarget();
  /// Sets the angles and advances the blend's clock. False once the blend is over.
  bool Blend(Vector3 from, Vector3 to, float share);
  float blendShare() const { return m_rotateTime == 0 ? 1 : m_recordRotateTime / m_rotateTime; }

  Vector3 m_originPos;
  Vector3 m_originLocalPos;
  Vector3 m_originLocalEulerAngles;

  /// Turning toward `m_targetPos`, unless that is zero.
  bool m_isLookAtTarget = false;
  Vector3 m_targetPos;
  /// `m_targetPos` follows the entity, at `m_offset` from it.
  bool m_isMoveByEntityId = false;
  Vector3 m_offset;
  /// Turning back, from `m_startLocalEulerAngles`.
  bool m_isRotating = false;
  Vector3 m_startLocalEulerAngles;
  // The length of the blend, and how much of it has passed.
  float m_rotateTime = 0;
  float m_recordRotateTime = 0;
};

}  // namespace waystone
