/*
 * Moves, turns and scales an entity's transform over time. Position tweens and curve motions both
 * feed their positions through Motion_OnTweenSet, which can put them on the floor, and starting
 * either one first stops the motion before it through StopAllMotion. Orbiting works through a
 * helper transform instead, which Motion_RotateAround sets up and Motion_Orbit turns by frame
 * time. A turn is stored as a target that a tween or the per-frame Move_Step carries out.
 * Callbacks hold the entity weakly, and the release methods drop what the motions left behind.
 */
#include "engine/objects/destruction.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "scene/motion/curve_motion.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_services.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

// --- Motions ---

Handle<CurveMotion> GMEntity::curveMotion() {
  // Made on first use; without a scene object the result is null.
  if (m_CurveMotion || !m_sceneObject) return m_CurveMotion;
  m_CurveMotion = &m_sceneObject->GetOrAddComponent<CurveMotion>();
  const std::weak_ptr<GMEntity> self = weak_from_this();
  // Curve positions take the same path as tweened ones, so the ground rule in Motion_OnTweenSet
  // holds for both.
  m_CurveMotion->onPositionSet = {m_CurveMotion.Get(), [self](Vector3 position) {
                                    if (const auto entity = self.lock()) entity->Motion_OnTweenSet(position);
                                  }};
  return m_CurveMotion;
}

// The target is in local space, since the tween starts from Motion_OnTweenGet, which reads
// localPosition.
void GMEntity::Motion_TweenPosition(float x, float y, float z, float duration, bool isGround, int ease,
                                    float delay, Callback<void()> action, float scale) {
  if (!m_transform) return;
  Motion_isGround = isGround;
  // Must come before the new tween is stored: afterwards it would kill the new one, and without it
  // two tweens would write the same position.
  StopAllMotion();
  isMotioning = true;
  tmpVector3 = {x, y, z};
  Transform& root = *m_transform;
  // Bound to the root, so that the tween ends with it; the entity itself may go first.
  const std::weak_ptr<GMEntity> self = weak_from_this();
  // The getter has to return something even when the entity is gone, hence the zero vector.
  const Callback<Vector3()> get{
      &root, [self] { return self.lock() ? self.lock()->Motion_OnTweenGet() : Vector3(); }};
  const Callback<void(Vector3)> set{&root, [self](Vector3 position) {
                                      if (const auto entity = self.lock())
                                        entity->Motion_OnTweenSet(position);
                                    }};
  tweener = Tweens::To<Vector3>(get, set, {x, y, z}, duration)
                ->SetTarget(m_transform)
                ->SetEase(static_cast<Ease>(ease))
                ->OnComplete({&root, [self, action] {
                                // The action needs only the root to be alive; the entity's own
                                // bookkeeping is skipped if it has gone.
                                action();
                                if (const auto entity = self.lock()) entity->Motion_OnComplete();
                              }});
  // A scale of exactly 1 starts no scale tween, so the current scale stays.
  if (scale != 1) {
    TransformTweens::Scale(root, Vector3::one * scale, duration)->SetEase(static_cast<Ease>(ease));
  }
  if (delay > 0) tweener->SetDelay(delay);
}

// The jump writes the transform directly and not through Motion_OnTweenSet, so it doesn't follow
// the ground.
void GMEntity::Motion_TweenJump(float x, float y, float z, float jumpPower, int numJumps, float duration,
                                bool snapping, Callback<void()> action) {
  if (!m_transform) return;
  isMotioning = true;
  tmpVector3 = {x, y, z};
  const std::weak_ptr<GMEntity> self = weak_from_this();
  TransformTweens::LocalJump(*m_transform, {x, y, z}, jumpPower, numJumps, duration, snapping)
      ->OnComplete({m_transform.Get(), [self, action] {
                      action();
                      if (const auto entity = self.lock()) entity->Motion_OnComplete();
                    }});
}

void GMEntity::Motion_CurvePosition(float x, float y, float z, float duration, int curveId, bool isGround,
                                    bool useCurveScale, int curveType, float mirror) {
  if (!m_transform) return;
  Motion_isGround = isGround;
  StopAllMotion();
  isMotioning = true;
  const Handle<CurveMotion> motion = curveMotion();
  tmpVector3 = {x, y, z};
  motion->m_TargetPos = tmpVector3;
  motion->m_TotalTime = duration;
  motion->useCurveScale = useCurveScale;
  motion->m_CurveType = static_cast<CurveMotion::CurveType>(curveType);
  motion->mirror = {mirror, mirror, mirror};
  motion->SetSportData(curveId);
  motion->Play();
  // Motion_Release disables the component but leaves it on the object, so the one found here may
  // still be switched off.
  motion->set_enabled(true);
}

