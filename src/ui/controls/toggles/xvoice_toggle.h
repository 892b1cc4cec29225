#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

class XVoiceToggleGroup;

/// A light switch without the engine's toggle. At most one member of its group is on, and clicking the
/// one that is on switches it off. It joins its group, by default the one on its parent, when enabled;
/// when disabled it loses the listeners of `OnValueChange`, which the screen adds again.
class XVoiceToggle final : public Component {
 public:
  using OnValueChangeEvent = Event<>;

  /// For a click: the group switches this one over and the others off, then it reports again, so the
  /// clicked toggle reports twice.
  void ChageValue();
  /// Both report, also without a change.
  void SwitchOn();
  void SwitchOff();
  void SetToggleGroup(Handle<XVoiceToggleGroup> newGroup, bool setMemberValue);

  OnValueChangeEvent OnValueChange;
  bool m_IsOn = false;
  Handle<XVoiceToggleGroup> m_Group;

 private:
  void OnEnable() override;
  void OnDisable() override { OnValueChange.Clear(); }
};

/// Keeps at most one of its voice toggles on. Members join when they are enabled and are dropped, all
/// of them, when the group is disabled.
class XVoiceToggleGroup final : public Component {
 public:
  /// Once each.
  void AddToggle(Handle<XVoiceToggle> toggle);
  void NotifyToggleOn(Handle<XVoiceToggle> toggle);

  /// Held weakly: a destroyed member is passed over.
  std::vector<Handle<XVoiceToggle>> m_Toggles;
  Handle<XVoiceToggle> lastToggle;

 private:
  void OnDisable() override { m_Toggles.clear(); }
};

}  // namespace waystone
