#pragma once

#include "engine/objects/scene_object.h"
#include "engine/tween/tween.h"

namespace waystone {

/// A pop on its object: it grows beyond full size, settles, waits, shrinks away and hides, then calls
/// back after a pause of real time. A second play restarts the scaling but keeps a pending call.
class XPointMagic final : public Component {
 public:
  void PlayMagicAnim(Callback<void()> action);

  float bigduration = 0.2f;
  float norduration = 0.1f;
  float minayduration = 0.15f;
  float delayduration = 0.6f;
  float callduration = 0.15f;
  Vector3 maxVector3{1.3f, 1.3f, 1.3f};
  Vector3 norVector3 = Vector3::one;
  Vector3 minVector3 = Vector3::zero;
  TweenPtr callTween;

 private:
  void OnDestroy() override;

  void Settle();
  void ShrinkAway();
  void Hide();

  Callback<void()> m_Action;
};

}  // namespace waystone
