/*
 * Judges a click by the straight distance between press and release, so a pointer that wandered
 * and returned still clicks.
 */
#include "ui/controls/touch/xtouch_click.h"

namespace waystone {

void XTouchClick::OnPointerClick(PointerEventData& event) {
  if (distance != -1 && Distance(event.pressPosition, event.position) > distance) return;
  onClick(event);
}

void XTouchClick::OnDestroy() {
  onClick = nullptr;
  onPointerDown = nullptr;
  onPointerUp = nullptr;
}

}  // namespace waystone
