/*
 * Switches toggles and keeps a group to one that is on. Clicks, submits and setters end in Set,
 * which updates the mark, has the group switch the others off and then notifies. A toggle enters
 * its group's list in JoinGroup and leaves it in LeaveGroup, so enabling, disabling and changing
 * the group go through these two.
 */
#include "engine/canvas/controls/toggle.h"

namespace waystone {
namespace {

constexpr float c_MarkFadeSeconds = 0.1f;

}  // namespace

void Toggle::set_graphic(Handle<Graphic> graphic) {
  m_Graphic = graphic;
  if (isActiveAndEnabled()) ShowMark(true);
}

void Toggle::set_group(Handle<ToggleGroup> group) {
  LeaveGroup();
  m_Group = group;
  JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) set_isOn(!m_IsOn);
}

void Toggle::OnSubmit(PointerEventData&) {
  if (isUsable()) set_isOn(!m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark(true);
  JoinGroup();
}

void Toggle::OnDisable() {
  LeaveGroup();
  Selectable::OnDisable();
}

void Toggle::Set(bool isOn, bool notify) {
  if (m_IsOn == isOn) return;
  ToggleGroup* group = workingGroup();
  if (!isOn && group && !group->allowSwitchOff && Count(group->ActiveToggles()) == 1) return;
  // Stored before the others go off: the count above is then 2 for the other toggle, so it may go.
  // With a count of 1 it would refuse.
  m_IsOn = isOn;
  if (isActiveAndEnabled()) ShowMark(toggleTransition == ToggleTransition::None);
  if (isOn && group) group->SwitchOffAllBut(*this, notify);
  // A listener of another member may have switched it back.
  if (notify && m_IsOn == isOn) onValueChanged.Invoke(isOn);
}

void Toggle::ShowMark(bool instant) {
  if (m_Graphic) m_Graphic->CrossFadeAlpha(m_IsOn ? 1 : 0, instant ? 0 : c_MarkFadeSeconds);
}

ToggleGroup* Toggle::workingGroup() const {
  return isActiveAndEnabled() && m_Group && m_Group->enabled() ? m_Group.Get() : nullptr;
}

void Toggle::JoinGroup() {
  if (!isActiveAndEnabled() || !m_Group) return;
  m_Group->m_Members.emplace_back(this);
  if (m_IsOn && workingGroup()) m_Group->SwitchOffAllBut(*this, true);
}

void Toggle::LeaveGroup() {
  if (m_Group) std::erase(m_Group->m_Members, Handle<Toggle>(this));
}

std::vector<Handle<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Handle<Toggle>> on = m_Members;
  std::erase_if(on, [](const Handle<Toggle>& toggle) { return !toggle || !toggle->isOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  // Lifted during the loop, since the last toggle that is on would otherwise refuse in Set.
  const bool allowed = std::exchange(allowSwitchOff, true);
  for (const Handle<Toggle>& toggle : ActiveToggles()) Guarded([&] { toggle->set_isOn(false); });
  allowSwitchOff = allowed;
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept, bool notify) {
  // This walks a copy, so a listener may change the members meanwhile.
  for (const Handle<Toggle>& toggle : ActiveToggles()) {
    if (toggle && toggle != &kept) Guarded([&] { toggle->Set(false, notify); });
  }
}

}  // namespace waystone
