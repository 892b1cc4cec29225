/*
 * Registers the stick, its axis option and the virtual button with the reflection registry under
 * the "XGUI" names. Each entry ties a text name to a C++ member, so the two can be renamed apart,
 * but whatever looks a member up by name depends on the text. The tuning values carry Stored,
 * while the callbacks and the running tap state do not.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/joystick/xjoystick.h"

namespace waystone {

BINDINGS(Joystick) {
  // The Private flag is separate from C++ access: callSingle, firstClickTime and the like are
  // public in the class and still marked so here. isDown has a getter alone, because only pointer
  // events may change that state. The three pointer handlers are registered as well, so a press
  // can be played through by name.
  registry.Class<XJoystick, Component>("XGUI.XJoystick")
      .Field("followDownPos", &XJoystick::followDownPos, Stored)
      .Field("MovementRange", &XJoystick::MovementRange, Stored)
      .Field("isNormalized", &XJoystick::isNormalized, Stored)
      .Field("callSingle", &XJoystick::callSingle, Private)
      .Field("axesToUse", &XJoystick::axesToUse, Stored)
      .Field("horizontalAxisName", &XJoystick::horizontalAxisName, Stored)
      .Field("verticalAxisName", &XJoystick::verticalAxisName, Stored)
      .Field("onSingleCall", &XJoystick::onSingleCall)
      .Field("onDoubleCall", &XJoystick::onDoubleCall)
      .Field("onDrag", &XJoystick::onDrag)
      .Field("onPointDown", &XJoystick::onPointDown)
      .Field("onPointUp", &XJoystick::onPointUp)
      .Field("firstClickTime", &XJoystick::firstClickTime, Private)
      .Field("onceClick", &XJoystick::onceClick, Private)
      .Field("CLICKPRESS_TIME", &XJoystick::CLICKPRESS_TIME, Stored | Private)
      .Field("singleClickTime", &XJoystick::singleClickTime, Private)
      .Field("CHECK_CLICK_TIME", &XJoystick::CHECK_CLICK_TIME, Stored | Private)
      .Property("isDown", &XJoystick::isDown)
      .Field("fadeUp", &XJoystick::fadeUp, Stored)
      .Field("tweenTime", &XJoystick::tweenTime, Stored)
      .Field("isCanDrag", &XJoystick::isCanDrag, Stored)
      .Field("joystickDir", &XJoystick::joystickDir, Stored)
      .Field("joystickDirH", &XJoystick::joystickDirH, Stored)
      .Field("joystickDirV", &XJoystick::joystickDirV, Stored)
      .Field("isShowBg", &XJoystick::isShowBg, Stored)
      .Method("PlayEffect", &XJoystick::PlayEffect)
      .Method("SetFreeBack", &XJoystick::SetFreeBack)
      .Method("UpdateVirtualAxes", &XJoystick::UpdateVirtualAxes)
      .Method("OnPointerDown", &XJoystick::OnPointerDown)
      .Method("OnDrag", &XJoystick::OnDrag)
      .Method("OnPointerUp", &XJoystick::OnPointerUp);
  // These values are tested as bits in ClampToOptions, where OnlyHorizontal clears y and
  // OnlyVertical clears x. A new option has to fit that test: a value of 3 would clear both and
  // hold the knob at the centre.
  registry.Enum<XJoystick::AxisOption>("XGUI.XJoystick.AxisOption")
      .Value("Both", XJoystick::AxisOption::Both)
      .Value("OnlyHorizontal", XJoystick::AxisOption::OnlyHorizontal)
      .Value("OnlyVertical", XJoystick::AxisOption::OnlyVertical);

  // Scripts reach only the name; templates fill the rest.
  registry.Class<XJoystickButton, Component>("XGUI.XJoystickButton")
      .Field("ButtonName", &XJoystickButton::ButtonName, Stored)
      .Field("AxisName", &XJoystickButton::AxisName, Stored | Private)
      .Field("value", &XJoystickButton::value, Stored | Private)
      .Field("OnPointer", &XJoystickButton::OnPointer, Private)
      .Method("ClearEvent", &XJoystickButton::ClearEvent)
      .Method("CreateVirtualButton", &XJoystickButton::CreateVirtualButton);
}

}  // namespace waystone
