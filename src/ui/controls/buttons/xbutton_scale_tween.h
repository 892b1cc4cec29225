#pragma once

#include "engine/canvas/controls/selectable.h"

namespace waystone {

/// Beside a control: shrinks it while it is held.
class XButtonScaleTween final : public Component,
                                public PointerDownHandler,
                                public PointerUpHandler,
                                public PointerExitHandler {
 public:
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& /*event*/) override { EndPress(onPointerUp); }
  void OnPointerExit(PointerEventData& /*event*/) override { EndPress(onPointerExit); }

  /// A share of the scale that `handleTarget` has when this wakes.
  float EndValue = 0.95f;
  float Duration = 0.1f;
  bool isEnable = true;
  /// What is scaled; without it, its own node.
  Handle<Transform> handleTarget;
  // A press ends with one of the last two.
  Callback<void()> onPointerDown;
  Callback<void()> onPointerUp;
  Callback<void()> onPointerExit;

 private:
  void OnWake() override;
  void OnDestroy() override;

  bool reacts() const { return isEnable && target && target->enabled(); }
  void EndPress(const Callback<void()>& report);
  void ScaleAnim(bool isForward);

  Vector3 orginScale;
  bool isdown = false;
  Handle<Selectable> target;
};

}  // namespace waystone
