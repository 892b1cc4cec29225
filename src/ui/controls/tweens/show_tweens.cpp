/*
 * Starts a motion or a timed hide whenever the object is enabled. The two tween components first
 * kill what still runs on their transform and then snap to the start values, so each showing plays
 * from the beginning.
 */
#include "ui/controls/tweens/show_tweens.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {

void Delay::TriggerDelay() {
  if (takeEffect) return;
  CallAfter(delayTime, {this, &Delay::DelayFunc});
  sceneObject().SetActive(false);
  // After the disable step, which clears it.
  takeEffect = true;
}

// Showing the object enters TriggerDelay again through OnEnable; takeEffect is set by then, so
// that call returns instead of hiding it once more.
void Delay::DelayFunc() { sceneObject().SetActive(true); }

void TweenMove::OnEnable() {
  Tweens::Kill(transform());
  transform().set_localPosition(startV3);
  TransformTweens::LocalMove(transform(), endV3, duration)->SetUpdate(UpdatePhase::Late);
}

void TweenMoveAndScale::OnEnable() {
  Tweens::Kill(transform());
  transform().set_localPosition(startV3);
  transform().set_localScale(startScale);
  TransformTweens::Scale(transform(), endScale, scaleDuration)->SetEase(scaleCurve);
  TransformTweens::LocalMove(transform(), endV3, moveDuration)->SetEase(moveCurve);
}

void TweenMoveAndScale::OnDisable() { Tweens::Kill(transform()); }

}  // namespace waystone
