#include "devtools/downloads/xprofiler_drag_button.h"

#include "engine/input/events/pointer_event_data.h"

namespace waystone {

void XProfilerDragButton::OnPointerClick(PointerEventData& event) {
  // The click of a drag's release comes before its end, while the mark still stands.
  if (event.isLeftButton() && !isDrag) Button::OnPointerClick(event);
}

void XProfilerDragButton::OnDrag(PointerEventData& event) {
  isDrag = true;
  if (onDrag) onDrag(event);
}

void XProfilerDragButton::OnDestroy() {
  onDrag = nullptr;
  Button::OnDestroy();
}

}  // namespace waystone
