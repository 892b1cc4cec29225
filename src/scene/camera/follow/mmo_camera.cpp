/*
 * Builds the camera rig, turns input into a wanted pitch, yaw and distance, and runs the steps of
 * each frame. Most input only writes that wanted state; UpdateFunc then follows the target, picks
 * the distance, turns the rig and moves the camera out to that distance. The steps use one
 * another's results, so their order matters. SetUp must have found the pivot and the camera before
 * a frame can run, which CheckRig tests.
 */
#include "scene/camera/follow/mmo_camera.h"

#include "core/logging/xlogger.h"
#include "engine/objects/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "scene/entities.h"

namespace waystone {
namespace {

constexpr float c_PivotHeight = 1.45f;
constexpr float c_PlayerHidingDistance = 1;
constexpr float c_SpecialTrackSeconds = 0.1f;

/// Keeps the sign.
float WithinOneTurn(float degrees) { return std::fmod(degrees, 360.0f); }

/// On the way up it never stays below 0.
float Approach(float value, float goal, float step) {
  // Both directions land on the goal: from 59.9 toward 60 a step of 0.3 gives 60, not 60.2.
  if (goal > value) return Clamp(value + step, 0, goal);
  return goal < value ? std::max(value - step, goal) : value;
}

Routine Pause(float seconds) { co_await Seconds(seconds); }

}  // namespace

MMOCamera& MMOCamera::CreateCamera() {
  SceneObject& rig = SceneObject::Create("MMOCamera");
  Transform& pivot = SceneObject::Create("Pivot", rig.transform()).transform();
  pivot.set_localPosition({0, c_PivotHeight, 0});
  SceneObject& eye = SceneObject::Create("Camera", pivot);
  eye.tag = "MainCamera";
  eye.AddComponent<Camera>();
  // This goes on last, because waking runs SetUp, which looks the children up by the names given
  // above.
  return rig.AddComponent<MMOCamera>();
}

void MMOCamera::SetUp() {
  m_Pivot = transform().Find("Pivot");
  m_CamTransform = transform().Find("Pivot/Camera");
  m_camera = m_CamTransform ? m_CamTransform->GetComponentInChildren<Camera>() : nullptr;
  m_OriginalDist = m_CurrentDist = m_TargetDist = m_RotateAngles.z;
  m_HasReportedRig = false;
  CheckRig();
}

bool MMOCamera::CheckRig() {
  if (m_Pivot && m_CamTransform && m_camera) return true;
  if (!std::exchange(m_HasReportedRig, true)) {
    XLogger::ERROR_Format("MMOCamera: \"{0}\" has no camera at \"Pivot/Camera\"", name());
  }
  return false;
}

void MMOCamera::set_Target(Handle<Transform> target) {
  m_Target = target;
  if (!target) return;
  isLockCamera = 0;
  // The wanted yaw stays as it was, so the next turns start from this pose and still head for
  // `m_RotateAngles.y`.
  transform().set_localRotation(target->localRotation());
}

void MMOCamera::set_IsUniformVelocity(bool isUniform) {
  // TurnSteadily takes the present rotation as its start when none is stored, so clearing these
  // begins a new turn from here.
  lastUniformVelocityQuaternion = lastUniformVelocityXQuaternion = std::nullopt;
  progress = xProgress = 0;
  m_isUniformVelocity = isUniform;
}

void MMOCamera::SimpleControll(float x, float y, float z) {
  if (y != 0 && Accepts(Control::Vertical)) AddPitch(y);
  if (x != 0 && Accepts(Control::Horizontal)) AddYaw(x);
  if (z != 0 && Accepts(Control::Zoom)) AddDistance(z);
  turnSmoothing = true;
}

void MMOCamera::AddPitch(float degrees) {
  if (m_IsAutoOptimizeAttackViewing && CheckRig()) m_RotateAngles.x = m_Pivot->eulerAngles().x;
  SetWantedPitch(m_RotateAngles.x + degrees);
}

void MMOCamera::SetWantedPitch(float pitch) {
  // Wrapping comes before the limits: with the defaults 370 becomes 10, where clamping first would
  // give 73.
  m_RotateAngles.x = Clamp(WithinOneTurn(pitch), m_ZoomRotateXMin, m_ZoomRotateXMax);
}

void MMOCamera::AddYaw(float degrees) {
  const float yaw = WithinOneTurn(m_RotateAngles.y + degrees);
  if (!m_TailFollow) {
    m_RotateAngles.y = Clamp(yaw, m_ZoomRotateYMin, m_ZoomRotateYMax);
  } else if (m_Target) {
    // The angle has no sign and lies in 0 to 180, so the default limits let it through. With a
    // maximum of 60, input is dropped, not clamped, while the rig stands 60 degrees or more off
    // the target's heading.
    const float angle = Angle(transform().forward(), m_Target->forward());
    if (angle > m_ZoomRotateYMin && angle < m_ZoomRotateYMax) m_RotateAngles.y = yaw;
  }
}

void MMOCamera::AddDistance(float distance) {
  // Starts from the shorter distance. If the angle zoom has cut a chosen 8 to 5, an input of -1
  // gives 4; if additions have raised it to 10, the same input gives 7, so they are not counted
  // twice.
  m_RotateAngles.z = m_OriginalDist =
      Clamp(std::min(m_OriginalDist, m_TargetDist) + distance, m_ZoomRangeMin, m_ZoomRangeMax);
}

void MMOCamera::SetControllValues(float yaw, float pitch, float distance) {
  SetWantedPitch(pitch);
  m_RotateAngles.y = WithinOneTurn(yaw);
  m_TargetDist = m_OriginalDist = m_RotateAngles.z = Clamp(distance, m_ZoomRangeMin, m_ZoomRangeMax);
}

// The smoothed distance is left as it is, so the next frames ease from there again.
void MMOCamera::SetControllValuesImmediately(float pitch, float yaw, float distance) {
  SetControllValues(yaw, pitch, distance);
  if (!CheckRig()) return;
  m_CamTransform->set_localPosition({0, 0, -m_RotateAngles.z});
  transform().set_localEulerAngles({0, m_RotateAngles.y, 0});
  m_Pivot->set_localEulerAngles({m_RotateAngles.x, 0, 0});
}

void MMOCamera::SetPivot(float x, float y, float z, bool isTween, float during) {
  if (!CheckRig()) return;
  if (!isTween) return m_Pivot->set_localPosition({x, y, z});
  Tweens::Kill(*m_Pivot);
  TransformTweens::LocalMove(*m_Pivot, {x, y, z}, during);
}

void MMOCamera::SetFollowSmooth(float targetSmooth, float smoothSpeed, bool isLerp) {
  m_TargetFollowSmooth = targetSmooth;
  m_FollowSmoothAdjuestSpeed = smoothSpeed;
  m_FollowSmoothAdjust = isLerp;
}

void MMOCamera::ControllFieldOfView(float fieldOfView, float speed, bool isLerp) {
  m_FieldOfViewToAdjuest = fieldOfView;
  m_AdjuestSpeed = speed;
  m_FieldOfViewAdjuest = isLerp;
}

void MMOCamera::StartCurveMove(int curveId, float moveTime) {
  m_SimulateCurveId = curveId;
  m_SimulateCurveTime = moveTime;
  m_SimulateCurveMotion = true;
  m_DefaultCurvePos = transform().localPosition();
}

void MMOCamera::SetCameraSpecialTrack() { StartRoutine(Pause(c_SpecialTrackSeconds)); }

void MMOCamera::OnLateUpdate() {
  if (internalCallUpdate) UpdateFunc(Time::deltaTime(), Time::time());
}

void MMOCamera::UpdateFunc(float deltaTime, float /*time*/) {
  if (!m_Target || !CheckRig()) return;
  // A curve move suspends only the following; distance, turning and field of view go on. Following
  // comes first, because SwingBehindTarget judges from the rig's new position whether the target
  // runs.
  if (!m_SimulateCurveMotion) FollowTarget(deltaTime);
  ChooseDistance();
  Turn(deltaTime);
  MoveToDistance(deltaTime);
  if (m_FieldOfViewAdjuest) {
    m_camera->fieldOfView =
        Approach(m_camera->fieldOfView, m_FieldOfViewToAdjuest, m_AdjuestSpeed * deltaTime);
  }
  m_FollowSmooth = m_FollowSmoothAdjust ? Approach(m_FollowSmooth, m_TargetFollowSmooth,
                                                   m_FollowSmoothAdjuestSpeed * deltaTime)
                                        : m_TargetFollowSmooth;
  UpdatePlayerFade();
}

void MMOCamera::UpdatePlayerFade() {
  const std::shared_ptr<SceneEntity> player = Entities::Instance().localEntity();
  // At exactly this distance the player stays as it is. MoveToDistance clamps to `m_ZoomRangeMin`,
  // so hiding needs that limit to be below 1.
  if (!player || !player->skinInitialized() || m_CurrentDist == c_PlayerHidingDistance) return;
  const bool hides = m_CurrentDist < c_PlayerHidingDistance;
  if (std::exchange(m_PlayerHideState, hides) != hides) {
    player->Skin_SetAvatarPartVisible(SceneEntity::c_AllParts, !hides, true);
  }
}

}  // namespace waystone
