#include "features/battleground/battle_tormeld_manager.h"

#include "engine/objects/time.h"
#include "scene/camera/effects/shake_wave.h"

namespace waystone {
namespace {

constexpr float c_ShortestShake = 0.1f;

}  // namespace

Handle<Transform> BattleTormeldManager::shaken() {
  // Only an empty reference falls back on the own transform: one whose transform is gone is missing.
  if (listViewTrans.instanceId() == 0) listViewTrans = &transform();
  return listViewTrans;
}

void BattleTormeldManager::ShakeScreen(int stype, float period, float shakeTime, float maxWave, float minWave,
                                       float offPeriod, bool /*breset*/, Callback<void()> finish) {
  const Handle<Transform> target = shaken();
  if (!target) return;
  tmpVector3 = target->localPosition();
  if (mIsShake) return;
  OnFinish = std::move(finish);
  mShakeOrient = static_cast<ShakeOrient>(stype);
  mMaxWave = maxWave;
  mMinWave = minWave;
  mPeriod = period;
  mShakeTime = shakeTime == 0 ? c_ShortestShake : shakeTime;
  mOffPeriod = offPeriod;
  mDefaultPos = transform().localPosition();
  m_RestPos = target->localPosition();
  // Another kind keeps the direction of the shake before, which is zero at first.
  if (mShakeOrient == ShakeOrient::horizontal) mShakeDir = Cross(Vector3::up, target->forward()).normalized();
  if (mShakeOrient == ShakeOrient::vertical) mShakeDir = Vector3::up;
  if (mShakeOrient == ShakeOrient::forward) mShakeDir = target->forward();
  mIsShake = true;
}

void BattleTormeldManager::ShakeCameraByDir() {
  const Handle<Transform> target = shaken();
  // The transform went away during the shake: nothing is left to move or put back, but it has ended.
  if (!target) {
    if (mIsShake) Finish(nullptr);
    return;
  }
  const float progress = mCurTime / mShakeTime;
  Vector3 base = mDefaultPos;
  if (mShakeOrient == ShakeOrient::vertical)
    base = {target->localPosition().x, mDefaultPos.y, target->localPosition().z};
  target->set_localPosition(base + ShakeWave(mShakeDir, progress, mPeriod, mOffPeriod, mMaxWave, mMinWave));
  if (!isSimulate) mCurTime += Time::deltaTime();
  if (mCurTime > mShakeTime) Finish(target.Get());
}

void BattleTormeldManager::Finish(Transform* target) {
  mIsShake = false;
  mCurTime = 0;
  if (target) target->set_localPosition(mbRest ? Vector3::zero : m_RestPos);
  // Taken first: the callback may start the next shake, with its own.
  const Callback<void()> finish = std::exchange(OnFinish, nullptr);
  finish();
}

}  // namespace waystone
