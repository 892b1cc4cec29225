/*
 * Scales a node down on a press and back at its end, both times relative to the scale stored at
 * wake, so quick presses do not add up: with EndValue 0.95, a scale of 2 goes to 1.9 each time.
 */
#include "ui/controls/buttons/xbutton_scale_tween.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {

void XButtonScaleTween::OnWake() {
  if (!handleTarget) handleTarget = transform();
  orginScale = handleTarget->localScale();
  target = GetComponent<Selectable>();
}

void XButtonScaleTween::OnDestroy() {
  if (handleTarget) Tweens::Kill(handleTarget);
  onPointerDown = onPointerUp = onPointerExit = nullptr;
}

void XButtonScaleTween::OnPointerDown(PointerEventData& /*event*/) {
  if (!reacts()) return;
  isdown = true;
  ScaleAnim(true);
  onPointerDown();
}

void XButtonScaleTween::EndPress(const Callback<void()>& report) {
  // Clearing isdown makes a release after an exit do nothing.
  if (!reacts() || !std::exchange(isdown, false)) return;
  ScaleAnim(false);
  report();
}

void XButtonScaleTween::ScaleAnim(bool isForward) {
  Transform& scaled = *handleTarget;
  Tweens::Kill(scaled);
  TransformTweens::Scale(scaled, isForward ? orginScale * EndValue : orginScale, Duration);
}

}  // namespace waystone
