/*
 * Keeps other objects in step with a form control: one object shown per dropdown choice, and texts
 * with a slider's value and maximum. It also slides a target between two points. Both helpers need
 * their control on the same object.
 */
#include "ui/controls/forms/form_helpers.h"

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {

void DropDownHelper::OnStart() {
  GetComponent<Dropdown>()->onValueChanged.Add({this, [this](int) { ShowChoice(); }});
  // The listener hears only later changes, so the starting value is shown here.
  ShowChoice();
}

void DropDownHelper::ShowChoice() {
  const int choice = GetComponent<Dropdown>()->value();
  // With three objects a choice of 3 has none to show, and the objects stay as they are.
  if (choice >= Count(activeObjects)) return;
  for (int i = 0; i < Count(activeObjects); ++i) {
    if (activeObjects[i]) activeObjects[i]->SetActive(i == choice);
  }
}

void SliderHelper::OnStart() {
  GetComponent<Slider>()->onValueChanged.Add({this, [this](float) { Refresh(); }});
  Refresh();
}

void SliderHelper::Refresh() const {
  const Slider& slider = *GetComponent<Slider>();
  if (targetText) targetText->set_text(ToText(slider.value(), "0.00"));
  if (targetText2) targetText2->set_text(ToText(slider.maxValue(), "0.00"));
}

void SlideTween::Play(bool isOn, float duration) {
  TransformTweens::LocalMove(*MoveTarget, isOn ? forwardPoint : backPoint, duration)->SetEase(Ease::InQuint);
  isBegin = isOn;
}

void SlideTween::Stop() const { Tweens::Kill(*MoveTarget); }

}  // namespace waystone
