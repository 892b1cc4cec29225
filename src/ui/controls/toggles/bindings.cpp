/*
 * Registers the toggle and click components with the reflection registry, tying each string name
 * to a C++ member so that it can be reached by name. The strings stand apart from the code:
 * renaming a C++ member leaves its registered name as it was, and a new member stays out until a
 * line is added here.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/toggles/click_helpers.h"
#include "ui/controls/toggles/xtoggle.h"
#include "ui/controls/toggles/xvoice_toggle.h"

namespace waystone {

BINDINGS(Toggles) {
  registry.Class<XToggle, Toggle>("XGUI.XToggle")
      .Field("m_MoveSceneObject", &XToggle::m_MoveSceneObject, Stored)
      .Field("StartVec3", &XToggle::StartVec3, Stored)
      .Field("EndVec3", &XToggle::EndVec3, Stored)
      .Field("enabledSelect", &XToggle::enabledSelect, Stored)
      .Field("onInvalidSelect", &XToggle::onInvalidSelect)
      .Method("ClearEvent", &XToggle::ClearEvent)
      .Method("SetPos", &XToggle::SetPos)
      .Method("PlayEffect", &XToggle::PlayEffect)
      .Method("OnPointerClick", &XToggle::OnPointerClick);

  // The names m_IsOn and isOn reach the same plain member, as do m_Group and group. Writing isOn
  // sets the flag alone: the group is not told and OnValueChange does not fire, unlike with
  // SwitchOn or ChageValue.
  registry.Class<XVoiceToggle, Component>("XGUI.XVoiceToggle")
      .Field("OnValueChange", &XVoiceToggle::OnValueChange)
      .Field("m_IsOn", &XVoiceToggle::m_IsOn, Stored | Private)
      .Field("m_Group", &XVoiceToggle::m_Group, Stored | Private)
      .Field("isOn", &XVoiceToggle::m_IsOn)
      .Field("group", &XVoiceToggle::m_Group)
      .Method("ChageValue", &XVoiceToggle::ChageValue)
      .Method("SwitchOn", &XVoiceToggle::SwitchOn)
      .Method("SwitchOff", &XVoiceToggle::SwitchOff)
      .Method("OnDisable", [](XVoiceToggle& toggle) { toggle.OnValueChange.Clear(); });
  // OnDisable is private in both voice classes, so a lambda repeats its body; a change to either
  // override has to be made here too.
  registry.Class<XVoiceToggleGroup, Component>("XGUI.XVoiceToggleGroup")
      .Field("m_Toggles", &XVoiceToggleGroup::m_Toggles, Private)
      .Method("AddToggle", &XVoiceToggleGroup::AddToggle)
      .Method("NotifyToggleOn", &XVoiceToggleGroup::NotifyToggleOn)
      .Method("OnDisable", [](XVoiceToggleGroup& group) { group.m_Toggles.clear(); });

  registry.Class<XClickComponent, Component>("XGUI.XClickComponent")
      .Field("IsEnable", &XClickComponent::IsEnable, Stored)
      .Field("m_closeFunc", &XClickComponent::m_closeFunc, Private)
      .Field("closeFunc", &XClickComponent::m_closeFunc)
      .Method("AddIngoreList", &XClickComponent::AddIngoreList);

  registry.Class<XDoubleClick, Component>("XGUI.XDoubleClick")
      .Field("onClickCount", &XDoubleClick::onClickCount)
      .Field("clickCount", &XDoubleClick::clickCount, Private);

  registry.Class<XVoiceClickDown, Component>("XGUI.XVoiceClickDown")
      .Field("onEventType", &XVoiceClickDown::onEventType);
}

}  // namespace waystone
