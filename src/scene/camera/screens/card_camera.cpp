/*
 * Moves its object toward a point or an entity and back to the pose it had on waking. Tweens carry
 * the position; turning is done by tweens in some calls and by Blend, from OnUpdate, in others.
 * The pulls that look at their target and CardCam_Reset share one blend clock,
 * `m_recordRotateTime`, which each of them restarts. `entityId` names the entity in play until
 * Complete clears it.
 */
#include "scene/camera/screens/card_camera.h"

#include "engine/objects/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {

void CardCamera::OnWake() {
  // The resets return to this pose, and PullInPoint measures from it. World and local position are
  // both kept, because CardCam_Reset uses the one and CardCam_Reset2 the other.
  m_originPos = transform().position();
  m_originLocalPos = transform().localPosition();
  m_originLocalEulerAngles = transform().localEulerAngles();
}

std::shared_ptr<SceneEntity> CardCamera::GetGMEntity() const {
  return entityId == c_NoEntity ? nullptr : Entities::Instance().GetEntity(entityId);
}

void CardCamera::Complete() {
  Tweens::Kill(transform());
  entityId = c_NoEntity;
}

CardCamera::Action CardCamera::CompleteAnd(Action action) {
  return {this, [this, action = std::move(action)] {
            // Complete goes first: the action may start new tweens, which a later Kill would end.
            Complete();
            action();
          }};
}

void CardCamera::CardCam_MoveTo(Vector3 pos, bool isTween, float during, Action action, Ease ease) {
  if (!isTween) return transform().set_position(pos);
  Tweens::Kill(transform());
  TransformTweens::Move(transform(), pos, during)->SetEase(ease)->OnComplete(CompleteAnd(std::move(action)));
}

void CardCamera::CardCam_MoveRotTo(Vector3 pos, Vector3 rot, bool isTween, float during, Action action,
                                   Action action2) {
  if (!isTween) {
    transform().set_localPosition(pos);
    return transform().set_localEulerAngles(rot);
  }
  // One Kill serves both tweens; another between them would end the first.
  Tweens::Kill(transform());
  TransformTweens::LocalMove(transform(), pos, during)->OnComplete(CompleteAnd(std::move(action)));
  TransformTweens::LocalRotate(transform(), rot, during)->OnComplete(CompleteAnd(std::move(action2)));
}

void CardCamera::CardCamera_MoveWorldRotateAndPos(Vector3 pos, Vector3 rot, bool isTween, float during,
                                                  Action action, Action action2, Ease ease) {
  CardCam_MoveTo(pos, isTween, during, std::move(action), ease);
  if (!isTween) return transform().set_eulerAngles(rot);
  // Must follow CardCam_MoveTo, whose Kill would otherwise end this turn.
  TransformTweens::Rotate(transform(), rot, during)->OnComplete(CompleteAnd(std::move(action2)));
}

void CardCamera::CardCam_Reset(bool isTween, float during, float Delay, Ease ease) {
  m_recordRotateTime = 0;
  // Otherwise OnUpdate would go on turning toward the target, against the way back.
  m_isLookAtTarget = m_isMoveByEntityId = false;
  if (!isTween) {
    transform().set_position(m_originPos);
    return transform().set_localEulerAngles(m_originLocalEulerAngles);
  }
  Tweens::Kill(transform());
  TransformTweens::Move(transform(), m_originPos, during)
      ->SetEase(ease)
      ->SetDelay(Delay)
      ->OnComplete(CompleteAnd([this] { EndTurningBack(); }));
  // `Delay` holds back the move alone; the turn starts with the next OnUpdate.
  m_isRotating = true;
  m_rotateTime = during;
  m_startLocalEulerAngles = transform().localEulerAngles();
}

// The move can complete a frame before the blend would have reached its end.
void CardCamera::EndTurningBack() {
  if (std::exchange(m_isRotating, false)) transform().set_localEulerAngles(m_originLocalEulerAngles);
}

void CardCamera::CardCam_Reset2(bool isTween, float during, float Delay) {
  if (!isTween) return transform().set_localPosition(m_originLocalPos);
  Tweens::Kill(transform());
  TransformTweens::LocalMove(transform(), m_originLocalPos, during)->SetDelay(Delay);
}

