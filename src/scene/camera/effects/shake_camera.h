#pragma once

#include <memory>

#include "scene/motion/curve_motion.h"

namespace waystone {

/// Shakes its object, along a direction with a dying wave or along a curve of the library, and can
/// carry it along such a curve to a point. A shake that is asked for during another is dropped.
class ShakeCamera final : public Component {
 public:
  enum class ShakeOrient { horizontal = 1, vertical, forward, curve };
  using Finish = Callback<void()>;

  /// `period` and `offPeriod` count half waves. `breset` is not used: `mbRest` says where it ends.
  void ShakeScreen(ShakeOrient stype, float period, float shakeTime, float maxWave, float minWave,
                   float offPeriod, bool breset, Finish finish);
  /// Also during another shake it sets the duration. Without its curve the object stays still.
  void ShakeScreenByCurve(int curveId, float shakeTime, Finish finish);
  /// Shows the shake at this time. From then on the frames no longer advance it.
  void Simulate(float time);
  /// Leaves the object where it is, and does not call back.
  void StopShaking();

  void Curve_Move(float x, float y, float z, float duration, int curveId, bool isGround, bool useCurveScale,
                  CurveMotion::CurveType curveType, float mirror, bool isLookAtTarget);
  void Motion_OnTweenSet(Vector3 pos) { transform().set_localPosition(pos); }
  Transform& GetTransform() const { return transform(); }

  ShakeOrient mShakeOrient = ShakeOrient::horizontal;
  float mPeriod = 2;
  float mOffPeriod = 0;
  float mShakeTime = 10;
  // The amplitude at the start and at the end.
  float mMaxWave = 5;
  float mMinWave = 1;
  /// Ends at the local origin instead of where the shake began.
  bool mbRest = true;
  int m_CurveId = 0;
  bool mIsShake = false;
  bool isSimulate = false;
  /// Keeps looking at the goal of the last curve move.
  bool m_isLookAtTarget = false;

 private:
  void OnUpdate() override { LookAtTarget(); }
  void OnLateUpdate() override;
  void OnDisable() override { StopShaking(); }
  void OnDestroy() override { OnFinish = nullptr; }

  void Begin(ShakeOrient orient, Finish finish);
  void Step();
  Vector3 ShakenPosition(float progress) const;
  void LookAtTarget() const;

  float mCurTime = 0;
  Vector3 mDefaultPos;
  Vector3 mShakeDir;
  Finish OnFinish;
  std::shared_ptr<CurveMotionData> m_MotionData;
  Vector3 tgVector3;
};

}  // namespace waystone
