/*
 * Registers the form controls and their helper components with the reflection registry. The
 * controls name the engine control they extend as their base, the helpers Component; for the
 * controls only members they add themselves are listed.
 */
#include "engine/canvas/text/text.h"
#include "engine/reflect/describe.h"
#include "ui/controls/forms/form_controls.h"
#include "ui/controls/forms/form_helpers.h"

namespace waystone {

BINDINGS(FormControls) {
  registry.Class<XInputField, InputField>("XGUI.XInputField")
      .Field("OnPointerClickCallBack", &XInputField::OnPointerClickCallBack);
  registry.Class<XRichInputField, InputField>("XGUI.XRichInputField");
  registry.Class<XDropDown, Dropdown>("XGUI.XDropDown").Method("ClearEvent", &XDropDown::ClearEvent);
  // Setting `Value2` goes through SetValueWithoutNotify, so the listeners of onValueChanged are
  // not called.
  registry.Class<XSlider, Slider>("XGUI.XSlider")
      .Property("Value2", &XSlider::Value2, &XSlider::set_Value2)
      .Field("onEndDrag", &XSlider::onEndDrag)
      .Field("onClick", &XSlider::onClick);

  registry.Class<DropDownHelper, Component>("DropDownHelper")
      .Field("activeObjects", &DropDownHelper::activeObjects, Stored);
  registry.Class<SliderHelper, Component>("SliderHelper")
      .Field("targetText", &SliderHelper::targetText, Stored)
      .Field("targetText2", &SliderHelper::targetText2, Stored);
  // Play gets c_DefaultSeconds as the default for its last parameter, the duration.
  registry.Class<SlideTween, Component>("SlideTween")
      .Field("forwardPoint", &SlideTween::forwardPoint, Stored)
      .Field("backPoint", &SlideTween::backPoint, Stored)
      .Field("MoveTarget", &SlideTween::MoveTarget, Stored)
      .Method("Play", &SlideTween::Play, Defaults(SlideTween::c_DefaultSeconds))
      .Method("PlayOpposite", &SlideTween::PlayOpposite)
      .Method("Stop", &SlideTween::Stop);
}

}  // namespace waystone
