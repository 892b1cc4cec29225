/*
 * Runs a group of switches in which a click travels from the toggle to its group and back to every
 * live member as SwitchOn or SwitchOff. A toggle has to be in the group's list for its click to
 * change its own state.
 */
#include "ui/controls/toggles/xvoice_toggle.h"

#include <algorithm>

#include "ui/framework/views/widget_events.h"

namespace waystone {

void XVoiceToggle::OnEnable() {
  Handle<XVoiceToggleGroup> group = m_Group;
  // The parent gets a group component on demand, so siblings enabled later find the same one.
  if (!group && transform().parent())
    group = transform().parent()->sceneObject().GetOrAddComponent<XVoiceToggleGroup>();
  SetToggleGroup(group, true);
}

void XVoiceToggle::SetToggleGroup(Handle<XVoiceToggleGroup> newGroup, bool setMemberValue) {
  if (!newGroup || !setMemberValue) return;
  m_Group = newGroup;
  newGroup->AddToggle(this);
}

void XVoiceToggle::ChageValue() {
  if (m_Group) m_Group->NotifyToggleOn(this);
  if (!isDestroyed()) OnValueChange.Invoke();
}

void XVoiceToggle::SwitchOn() {
  m_IsOn = true;
  OnValueChange.Invoke();
}

void XVoiceToggle::SwitchOff() {
  m_IsOn = false;
  OnValueChange.Invoke();
}

void XVoiceToggleGroup::AddToggle(Handle<XVoiceToggle> toggle) {
  if (toggle && std::ranges::find(m_Toggles, toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
}

void XVoiceToggleGroup::NotifyToggleOn(Handle<XVoiceToggle> toggle) {
  // A listener may change the list: the pass goes over the members as they were.
  const std::vector<Handle<XVoiceToggle>> members = m_Toggles;
  for (const Handle<XVoiceToggle>& member : members) {
    if (!member) continue;
    // The clicked member goes on only if it was off; if it was on, it falls to the other branch
    // and the whole group ends up off.
    if (member == toggle && !member->m_IsOn) {
      member->SwitchOn();
    } else {
      member->SwitchOff();
    }
  }
}

}  // namespace waystone
