/*
 * Passes a click on to the input field's callback and, when a control is destroyed, drops the
 * listeners of its events and clears its own callbacks.
 */
#include "ui/controls/forms/form_controls.h"

#include "ui/framework/views/widget_events.h"

namespace waystone {

void XRichInputField::OnDestroy() {
  InputField::OnDestroy();
  DropEvents(onValueChanged, onEndEdit);
}

void XInputField::OnPointerClick(PointerEventData& event) {
  InputField::OnPointerClick(event);
  OnPointerClickCallBack();
}

void XInputField::OnDestroy() {
  InputField::OnDestroy();
  DropEvents(onValueChanged, onEndEdit);
  OnPointerClickCallBack = nullptr;
}

void XDropDown::ClearEvent() { DropEvents(onValueChanged); }

void XDropDown::OnDestroy() {
  Dropdown::OnDestroy();
  ClearEvent();
}

void XSlider::OnDestroy() {
  // Cleared before the base class is torn down, so neither can be called from there.
  onEndDrag = onClick = nullptr;
  Slider::OnDestroy();
  DropEvents(onValueChanged);
}

}  // namespace waystone
