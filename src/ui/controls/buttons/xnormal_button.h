#pragma once

#include "engine/canvas/controls/button.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

/// A button with a long press, which swallows the click after it. A pointer does not change its look.
class XNormalButton final : public Button, public XIEvent {
 public:
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(PointerEventData& event) override;
  void OnLongClick();
  void ClearEvent() override;

  /// Without it no press is long.
  Callback<void()> onLongClickHandler;
  Callback<void()> onPointerDown;
  Callback<void()> onPointerUp;
  Callback<void()> onPointerExit;
  /// In game time.
  float longPressTime = 0.5f;
  /// The last press was a long one.
  bool longCalled = false;

 private:
  void OnDisable() override;
  void OnDestroy() override;

  void Press();
  Routine OnFinishSubmit();
};

}  // namespace waystone
