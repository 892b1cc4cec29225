/*
 * Tells a long press from a click by a delayed call. Pressing clears longCalled and, if a handler
 * is set, schedules OnLongClick; release, exit or disabling cancels it. If it runs first, it sets
 * longCalled, and Press then ignores the click that follows.
 */
#include "ui/controls/buttons/xnormal_button.h"

namespace waystone {

void XNormalButton::OnPointerDown(PointerEventData& /*event*/) {
  longCalled = false;
  if (onLongClickHandler) {
    // A second pointer down restarts the wait instead of adding another call.
    CancelCalls();
    CallAfter(longPressTime, {this, &XNormalButton::OnLongClick});
  }
  onPointerDown();
}

void XNormalButton::OnPointerUp(PointerEventData& /*event*/) {
  CancelCalls();
  onPointerUp();
}

void XNormalButton::OnPointerExit(PointerEventData& event) {
  // Else the look of hovering would stay.
  Button::OnPointerExit(event);
  CancelCalls();
  onPointerExit();
}

void XNormalButton::OnPointerClick(PointerEventData& event) {
  if (event.isLeftButton()) Press();
}

void XNormalButton::Press() {
  if (!longCalled && isUsable()) onClick.Invoke();
}

void XNormalButton::OnLongClick() {
  longCalled = true;
  onLongClickHandler();
}

void XNormalButton::OnSubmit(PointerEventData& /*event*/) {
  Press();
  // Checked again, since a listener of onClick may have made the button unusable in Press.
  if (!isUsable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(OnFinishSubmit());
}

Routine XNormalButton::OnFinishSubmit() {
  co_await RealSeconds(colors().fadeDuration);
  DoStateTransition(currentSelectionState(), false);
}

void XNormalButton::ClearEvent() {
  onLongClickHandler = onPointerDown = onPointerUp = onPointerExit = nullptr;
  DropEvents(onClick);
}

void XNormalButton::OnDisable() {
  Button::OnDisable();
  // It will not hear of the release.
  CancelCalls();
}

void XNormalButton::OnDestroy() {
  longCalled = false;
  Button::OnDestroy();
  ClearEvent();
}

}  // namespace waystone