void GMEntity::Motion_RotateAround(Vector3 sunPosition, Vector3 axis, float speed) {
  if (!m_transform) return;
  m_sunPosition = sunPosition;
  // The helper starts at the entity's position only when it is created; a second call before
  // Motion_Release carries on from where the helper is.
  if (!rotateTrans) {
    rotateTrans = &SceneObject::Create("RotateAround").transform();
    rotateTrans->set_position(m_transform->position());
  }
  m_axis = axis;
  m_speed = speed;
  // NaN equals nothing, so the next Motion_Orbit rebuilds its turn even if the angle is unchanged
  // but the axis is new.
  m_turnAngle = std::numeric_limits<float>::quiet_NaN();
  m_isRotateAround = true;
}

// Leaves isMotioning alone and keeps the curve component for the next motion; Motion_Release is
// the one that lets go of both.
void GMEntity::StopAllMotion() {
  if (m_CurveMotion) m_CurveMotion->Resert();
  if (tweener) tweener->Kill();
  tweener = nullptr;
}

Vector3 GMEntity::Motion_OnTweenGet() const { return m_transform ? m_transform->localPosition() : Vector3(); }

void GMEntity::Motion_OnTweenSet(Vector3 pos) {
  if (!m_transform) return;
  if (Motion_isGround) {
    Vector3 normal;
    // The floor's height is written into pos.y, so a grounded motion keeps only its x and z: a
    // step to (3, 9, 4) over a floor at 1.5 lands at (3, 1.5, 4). Until a ground is installed no
    // floor is found, and a grounded motion stops at its first step.
    if (!GMEntityGround::current().GetFloorHeightEx(pos.x, m_transform->localPosition().y, pos.z, pos.y,
                                                    normal)) {
      // Off the floor the motion ends where it is, without its completion.
      StopAllMotion();
      return;
    }
    m_Move_GroundNormal = normal;
  }
  m_transform->set_localPosition(pos);
}

void GMEntity::Motion_OnComplete() {
  isMotioning = false;
  // A newer motion may have replaced the one completing; this forgets that one too.
  tweener = nullptr;
}

void GMEntity::Motion_Orbit(Transform& pivot, float deltaTime, Transform* root) {
  // The frame's turn is mostly last frame's: the same speed and frame time, about the same axis,
  // which only a new rotation changes, and that makes the turn anew.
  const float angle = m_speed * deltaTime;
  // At speed 90 and a frame of 0.02 the angle is 1.8, and the stored turn serves for as long as
  // both stay the same.
  if (angle != m_turnAngle) {
    m_turn = Quaternion::AngleAxis(angle, m_axis);
    m_turnAngle = angle;
  }
  const Vector3 position = pivot.TurnAround(m_sunPosition, m_turn);
  // root may be null; the pivot's new position is then not passed on.
  if (m_isRotateAround && root) root->set_position(position);
}

void GMEntity::Motion_Release() {
  isMotioning = false;
  m_isRotateAround = false;
  if (tweener) tweener->Kill();
  tweener = nullptr;
  if (m_CurveMotion) {
    m_CurveMotion->Resert();
    // The component stays on the object after the handle is dropped, so it is disabled to keep it
    // from running on.
    m_CurveMotion->set_enabled(false);
    m_CurveMotion = {};
  }
  if (rotateTrans) Destroy(&rotateTrans->sceneObject());
  rotateTrans = {};
}

// --- Turning and scaling ---

void GMEntity::Tween_FaceToTarget(Vector3 tpos, float time, bool isAxisY) {
  if (!m_transform) return;
  // Ends any pending stepped turn first, even if the call then returns for want of a direction.
  Move_StopRotaction();
  Vector3 from = m_transform->localPosition();
  // Dropping both heights leaves a pure yaw: from the origin to (3, 5, 4) the direction becomes
  // (0.6, 0, 0.8).
  if (isAxisY) tpos.y = from.y = 0;
  const Vector3 direction = (tpos - from).normalized();
  // A target at the entity's own position gives no direction to look along.
  if (direction == Vector3::zero) return;
  const Quaternion rotation = Quaternion::LookRotation(direction);
  m_Move_TargetDiraction = direction;
  m_Move_TargetQuaternion = rotation;
  if (time <= 0) {
    Move_UpdateRotation(1);
  } else {
    TransformTweens::LocalRotate(*m_transform, rotation.eulerAngles(), time, RotateMode::Fast);
  }
}

void GMEntity::Tween_FaceToTarget(Handle<Transform> ts, float time, bool isAxisY) {
  if (ts) Tween_FaceToTarget(ts->localPosition(), time, isAxisY);
}

