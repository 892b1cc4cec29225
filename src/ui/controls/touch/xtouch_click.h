#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Forwards the press, release and click of its node to script callbacks. A click counts only while
/// the pointer stayed within `distance` of where it was pressed (-1: anywhere).
class XTouchClick final : public Component,
                          public PointerClickHandler,
                          public PointerDownHandler,
                          public PointerUpHandler {
 public:
  Callback<void(PointerEventData&)> onClick;
  Callback<void(PointerEventData&)> onPointerDown;
  Callback<void(PointerEventData&)> onPointerUp;
  float distance = -1;

 private:
  void OnPointerClick(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override { onPointerDown(event); }
  void OnPointerUp(PointerEventData& event) override { onPointerUp(event); }
  void OnDestroy() override;
};

}  // namespace waystone
