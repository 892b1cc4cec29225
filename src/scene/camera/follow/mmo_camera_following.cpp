/*
 * Moves the rig after the target and works out the yaw that swings it behind a running one.
 * FollowTarget writes the position directly, while FollowTail changes only the wanted angles,
 * which Turn then applies. Tail-follow keeps its state between frames: a delay, a possible lock,
 * and then a swing toward a heading that is fixed when it begins.
 */
#include "core/logging/xlogger.h"
#include "scene/camera/follow/mmo_camera.h"
#include "scene/camera/follow/water_specular.h"

namespace waystone {
namespace {

/// A target that is this far away has been teleported.
constexpr float c_SnapDistance = 50;
constexpr float c_MinTailSpeed = 0.01f;
constexpr float c_AlignedAngle = 3;

}  // namespace

void MMOCamera::SetTweenFollow(float time, const AnimationCurve* curve) {
  if (!m_Target) return XLogger::ERROR("MMOCamera::SetTweenFollow there is no target");
  offsetZ = m_Target->forward() * m_AutoOptimizeAttackTargetZ;
  m_TweenStartPos = m_LocalPosition ? transform().localPosition() : transform().position() + offsetZ;
  m_TweenFollowParameter.duration = time;
  if (curve) m_TweenFollowCurve = *curve;
}

void MMOCamera::FollowTarget(float deltaTime) {
  auto& [duration, elapsed] = m_TweenFollowParameter;
  // With no blend running this stays 1, and the start position drops out of the result.
  float blend = 1;
  if (duration > 0) {
    elapsed = std::min(elapsed + deltaTime, duration);
    blend = m_TweenFollowCurve.Evaluate(elapsed / duration);
  }
  if (elapsed >= duration) duration = elapsed = 0;

  Transform& rig = transform();
  const auto stepToward = [&](Vector3 from, Vector3 to, Vector3 toInWorld) {
    // The gap is measured in world space even when local positions are followed. Short of a snap,
    // a smoothing of 5 at 0.02 seconds a frame covers a tenth of the gap.
    const bool snaps = m_FollowSmooth == 0 || Distance(rig.position(), toInWorld) >= c_SnapDistance;
    return LerpUnclamped(m_TweenStartPos, snaps ? to : Lerp(from, to, m_FollowSmooth * deltaTime), blend);
  };
  if (m_LocalPosition) {
    rig.set_localPosition(stepToward(rig.localPosition(), m_Target->localPosition(), m_Target->position()));
  } else {
    offsetZ = m_Target->forward() * m_AutoOptimizeAttackTargetZ;
    const Vector3 followed = m_Target->position() + offsetZ;
    rig.set_position(stepToward(rig.position(), followed, followed));
  }
}

bool MMOCamera::FollowTail(float deltaTime) {
  if (!m_TailFollow || m_TailFollowRotateSpeed < c_MinTailSpeed) {
    ClearTailState();
    return false;
  }
  delayTimer += deltaTime;
  if (delayTimer < m_DelayTime) return false;
  if (isLockCamera != 0 && lockTimer < isLockCamera) {
    m_RotateAngles = m_LockRotateAngles;
    lockTimer += deltaTime;
    return false;
  }
  isLockCamera = lockTimer = 0;

  forwardTarget = m_Target->forward();
  const float angle = Angle(transform().forward(), forwardTarget);
  // Frozen once a swing runs or the angle has passed the limit. With the defaults, 70 leads to a
  // swing that ends below 20, since 70 is under 90; 120 leads to one that ends below 1.
  if (!isResetingTailing && tempAnglesOffset <= m_TailFollowAnglesOffest) tempAnglesOffset = angle;

  bool turned = false;
  if (tempAnglesOffset > m_TailFollowAnglesOffest || !m_isZeroRotate) {
    const bool beganNear = tempAnglesOffset < m_TailFollowAnglesOffestTwo;
    if (angle < (beganNear ? m_TailFollowAnglesBack : m_TailFollowAnglesBackTwo)) {
      ClearTailState();
      m_isZeroRotate = true;
    } else {
      turned = SwingBehindTarget(deltaTime);
    }
    // From 3 to 60 degrees the flag keeps its value, so an aligned camera waits for more than 60
    // while an unaligned one goes on swinging.
    if (angle < c_AlignedAngle || angle > m_TailFollowAnglesOffest) m_isZeroRotate = angle < c_AlignedAngle;
  }
  // Exact equality works because YawTowardTail stops on the goal through min and max.
  if (isResetingTailing && m_RotateAngles.y == targetAngel) ClearTailState();
  return turned;
}

bool MMOCamera::SwingBehindTarget(float deltaTime) {
  const bool isRunning = Distance(transform().position(), lastTailPos) >= m_TailFollowEnabledDistance;
  if (isRunning) {
    if (!std::exchange(isResetingTailing, true)) targetAngel = m_Target->eulerAngles().y;
    m_RotateAngles.y = YawTowardTail(m_TailFollowRotateSpeed * deltaTime);
    WaterSpecular::SetSpecularDot();
  }
  lastTailPos = transform().position();
  m_LockRotateAngles = m_RotateAngles;
  return isRunning;
}

// The short way round. Across north the yaw is taken a turn lower, and comes back at the next step.
float MMOCamera::YawTowardTail(float step) const {
  const float yaw = m_RotateAngles.y < 0 ? m_RotateAngles.y + 360 : m_RotateAngles.y;
  // From yaw 350 to heading 10 with a step of 1, the way down is 340, so the yaw becomes 350 - 360
  // + 1 = -9, and the next step reads it as 351.
  if (targetAngel < yaw) {
    const bool isDirect = yaw - targetAngel < 180;
    return isDirect ? std::max(yaw - step, targetAngel) : std::min(yaw - 360 + step, targetAngel);
  }
  const float minustargetAngel = targetAngel > 0 ? targetAngel - 360 : targetAngel;
  const bool isDirect = targetAngel - yaw <= yaw - minustargetAngel;
  return isDirect ? std::min(yaw + step, targetAngel) : std::max(yaw - step, minustargetAngel);
}

void MMOCamera::ClearTailState() {
  isResetingTailing = false;
  delayTimer = tempAnglesOffset = 0;
}

}  // namespace waystone
