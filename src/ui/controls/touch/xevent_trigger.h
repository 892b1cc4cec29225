#pragma once

#include "engine/canvas/controls/event_trigger.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

/// The engine's event trigger, with drag callbacks and the direction a finished drag went. Any
/// sideways movement decides the direction, however large the upright one; a drag back to its start
/// repeats the direction before.
class XEventTrigger final : public EventTrigger, public XIEvent {
 public:
  enum class E_DragDir { Up, Down, Left, Right };

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  /// Empties the entries and their listeners; the callback fields stay.
  void ClearEvent() override;

  Callback<void(XEventTrigger&, PointerEventData&)> onBeginDragCallBack;
  Callback<void(XEventTrigger&, PointerEventData&)> onDragCallBack;
  Callback<void(XEventTrigger&, PointerEventData&)> onEndDragCallBack;
  Callback<void(int)> onEndDragDirCallBack;
  Vector3 _startTouchPos;
  std::shared_ptr<PointerEventData> _pointerEventData;
  E_DragDir _dragDir = E_DragDir::Up;

 private:
  void OnDestroy() override { ClearEvent(); }
  void TakeDirection(Vector2 end);
};

}  // namespace waystone