void CardCamera::CardCam_Reset3(bool isTween, float during, float Delay) {
  if (!isTween) return transform().set_localEulerAngles(m_originLocalEulerAngles);
  Tweens::Kill(transform());
  TransformTweens::LocalRotate(transform(), m_originLocalEulerAngles, during)
      ->SetDelay(Delay)
      ->OnComplete(CompleteAnd(nullptr));
}

void CardCamera::CardCam_pullIn(int id, float preDuring, float stopDuring, float backDuring, float distance) {
  entityId = id;
  const std::shared_ptr<SceneEntity> entity = GetGMEntity();
  if (!entity) return;
  // The stay is the delay of the way back: with 0.5, 2 and 1 the camera arrives after 0.5 seconds,
  // waits 2 and moves back in 1.
  const auto goBack = [=, this] { CardCam_Reset(true, backDuring, stopDuring, Ease::Linear); };
  CardCam_MoveTo(PullInPoint(entity->GetPosition(), distance), true, preDuring, goBack, Ease::Linear);
}

void CardCamera::CardCam_pullIn(Vector3 pos, Vector3 rot, float preDuring, float stopDuring,
                                float backDuring) {
  const auto moveBack = [=, this] { CardCam_Reset2(true, backDuring, stopDuring); };
  const auto turnBack = [=, this] { CardCam_Reset3(true, backDuring, stopDuring); };
  CardCam_MoveRotTo(pos, rot, true, preDuring, moveBack, turnBack);
}

void CardCamera::CardCam_pullNearByEntityId(int id, Vector3 offset, float pullTime, float distance,
                                            bool isLookAtTarget, Ease ease) {
  entityId = id;
  const std::shared_ptr<SceneEntity> entity = GetGMEntity();
  if (!entity) return;
  m_offset = offset;
  // This is the point to look at, while the camera itself stops `distance` short of it.
  m_targetPos = entity->GetPosition() + offset;
  m_isMoveByEntityId = true;
  PullNear(PullInPoint(m_targetPos, distance), pullTime, isLookAtTarget, ease);
}

void CardCamera::CardCam_pullNearByPos(Vector3 pos, float pullTime, float distance, bool isLookAtTarget,
                                       Ease ease) {
  entityId = c_NoEntity;
  m_isMoveByEntityId = false;
  m_targetPos = PullInPoint(pos, distance);
  PullNear(m_targetPos, pullTime, isLookAtTarget, ease);
}

void CardCamera::PullNear(Vector3 point, float pullTime, bool isLookAtTarget, Ease ease) {
  m_recordRotateTime = 0;
  m_rotateTime = pullTime;
  CardCam_MoveTo(point, true, pullTime, nullptr, ease);
  m_isLookAtTarget = isLookAtTarget;
}

Vector3 CardCamera::PullInPoint(Vector3 target, float distance) const {
  // Measured from the waking position, not the present one, so repeated pulls at one target stay
  // on the same line. From an origin at 0 to a target at 10, a distance of 3 gives 7; one of 12
  // gives -2, behind the origin.
  return target - (target - m_originPos).normalized() * distance;
}

void CardCamera::OnUpdate() {
  if (m_isLookAtTarget) BlendTowardTarget();
  if (m_isRotating) {
    // Its first frame shows the end of the turn.
    m_isRotating =
        Blend(m_startLocalEulerAngles, m_originLocalEulerAngles, m_recordRotateTime == 0 ? 1 : blendShare());
  }
}

void CardCamera::BlendTowardTarget() {
  // With no entity the last point stays in use, as after Complete has cleared `entityId`.
  if (const auto entity = m_isMoveByEntityId ? GetGMEntity() : nullptr)
    m_targetPos = entity->GetPosition() + m_offset;
  // A point at the world's origin counts as no point.
  if (Approximately(m_targetPos, Vector3::zero)) return;
  // LookAt serves to find the goal's local angles; Blend then overwrites the rotation in the same
  // call.
  transform().LookAt(m_targetPos);
  m_isLookAtTarget = Blend(m_originLocalEulerAngles, transform().localEulerAngles(), blendShare());
}

bool CardCamera::Blend(Vector3 from, Vector3 to, float share) {
  m_recordRotateTime += Time::deltaTime();
  const bool goesOn = m_recordRotateTime <= m_rotateTime;
  if (!goesOn) m_recordRotateTime = 0;
  // The last step sets the goal itself, so the turn ends exactly there whatever share the caller
  // worked out.
  transform().set_localEulerAngles(goesOn ? Lerp(from, to, share) : to);
  return goesOn;
}

}  // namespace waystone
