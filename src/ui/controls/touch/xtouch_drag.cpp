/*
 * Lets go of the script callbacks when the component is destroyed.
 */
#include "ui/controls/touch/xtouch_drag.h"

namespace waystone {

void XTouchDrag::OnDestroy() {
  onBeginDrag = nullptr;
  onDrag = nullptr;
  onEndDrag = nullptr;
}

}  // namespace waystone
