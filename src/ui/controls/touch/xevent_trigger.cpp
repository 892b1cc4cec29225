/*
 * Hands each drag event to the base trigger first and then to an optional callback, and turns the
 * finished drag into a direction. Begin keeps the event and the starting point, which End compares
 * with the last position. The direction callback runs after the end callback.
 */
#include "ui/controls/touch/xevent_trigger.h"

namespace waystone {

void XEventTrigger::OnBeginDrag(PointerEventData& event) {
  EventTrigger::OnBeginDrag(event);
  if (onBeginDragCallBack) onBeginDragCallBack(*this, event);
  _pointerEventData = event.shared_from_this();
  _startTouchPos = Vector3(event.position);
}

void XEventTrigger::OnDrag(PointerEventData& event) {
  EventTrigger::OnDrag(event);
  if (onDragCallBack) onDragCallBack(*this, event);
}

void XEventTrigger::OnEndDrag(PointerEventData& event) {
  EventTrigger::OnEndDrag(event);
  if (onEndDragCallBack) onEndDragCallBack(*this, event);
  // The kept event is shared, so this reads its present position, not the one at the start.
  const Vector2 end = _pointerEventData ? _pointerEventData->position : event.position;
  TakeDirection(end);
  if (onEndDragDirCallBack) onEndDragDirCallBack(static_cast<int>(_dragDir));
  _startTouchPos = Vector3(end);
}

void XEventTrigger::TakeDirection(Vector2 end) {
  const Vector3 start = _startTouchPos;
  // Y is compared only when x is equal: (100, 100) to (101, 300) is Right.
  if (end.x > start.x) {
    _dragDir = E_DragDir::Right;
  } else if (end.x < start.x) {
    _dragDir = E_DragDir::Left;
  } else if (end.y < start.y) {
    _dragDir = E_DragDir::Down;
  } else if (end.y > start.y) {
    _dragDir = E_DragDir::Up;
  }
}

void XEventTrigger::ClearEvent() {
  for (const std::shared_ptr<Entry>& entry : triggers)
    if (entry) entry->callback.Clear();
  triggers.clear();
}

}  // namespace waystone
