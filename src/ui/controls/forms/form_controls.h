#pragma once

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"

namespace waystone {

// The engine's form controls, made to let their scripts' listeners go when they are destroyed.

class XRichInputField : public InputField {
 protected:
  void OnDestroy() override;
};

class XInputField final : public InputField {
 public:
  void OnPointerClick(PointerEventData& event) override;

  /// After the click has focused it.
  Callback<void()> OnPointerClickCallBack;

 private:
  void OnDestroy() override;
};

class XDropDown final : public Dropdown {
 public:
  void ClearEvent();

 private:
  void OnDestroy() override;
};

class XSlider final : public Slider, public EndDragHandler, public PointerClickHandler {
 public:
  /// The value, set without telling the listeners.
  float Value2() const { return value(); }
  void set_Value2(float value) { SetValueWithoutNotify(value); }

  void OnEndDrag(PointerEventData& /*event*/) override { onEndDrag(); }
  void OnPointerClick(PointerEventData& /*event*/) override { onClick(); }

  Callback<void()> onEndDrag;
  Callback<void()> onClick;

 private:
  void OnDestroy() override;
};

}  // namespace waystone
