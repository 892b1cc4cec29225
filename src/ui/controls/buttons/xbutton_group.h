#pragma once

#include "ui/controls/buttons/xbutton.h"

namespace waystone {

/// Of its enabled buttons, selecting one deselects the others.
class XButtonGroup final : public Component {
 public:
  using Action = Callback<bool(int)>;

  void RegisterToggle(XButton& button);
  void UnregisterToggle(Handle<XButton> button) { std::erase(m_Buttons, button); }
  /// Deselects the others. Throws for one that is no member.
  void NotifyToggleOn(Handle<XButton> button);
  bool CallSelectBefore(Handle<XButton> button) const;

  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  std::vector<Handle<XButton>> ActiveToggles() const;
  void SetAllTogglesOff() { DeselectAllBut(nullptr); }

  /// May refuse that a click selects the member of that index.
  Action selectBeforeFunction;

 private:
  void OnDestroy() override { selectBeforeFunction = nullptr; }

  /// -1 for one that is no member.
  int IndexOf(Handle<XButton> button) const;
  void ValidateToggleIsInGroup(Handle<XButton> button) const;
  void DeselectAllBut(Handle<XButton> spared);

  /// In the order of joining.
  std::vector<Handle<XButton>> m_Buttons;
};

}  // namespace waystone
