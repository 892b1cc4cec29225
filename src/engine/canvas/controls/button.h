#pragma once

#include "engine/canvas/controls/selectable.h"

namespace waystone {

/// Fires on a click of the left button or a finger, and on Return while it is selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  void OnPointerClick(PointerEventData& event) override {
    if (Accepts(event)) onClick.Invoke();
  }
  void OnSubmit(PointerEventData& /*event*/) override {
    if (isUsable()) onClick.Invoke();
  }

  Event<> onClick;
};

}  // namespace waystone
