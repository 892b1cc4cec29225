/*
 * Keeps the list of joined buttons and sees to it that a newly selected one is the only member
 * left selected. A button reports through NotifyToggleOn after it has stored its own state, and is
 * spared here. The others get SetSelected with false, which does not report back, so the calls
 * cannot circle.
 */
#include "ui/controls/buttons/xbutton_group.h"

namespace waystone {

void XButtonGroup::RegisterToggle(XButton& button) {
  if (IndexOf(button) < 0) m_Buttons.emplace_back(button);
}

int XButtonGroup::IndexOf(Handle<XButton> button) const {
  const auto found = std::ranges::find(m_Buttons, button);
  // Null gives -1 even if the list holds a null handle.
  return button && found != m_Buttons.end() ? static_cast<int>(found - m_Buttons.begin()) : -1;
}

void XButtonGroup::ValidateToggleIsInGroup(Handle<XButton> button) const {
  if (IndexOf(button) < 0)
    throw Error("XButton {0} is not part of XButtonGroup {1}", button ? button->name() : "", name());
}

void XButtonGroup::NotifyToggleOn(Handle<XButton> button) {
  ValidateToggleIsInGroup(button);
  DeselectAllBut(button);
}

void XButtonGroup::DeselectAllBut(Handle<XButton> spared) {
  // Over a copy: a button's look may enable or disable members.
  for (const Handle<XButton>& member : ActiveToggles()) {
    if (member && member != spared) member->SetSelected(false, true);
  }
}

bool XButtonGroup::CallSelectBefore(Handle<XButton> button) const {
  return !selectBeforeFunction || selectBeforeFunction(IndexOf(button));
}

std::vector<Handle<XButton>> XButtonGroup::ActiveToggles() const {
  std::vector<Handle<XButton>> selected;
  for (const Handle<XButton>& member : m_Buttons) {
    if (member && member->isSelected()) selected.push_back(member);
  }
  return selected;
}

}  // namespace waystone
