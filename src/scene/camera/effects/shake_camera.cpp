/*
 * Moves its object by a shake that starts with ShakeScreen or ShakeScreenByCurve and is played by
 * OnLateUpdate, one Step a frame. Begin records the resting position, and ShakenPosition computes
 * each frame's place from that and the progress, so offsets don't add up. Curve_Move is separate:
 * it sets up a CurveMotion, which reports its positions back to Motion_OnTweenSet.
 */
#include "scene/camera/effects/shake_camera.h"

#include "engine/objects/time.h"
#include "scene/camera/effects/shake_wave.h"

namespace waystone {
namespace {

constexpr float c_ShortestShake = 0.1f;

}  // namespace

void ShakeCamera::ShakeScreen(ShakeOrient stype, float period, float shakeTime, float maxWave, float minWave,
                              float offPeriod, bool /*breset*/, Finish finish) {
  if (mIsShake) return;
  mMaxWave = maxWave;
  mMinWave = minWave;
  // Progress is the time divided by this, so a duration of 0 is replaced.
  mShakeTime = shakeTime == 0 ? c_ShortestShake : shakeTime;
  mPeriod = period;
  mOffPeriod = offPeriod;
  // The cross product gets shorter as the view tilts up or down; normalizing keeps the amplitude
  // the same.
  if (stype == ShakeOrient::horizontal) mShakeDir = Cross(Vector3::up, transform().forward()).normalized();
  if (stype == ShakeOrient::vertical) mShakeDir = Vector3::up;
  if (stype == ShakeOrient::forward) mShakeDir = transform().forward();
  Begin(stype, std::move(finish));
}

void ShakeCamera::ShakeScreenByCurve(int curveId, float shakeTime, Finish finish) {
  mShakeTime = shakeTime;
  if (mIsShake) return;
  m_CurveId = curveId;
  m_MotionData = CurveMotionUlitity::GetSportData(curveId);
  Begin(ShakeOrient::curve, std::move(finish));
}

// Must not run during a shake, or the shaken position would be recorded as the resting one; both
// callers test `mIsShake` first. The clock is not reset here but in StopShaking.
void ShakeCamera::Begin(ShakeOrient orient, Finish finish) {
  OnFinish = std::move(finish);
  mShakeOrient = orient;
  mDefaultPos = transform().localPosition();
  mIsShake = true;
}

// Steps even when no shake is running. A time beyond `mShakeTime` ends the shake, callback
// included.
void ShakeCamera::Simulate(float time) {
  mCurTime = time;
  isSimulate = true;
  Step();
}

void ShakeCamera::StopShaking() {
  OnFinish = nullptr;
  mIsShake = false;
  mCurTime = 0;
}

void ShakeCamera::OnLateUpdate() {
  if (mIsShake) Step();
  LookAtTarget();
}

void ShakeCamera::Step() {
  transform().set_localPosition(ShakenPosition(mShakeTime == 0 ? 0 : mCurTime / mShakeTime));
  if (!isSimulate) mCurTime += Time::deltaTime();
  if (mCurTime <= mShakeTime) return;

  const Finish finish = OnFinish;  // it may start the next shake
  // Comes after the copy, because it clears `OnFinish`, and before the callback, because a new
  // shake would be dropped while `mIsShake` is set. The position is restored in between so that
  // Begin records the resting place.
  StopShaking();
  transform().set_localPosition(mbRest ? Vector3::zero : mDefaultPos);
  finish();
}

Vector3 ShakeCamera::ShakenPosition(float progress) const {
  if (mShakeOrient == ShakeOrient::curve) {
    return m_MotionData ? mDefaultPos + CurveMotionUlitity::GetMotionPos3DCurve(*m_MotionData, progress)
                        : mDefaultPos;
  }
  Vector3 base = mDefaultPos;
  // Just the height comes from the recorded position, so sideways movement during the shake is
  // kept.
  if (mShakeOrient == ShakeOrient::vertical)
    base = {transform().localPosition().x, base.y, transform().localPosition().z};
  // With a period of 2, no shift and waves from 5 to 1, the offset is 4 at progress 0.25 and -2 at
  // 0.75.
  return base + ShakeWave(mShakeDir, progress, mPeriod, mOffPeriod, mMaxWave, mMinWave);
}

void ShakeCamera::LookAtTarget() const {
  if (m_isLookAtTarget) transform().LookAt(tgVector3);
}

void ShakeCamera::Curve_Move(float x, float y, float z, float duration, int curveId, bool /*isGround*/,
                             bool useCurveScale, CurveMotion::CurveType curveType, float mirror,
                             bool isLookAtTarget) {
  m_isLookAtTarget = isLookAtTarget;
  tgVector3 = {x, y, z};
  auto& motion = sceneObject().GetOrAddComponent<CurveMotion>();
  // The callback and all the settings are in place before Play. A motion component that already
  // exists is reused, so a second move overwrites the first one's settings.
  motion.onPositionSet = {this, &ShakeCamera::Motion_OnTweenSet};
  motion.m_TargetPos = tgVector3;
  motion.m_TotalTime = duration;
  motion.useCurveScale = useCurveScale;
  motion.m_CurveType = curveType;
  motion.mirror = Vector3::one * mirror;
  motion.SetSportData(curveId);
  motion.Play();
  motion.set_enabled(true);
}

}  // namespace waystone