void GMEntity::Tween_FaceToTargetPoint(float x, float y, float z, float time, bool isAxisY) {
  Tween_FaceToTarget(Vector3{x, y, z}, time, isAxisY);
}

// An unknown id, or an entity without a transform, leaves the facing as it was.
void GMEntity::Tween_FaceToEntity(int entityId, float time, bool isAxisY) {
  const auto other = GMEntityRegistry::GetEntity(entityId);
  if (other && other->transform()) Tween_FaceToTarget(other->transform()->localPosition(), time, isAxisY);
}

void GMEntity::Tween_SetAngle(float anglex, float angley, float anglez, float time) {
  m_Move_TargetDiraction = {anglex, angley, anglez};
  m_Move_TargetQuaternion = Quaternion::Euler(anglex, angley, anglez);
  // With a positive time no tween starts here; the stored target is left for the per-frame step to
  // turn towards.
  if (time <= 0) {
    Move_UpdateRotation(1);
  } else {
    m_defRotactionSpeed = time;
  }
}

void GMEntity::Tween_SetScale(float x, float y, float z, float time, int ease, Callback<void()> action) {
  if (!m_transform) return;
  // Two scale tweens would both write the same scale, so the earlier one goes first.
  if (scaleTween) scaleTween->Kill();
  scaleTween = TransformTweens::Scale(*m_transform, {x, y, z}, time)->SetEase(static_cast<Ease>(ease));
  if (action) scaleTween->OnComplete({m_transform.Get(), [action] { action(); }});
}

void GMEntity::Tween_Release() {
  // Reaches tweens by their target, which is why Motion_TweenPosition names the transform as its
  // target.
  if (m_transform) Tweens::Kill(m_transform);
}

// --- What the motions need of movement ---

void GMEntity::Move_UpdateRotation(float deltaTime) {
  // A zero direction means that no turn is pending.
  if (!m_transform || m_Move_TargetDiraction == Vector3::zero) return;
  const float target = m_Move_TargetQuaternion.eulerAngles().y;
  const float current = m_transform->localEulerAngles().y;
  if (m_Move) m_Move->Move_RotationGroundNormal();
  // Only yaw decides when the turn is done. Each Lerp covers a share of what remains, a tenth at
  // speed 5 and a frame of 0.02, so the last half degree is snapped and the pending mark cleared.
  if (std::abs(target - current) < 0.5f) {
    m_Move_TargetDiraction = Vector3::zero;
    m_transform->set_localRotation(m_Move_TargetQuaternion);
  } else {
    m_transform->set_localRotation(
        Lerp(m_transform->rotation(), m_Move_TargetQuaternion, m_defRotactionSpeed * deltaTime));
  }
}

void GMEntity::Move_StopRotaction() {
  m_Move_TargetDiraction = Vector3::zero;
  const float yaw = m_transform ? m_transform->localEulerAngles().y : 0;
  // The zero direction keeps this target from being applied; it is just the value the next turn
  // starts from.
  m_Move_TargetQuaternion = useAxisYMove ? Quaternion::Euler(0, yaw, 0) : Quaternion::identity;
}

void GMEntity::Move_Step(float deltaTime) {
  // Once there is a motor it does the whole step, turning included.
  if (m_Move) return m_Move->Move_Update(deltaTime);
  if (m_Move_MoveMode == MoveMode::NONE && m_Move_TargetDiraction != Vector3::zero)
    Move_UpdateRotation(deltaTime);
}

Handle<CharacterController> GMEntity::moveCharacterController() {
  if (m_Move_CharacterController || !m_sceneObject) return m_Move_CharacterController;
  m_Move_CharacterController = &m_sceneObject->GetOrAddComponent<CharacterController>();
  const Vector3 center = m_Move_CharacterController->center();
  // Sets a centre height for use before a body part loads; Skin_InitCollider replaces it with the
  // model's own.
  m_Move_CharacterController->set_center({center.x, 1.2f, center.z});
  WriteRecord();
  return m_Move_CharacterController;
}

void GMEntity::Move_Release() {
  // The motor is released while the controller still exists, as that is destroyed further down.
  if (m_Move) m_Move->Move_Release();
  m_Move_Moveing = false;
  m_Move_MoveMode = MoveMode::NONE;
  m_Move_TargetDiraction = Vector3::zero;
  m_Move_GroundNormal = Vector3::zero;
  if (m_Move_CharacterController) Destroy(m_Move_CharacterController);
  m_Move_CharacterController = {};
}

void GMEntity::Joystick_Release() {
  joystickEnabled = false;
  onJoystickEvent = nullptr;
}

}  // namespace waystone
