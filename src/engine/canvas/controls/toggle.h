#pragma once

#include "engine/canvas/controls/selectable.h"

namespace waystone {

class ToggleGroup;

/// On or off, switched by a click.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return m_IsOn; }
  /// The one that is on in a group that allows no switching off stays on.
  void set_isOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

  /// The check mark: seen only while it is on.
  Handle<Graphic> graphic() const { return m_Graphic; }
  void set_graphic(Handle<Graphic> graphic);
  /// It is a member while it is enabled.
  Handle<ToggleGroup> group() const { return m_Group; }
  void set_group(Handle<ToggleGroup> group);

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(PointerEventData& event) override;

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  /// Only on a change.
  Event<bool> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool isOn, bool notify);
  void ShowMark(bool instant);
  /// Null unless both are enabled.
  ToggleGroup* workingGroup() const;
  void JoinGroup();
  void LeaveGroup();

  bool m_IsOn = false;
  Handle<Graphic> m_Graphic;
  Handle<ToggleGroup> m_Group;
};

/// At most one of its toggles is on. The one that goes off reports before the one that comes on.
class ToggleGroup : public Component {
 public:
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  /// Those that are on.
  std::vector<Handle<Toggle>> ActiveToggles() const;
  /// Even where switching off is not allowed.
  void SetAllTogglesOff();

  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle& kept, bool notify);

  std::vector<Handle<Toggle>> m_Members;
};

}  // namespace waystone
