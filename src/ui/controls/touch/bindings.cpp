#include "engine/reflect/describe.h"
#include "ui/controls/touch/xtouch_click.h"
#include "ui/controls/touch/xtouch_drag.h"

namespace waystone {

BINDINGS(Touch) {
  registry.Class<XTouchClick, Component>("XGUI.XTouchClick")
      .Field("onClick", &XTouchClick::onClick)
      .Field("onPointerDown", &XTouchClick::onPointerDown)
      .Field("onPointerUp", &XTouchClick::onPointerUp)
      .Field("distance", &XTouchClick::distance, Stored);

  registry.Class<XTouchDrag, Component>("XGUI.XTouchDrag")
      .Field("onBeginDrag", &XTouchDrag::onBeginDrag)
      .Field("onDrag", &XTouchDrag::onDrag)
      .Field("onEndDrag", &XTouchDrag::onEndDrag);
}

}  // namespace waystone
