#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Shakes a transform (`listViewTrans`, else its own) along a direction with a dying sine wave for a
/// given time, then puts it back and reports the end. A shake asked for during another is dropped.
class BattleTormeldManager final : public Component {
 public:
  enum class ShakeOrient { horizontal = 1, vertical, forward, curve };

  /// `period` and `offPeriod` count half waves; a `shakeTime` of 0 shakes for 0.1 s. `breset` is not
  /// used: `mbRest` says where the shake ends.
  void ShakeScreen(int stype, float period, float shakeTime, float maxWave, float minWave, float offPeriod,
                   bool breset, Callback<void()> finish);
  /// One step of the shake, as each frame runs it.
  void ShakeCameraByDir();

  /// The shaken transform's local position at the latest call of any shaker, refused ones too.
  static inline Vector3 tmpVector3;

  bool mIsShake = false;
  Handle<Transform> listViewTrans;
  Callback<void()> OnFinish;
  ShakeOrient mShakeOrient = ShakeOrient::vertical;
  float mPeriod = 2;
  float mShakeTime = 10;
  float mMaxWave = 5;
  float mMinWave = 1;
  float mOffPeriod = 0;
  bool isSimulate = false;
  bool mbRest = true;
  Vector3 mDefaultPos;
  Vector3 mShakeDir;
  float mCurTime = 0;

 private:
  void OnLateUpdate() override {
    if (mIsShake) ShakeCameraByDir();
  }
  void OnDestroy() override { OnFinish = nullptr; }

  Handle<Transform> shaken();
  void Finish(Transform* shaken);

  /// Where this shaker's own shake began, so that another shaker cannot move its end.
  Vector3 m_RestPos;
};

}  // namespace waystone
