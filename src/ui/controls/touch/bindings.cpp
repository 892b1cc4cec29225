/*
 * Registers the touch and drag components with the reflection registry under the names by which
 * their members can be looked up. Each entry pairs a string with a member pointer, and the flags
 * after it differ by role: settings carry Stored, some working state carries Private, and
 * callbacks carry neither. State left out of these lists, such as the finger ids of a pinch,
 * cannot be reached by name through them.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xchat_button_drag.h"
#include "ui/controls/touch/xevent_trigger.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

BINDINGS(Touch) {
  // The odd spellings, such as defualtEuler, are the registered names, so correcting a C++ member
  // does not correct the string beside it. rangeRot is Stored, while rangeRotLeft and
  // rangeRotRight are marked Private only.
  registry.Class<XTouchRotTarget, Component>("XGUI.XTouchRotTarget")
      .Field("target", &XTouchRotTarget::target, Stored)
      .Field("time", &XTouchRotTarget::time, Stored)
      .Field("speed", &XTouchRotTarget::speed, Stored)
      .Field("ease", &XTouchRotTarget::ease, Stored)
      .Field("isHeadRotate", &XTouchRotTarget::isHeadRotate, Stored)
      .Field("isUIMove", &XTouchRotTarget::isUIMove, Stored)
      .Field("UIDrawsAvatar", &XTouchRotTarget::UIDrawsAvatar, Stored)
      .Field("isRotateY", &XTouchRotTarget::isRotateY, Stored)
      .Field("isRestore", &XTouchRotTarget::isRestore, Stored)
      .Field("isRestoreEnd", &XTouchRotTarget::isRestoreEnd, Stored)
      .Field("rangeRot", &XTouchRotTarget::rangeRot, Stored)
      .Field("rangeRotLeft", &XTouchRotTarget::rangeRotLeft, Private)
      .Field("rangeRotRight", &XTouchRotTarget::rangeRotRight, Private)
      .Field("defualtEuler", &XTouchRotTarget::defualtEuler, Private)
      .Field("headAngles", &XTouchRotTarget::headAngles, Private)
      .Field("headRotate", &XTouchRotTarget::headRotate, Private)
      .Field("boundleft", &XTouchRotTarget::boundleft, Stored)
      .Field("boundright", &XTouchRotTarget::boundright, Stored)
      .Field("UpBound", &XTouchRotTarget::UpBound, Stored)
      .Field("DownBound", &XTouchRotTarget::DownBound, Stored)
      .Field("curDrawAvatar", &XTouchRotTarget::curDrawAvatar)
      .Field("pos", &XTouchRotTarget::pos)
      .Method("SetHeadRotate", &XTouchRotTarget::SetHeadRotate)
      .Method("OnBeginDrag", &XTouchRotTarget::OnBeginDrag)
      .Method("OnDrag", &XTouchRotTarget::OnDrag)
      .Method("OnEndDrag", &XTouchRotTarget::OnEndDrag);

  // The distance limit is the one Stored field. It starts at -1 for no limit, whereas 0 is a real
  // limit that lets through only a click released exactly where it was pressed.
  registry.Class<XTouchClick, Component>("XGUI.XTouchClick")
      .Field("onClick", &XTouchClick::onClick)
      .Field("onPointerDown", &XTouchClick::onPointerDown)
      .Field("onPointerUp", &XTouchClick::onPointerUp)
      .Field("distance", &XTouchClick::distance, Stored)
      .Method("OnPointerClick", &XTouchClick::OnPointerClick)
      .Method("OnPointerDown", &XTouchClick::OnPointerDown)
      .Method("OnPointerUp", &XTouchClick::OnPointerUp);
  // The three callbacks are emptied when the component is destroyed. Calling a handler by name
  // does what the event would do, and nothing happens while its callback is empty.
  registry.Class<XTouchDrag, Component>("XGUI.XTouchDrag")
      .Field("onDrag", &XTouchDrag::onDrag)
      .Field("onBeginDrag", &XTouchDrag::onBeginDrag)
      .Field("onEndDrag", &XTouchDrag::onEndDrag)
      .Method("OnDrag", &XTouchDrag::OnDrag)
      .Method("OnBeginDrag", &XTouchDrag::OnBeginDrag)
      .Method("OnEndDrag", &XTouchDrag::OnEndDrag);
  registry.Class<XTouchPointer, Component>("XGUI.XTouchPointer")
      .Field("onPointerClick", &XTouchPointer::onPointerClick)
      .Field("onPointerDown", &XTouchPointer::onPointerDown)
      .Field("onPointerEnter", &XTouchPointer::onPointerEnter)
      .Field("onPointerExit", &XTouchPointer::onPointerExit)
      .Field("onPointerUp", &XTouchPointer::onPointerUp)
      .Method("OnPointerClick", &XTouchPointer::OnPointerClick)
      .Method("OnPointerDown", &XTouchPointer::OnPointerDown)
      .Method("OnPointerEnter", &XTouchPointer::OnPointerEnter)
      .Method("OnPointerExit", &XTouchPointer::OnPointerExit)
      .Method("OnPointerUp", &XTouchPointer::OnPointerUp);

  // No handlers are registered here, so a pinch can be followed only through onPinch. A larger
  // deltaDisnatnce makes the report coarser: slow movement in steps below it is dropped rather
  // than added up.
  registry.Class<XTouchPinch, Component>("XGUI.XTouchPinch")
      .Field("deltaDisnatnce", &XTouchPinch::deltaDisnatnce, Stored)
      .Field("onPinch", &XTouchPinch::onPinch);
  // Both fields are filled in when the component starts, and the grab offset is not registered. A
  // caller driving the handlers by name has to call OnPointerDown before OnDrag, because that is
  // where the offset is taken.
  registry.Class<XDragHelper, Component>("XGUI.XDragHelper")
      .Field("canvas", &XDragHelper::canvas, Private)
      .Field("imgRect", &XDragHelper::imgRect, Private)
      .Method("OnPointerDown", &XDragHelper::OnPointerDown)
      .Method("OnDrag", &XDragHelper::OnDrag)
      .Method("OnEndDrag", &XDragHelper::OnEndDrag)
      .Method("OnPointerUp", &XDragHelper::OnPointerUp)
      .Method("OnPointerEnter", &XDragHelper::OnPointerEnter)
      .Method("OnPointerExit", &XDragHelper::OnPointerExit);
  registry.Class<XEventTrigger, EventTrigger>("XGUI.XEventTrigger")
      .Field("onBeginDragCallBack", &XEventTrigger::onBeginDragCallBack)
      .Field("onDragCallBack", &XEventTrigger::onDragCallBack)
      .Field("onEndDragCallBack", &XEventTrigger::onEndDragCallBack)
      .Field("onEndDragDirCallBack", &XEventTrigger::onEndDragDirCallBack);
  // The registered name spells the nesting with a dot. The values are taken from the enum itself,
  // so renumbering it needs no change here, but a new direction needs its own line.
  registry.Enum<XEventTrigger::E_DragDir>("XGUI.XEventTrigger.E_DragDir")
      .Value("Up", XEventTrigger::E_DragDir::Up)
      .Value("Down", XEventTrigger::E_DragDir::Down)
      .Value("Left", XEventTrigger::E_DragDir::Left)
      .Value("Right", XEventTrigger::E_DragDir::Right);
  // onDragEnd is called once the slide back to the edge has completed, not at the release, so time
  // also sets how long a listener waits.
  registry.Class<XChatButtonDrag, Component>("XGUI.XChatButtonDrag")
      .Field("button", &XChatButtonDrag::button, Stored)
      .Field("backEase", &XChatButtonDrag::backEase, Stored)
      .Field("time", &XChatButtonDrag::time, Stored)
      .Field("onDragEnd", &XChatButtonDrag::onDragEnd);
}

}  // namespace waystone
