#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Forwards the drag of its node to script callbacks: its beginning, every step and its end.
class XTouchDrag final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  Callback<void(PointerEventData&)> onBeginDrag;
  Callback<void(PointerEventData&)> onDrag;
  Callback<void(PointerEventData&)> onEndDrag;

 private:
  void OnBeginDrag(PointerEventData& event) override { onBeginDrag(event); }
  void OnDrag(PointerEventData& event) override { onDrag(event); }
  void OnEndDrag(PointerEventData& event) override { onEndDrag(event); }
  void OnDestroy() override;
};

}  // namespace waystone
