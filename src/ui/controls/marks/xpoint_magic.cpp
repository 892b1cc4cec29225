/*
 * Plays a pop as a chain of tweens, each step starting the next when it completes. With the
 * default durations the action comes 0.2 + 0.1 + 0.6 + 0.15 + 0.15 = 1.2 seconds after the play.
 */
#include "ui/controls/marks/xpoint_magic.h"

#include "engine/tween/transform_tweens.h"

namespace waystone {

void XPointMagic::PlayMagicAnim(Callback<void()> action) {
  // Stops a chain still running, so that two don't drive one scale.
  Tweens::Kill(transform());
  // Set before the object is shown, or it would appear for a moment at its old size.
  transform().set_localScale(Vector3::zero);
  sceneObject().SetActive(true);
  m_Action = std::move(action);
  TransformTweens::Scale(transform(), maxVector3, bigduration)->OnComplete({this, &XPointMagic::Settle});
}

void XPointMagic::Settle() {
  TransformTweens::Scale(transform(), norVector3, norduration)->OnComplete({this, &XPointMagic::ShrinkAway});
}

void XPointMagic::ShrinkAway() {
  TransformTweens::Scale(transform(), minVector3, minayduration)
      ->SetDelay(delayduration)
      ->OnComplete({this, &XPointMagic::Hide});
}

void XPointMagic::Hide() {
  sceneObject().SetActive(false);
  // Each play calls its own action, also when another play has begun meanwhile.
  callTween = Tweens::DelayedCall(callduration,
                                  {this, [action = std::exchange(m_Action, nullptr)] { action(); }}, true);
}

void XPointMagic::OnDestroy() {
  Tweens::Kill(transform());
  // The delayed call is not tied to the transform, so it needs its own kill.
  if (callTween) callTween->Kill();
  callTween.reset();
  m_Action = nullptr;
}

}  // namespace waystone
