/*
 * Brings the rig to the wanted yaw and the pivot to the wanted pitch. Turn first lets FollowTail
 * and then LookAtAttackTarget change the wanted yaw, so the attack target wins. It then either
 * eases both parts plainly or goes through TurnSmoothly, which can also frame the attack target or
 * keep a steady rate. The target is read without a check, so UpdateFunc must have found one.
 */
#include "scene/camera/follow/mmo_camera.h"

namespace waystone {
namespace {

constexpr float c_ArrivalAngle = 0.1f;
constexpr float c_FacingAngle = 5;
/// A framing pitch that is this near the wanted one does not count as framing.
constexpr float c_FramingTolerance = 1;

Quaternion Pitched(float degrees) { return Quaternion::Euler(degrees, 0, 0); }
Quaternion Yawed(float degrees) { return Quaternion::Euler(0, degrees, 0); }

/// In [0, 360).
float PitchOf(Vector3 direction) { return Quaternion::LookRotation(direction.normalized()).eulerAngles().x; }

/// The rotation's angle, times the upward part of its axis.
float TurnAboutUp(const Quaternion& rotation) {
  // Rounding can put w just above 1, where acos has no result, hence the clamp.
  const float angle = 2 * std::acos(Clamp(rotation.w, -1, 1)) * c_RadiansToDegrees;
  return angle * Vector3(rotation.x, rotation.y, rotation.z).normalized().y;
}

void Ease(Transform& part, const Quaternion& goal, float share) {
  part.set_localRotation(Lerp(part.localRotation(), goal, share));
}

void TurnSteadily(Transform& part, const Quaternion& goal, float step, std::optional<Quaternion>& start,
                  float& progress) {
  if (!start) start = part.localRotation();
  // Blending from a fixed start by a growing share keeps the rate steady: at a smoothing of 5 the
  // share reaches 1 after 0.2 seconds, whatever the angle.
  progress += step;
  part.set_localRotation(Lerp(*start, goal, progress));
  if (Angle(part.localRotation(), goal) < c_ArrivalAngle) {
    start.reset();
    progress = 0;
  }
}

}  // namespace

void MMOCamera::Turn(float deltaTime) {
  const bool isTailTurn = FollowTail(deltaTime);
  const bool isLookTurn = LookAtAttackTarget();
  m_IsAutoOptimizeAttackViewing = false;
  if ((m_TurnSmoothing > 0 && !isTailTurn) || turnSmoothing) return TurnSmoothly(isLookTurn, deltaTime);

  const float share = m_TurnSmoothing > 0 ? m_TurnSmoothing * deltaTime : 1;
  Ease(*m_Pivot, Pitched(m_RotateAngles.x), share);
  Ease(transform(), Yawed(m_RotateAngles.y), share);
}

void MMOCamera::TurnSmoothly(bool isLookTurn, float deltaTime) {
  const Quaternion pitch = Pitched(FramingPitch());
  const Quaternion yaw = Yawed(m_RotateAngles.y);
  TurnRig(yaw, isLookTurn, deltaTime);
  if (m_isUniformVelocity) {
    TurnSteadily(*m_Pivot, pitch, m_TurnSmoothing * deltaTime, lastUniformVelocityXQuaternion, xProgress);
  } else {
    Ease(*m_Pivot, pitch, m_TurnSmoothing * deltaTime);
  }
  // Both parts must arrive, since ending sooner would cut short the steady turn of the other.
  if (Angle(m_Pivot->localRotation(), pitch) <= c_ArrivalAngle &&
      Angle(transform().localRotation(), yaw) <= c_ArrivalAngle) {
    set_IsUniformVelocity(false);
    turnSmoothing = false;
  }
}

void MMOCamera::TurnRig(const Quaternion& goal, bool isLookTurn, float deltaTime) {
  Transform& rig = transform();
  if (isToPlayer) {
    // The share grows as the gap closes: at 90 degrees it is half of speed times time, near 0
    // almost the whole.
    Ease(rig, goal, m_AttackToTargetSpeed * deltaTime * (1 - Angle(rig.localRotation(), goal) / 180));
    if (!isLookTurn && Angle(rig.localRotation(), goal) < c_FacingAngle) isToPlayer = false;
  } else if (m_isUniformVelocity) {
    TurnSteadily(rig, goal, m_TurnSmoothing * deltaTime, lastUniformVelocityQuaternion, progress);
  } else {
    rig.set_localRotation(Slerp(rig.localRotation(), goal, m_TurnSmoothing * deltaTime));
  }
}

bool MMOCamera::LookAtAttackTarget() {
  if (!m_AutoLookAttackTarget || !hasAttackTarget()) return false;
  const Vector3 toward = m_AttackTarget->position() - m_Target->position();
  if (toward.magnitude() < m_AttackToTargetDis) return false;
  m_RotateAngles.y = TurnAboutUp(Quaternion::LookRotation(toward.normalized()));
  isToPlayer = true;
  return true;
}

// Lowers the pitch until the attack target stands on the top edge of the view.
float MMOCamera::FramingPitch() {
  if (!m_AutoOptimizeAttackTargetView || !hasAttackTarget()) return m_RotateAngles.x;
  const Transform& eye = *m_CamTransform;
  const float distance = Distance(eye.position(), m_AttackTarget->position());
  const float halfHeight = distance * std::tan(m_camera->fieldOfView / 2 * c_DegreesToRadians);
  const float topPitch = PitchOf(eye.up() * halfHeight + eye.forward() * distance);
  const float aimPitch =
      PitchOf(m_AttackTarget->position() + m_AutoOptimizeAttackTargetPosition - eye.position());
  // Eye pitch less top pitch is half the view. With the eye at 50, a view of 60 degrees and the
  // aim at 10, the result is 50 - 20 + 10 = 40, which puts the top edge on the aim.
  const float framing = PitchOf(eye.forward()) - topPitch + aimPitch;
  // A top edge above the horizon reads as, say, 350 and so exceeds the limit, which leaves the
  // wanted pitch alone.
  if (topPitch >= m_ZoomRotateXMax || framing <= m_ZoomRotateXMin) return m_RotateAngles.x;

  const float pitch = std::min(m_RotateAngles.x, framing);
  m_IsAutoOptimizeAttackViewing = m_RotateAngles.x - pitch > c_FramingTolerance;
  return pitch;
}

}  // namespace waystone
