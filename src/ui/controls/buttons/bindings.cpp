/*
 * Registers the button controls and their companion components by name, so that code and templates
 * can reach their members through the registry instead of the C++ types. Buttons covers the
 * controls themselves, and ButtonCompanions the components for sound, scaling and folding. Each
 * chain ties a text name to a member, and the flags on a field say how it is treated: Stored marks
 * the ones templates fill. The texts are lookup keys, so renaming a C++ member must leave them as
 * they are, odd spellings included.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/buttons/button_sounds.h"
#include "ui/controls/buttons/skill_top_button_helper.h"
#include "ui/controls/buttons/xbutton_group.h"
#include "ui/controls/buttons/xbutton_scale_tween.h"
#include "ui/controls/buttons/xbutton_time.h"
#include "ui/controls/buttons/xnormal_button.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/hot_spots/xhot_spot.h"

namespace waystone {

// A class names its base as the second type, and members are listed only for the class itself. A
// member added to one of these classes stays unknown to the registry until it gets an entry here.
BINDINGS(Buttons) {
  // The names labelText and m_LabelTextRichText lead to the same member, but only the first is
  // Stored, so the value is kept once. Properties with a getter alone, btnImage and isPress, can
  // be read but not assigned by name. The callbacks onSelect and onPointDown are not Stored and
  // have to be set at run time. The static interval is one value for the whole class, while
  // intervalClick belongs to each button.
  registry.Class<XButton, Button>("XGUI.XButton")
      .StaticField("m_GlobalButtonIntervalClick", &XButton::m_GlobalButtonIntervalClick)
      // Templates fill the fields of these three, since the setters play the look.
      .Field("m_IsSelected", &XButton::m_IsSelected, Stored | Private)
      .Field("m_Group", &XButton::m_Group, Stored | Private)
      .Field("m_SelectedGraphic", &XButton::m_SelectedGraphic, Stored | Private)
      .Property("isSelected", &XButton::isSelected, &XButton::set_isSelected)
      .Property("group", &XButton::group, &XButton::set_group)
      .Property("selectedGraphic", &XButton::selectedGraphic, &XButton::set_selectedGraphic)
      .Property("label", &XButton::label, &XButton::set_label)
      .Property("btnImage", &XButton::btnImage)
      .Property("spriteAssetName", &XButton::spriteAssetName, &XButton::set_spriteAssetName)
      .Property("isPress", &XButton::isPress)
      .Field("onSelect", &XButton::onSelect)
      .Field("onPointDown", &XButton::onPointDown)
      .Field("enableSelect", &XButton::enableSelect, Stored)
      .Field("intervalClick", &XButton::intervalClick, Stored)
      .Field("labelText", &XButton::labelText, Stored)
      .Field("m_LabelTextRichText", &XButton::labelText)
      .Field("hotSpot", &XButton::hotSpot, Stored)
      .Field("toggleTransition", &XButton::toggleTransition, Stored)
      .Field("selectedSceneObject", &XButton::selectedSceneObject, Stored)
      .Field("unSelectedSceneObject", &XButton::unSelectedSceneObject, Stored)
      .Field("m_IsSlectImgScale", &XButton::m_IsSlectImgScale, Stored)
      .Field("m_ZoomSelectSceneObject", &XButton::m_ZoomSelectSceneObject, Stored)
      .Field("isSelectChangeColor", &XButton::isSelectChangeColor, Stored)
      .Field("SelectColor", &XButton::SelectColor, Stored)
      .Field("isSetGrayChangeColor", &XButton::isSetGrayChangeColor, Stored)
      .Field("GrayTextColor", &XButton::GrayTextColor, Stored)
      .Field("isSelectChangeScale", &XButton::isSelectChangeScale, Stored)
      .Field("SelectScale", &XButton::SelectScale, Stored)
      .Field("changeObjectScale", &XButton::changeObjectScale, Stored)
      .Method("SetSelected", &XButton::SetSelected)
      .Method("SetGrayTextColor", &XButton::SetGrayTextColor)
      .Method("ClearEvent", &XButton::ClearEvent);
  // Gives names to the values used by the Stored field toggleTransition. A value added to the enum
  // needs its own line here before it can be found by name.
  registry.Enum<XButton::ToggleTransition>("XGUI.XButton.ToggleTransition")
      .Value("None", XButton::ToggleTransition::None)
      .Value("Fade", XButton::ToggleTransition::Fade);

  // Nothing of the group is Stored. The link between button and group is kept on the button's
  // side, in its Stored field m_Group.
  registry.Class<XButtonGroup, Component>("XGUI.XButtonGroup")
      .Field("selectBeforeFunction", &XButtonGroup::selectBeforeFunction)
      .Method("RegisterToggle", &XButtonGroup::RegisterToggle)
      .Method("UnregisterToggle", &XButtonGroup::UnregisterToggle)
      .Method("NotifyToggleOn", &XButtonGroup::NotifyToggleOn)
      .Method("CallSelectBefore", &XButtonGroup::CallSelectBefore)
      .Method("AnyTogglesOn", &XButtonGroup::AnyTogglesOn)
      .Method("ActiveToggles", &XButtonGroup::ActiveToggles)
      .Method("SetAllTogglesOff", &XButtonGroup::SetAllTogglesOff);

  // Builds on XButton, so the entries above are not repeated. Both formatStr and timeCount have
  // getters only; SetTime and ClearTimer are the registered calls that act on the timer. Although
  // m_AutoClick has the prefix of an internal member, it is registered without Private, unlike
  // m_IsSelected.
  registry.Class<XButtonTime, XButton>("XGUI.XButtonTime")
      .Property("formatStr", &XButtonTime::formatStr)
      .Property("timeCount", &XButtonTime::timeCount)
      .Field("onTimeFinish", &XButtonTime::onTimeFinish)
      .Field("m_AutoClick", &XButtonTime::m_AutoClick, Stored)
      .Method("SetTime", &XButtonTime::SetTime)
      .Method("ClearTimer", &XButtonTime::ClearTimer);

  // Derives from Button directly, not from XButton, and therefore lists its own ClearEvent and
  // pointer callbacks. Its field is spelled onPointerDown where XButton has onPointDown, so a name
  // that works on one does not work on the other.
  registry.Class<XNormalButton, Button>("XGUI.XNormalButton")
      .Field("longPressTime", &XNormalButton::longPressTime, Stored)
      .Field("longCalled", &XNormalButton::longCalled)
      .Field("onLongClickHandler", &XNormalButton::onLongClickHandler)
      .Field("onPointerDown", &XNormalButton::onPointerDown)
      .Field("onPointerUp", &XNormalButton::onPointerUp)
      .Field("onPointerExit", &XNormalButton::onPointerExit)
      .Method("OnLongClick", &XNormalButton::OnLongClick)
      .Method("ClearEvent", &XNormalButton::ClearEvent);
}

// These classes have Component as their base and are not buttons themselves, so none of the button
// members above can be expected on them.
BINDINGS(ButtonCompanions) {
  // OnPointerDown is a method here, to be called; the onPointerDown of XButtonScaleTween is a
  // field, to be assigned. The two differ by one capital letter.
  registry.Class<XButtonMusic, Component>("XGUI.XButtonMusic")
      .Field("normalMusicName", &XButtonMusic::normalMusicName, Stored)
      .Field("grayMusicName", &XButtonMusic::grayMusicName, Stored)
      .Field("cancelMusicName", &XButtonMusic::cancelMusicName, Stored)
      .Field("isEnable", &XButtonMusic::isEnable, Stored)
      .Method("DefaultMusic", &XButtonMusic::DefaultMusic)
      .Method("PlayMusic", &XButtonMusic::PlayMusic)
      .Method("OnPointerDown", &XButtonMusic::OnPointerDown);

  registry.Class<XButtonRandomMusic, Component>("XGUI.XButtonRandomMusic")
      .Field("isEnable", &XButtonRandomMusic::isEnable, Stored)
      .Field("AudiomusicName", &XButtonRandomMusic::AudiomusicName, Stored);

  // The four settings are Stored, the three pointer fields are not and start each run without a
  // value from a template.
  registry.Class<XButtonScaleTween, Component>("XGUI.XButtonScaleTween")
      .Field("EndValue", &XButtonScaleTween::EndValue, Stored)
      .Field("Duration", &XButtonScaleTween::Duration, Stored)
      .Field("isEnable", &XButtonScaleTween::isEnable, Stored)
      .Field("handleTarget", &XButtonScaleTween::handleTarget, Stored)
      .Field("onPointerDown", &XButtonScaleTween::onPointerDown)
      .Field("onPointerUp", &XButtonScaleTween::onPointerUp)
      .Field("onPointerExit", &XButtonScaleTween::onPointerExit);

  using Fold = SkillTopButtonHelper;
  // Registered without the "XGUI." prefix that the other names here carry, so a lookup must use
  // the plain name. The alias Fold only shortens the lines and is not visible to the registry. All
  // of its entries are Stored fields; it offers no methods by name.
  registry.Class<Fold, Component>("SkillTopButtonHelper")
      .Field("isTween", &Fold::isTween, Stored)
      .Field("tweenRect", &Fold::tweenRect, Stored)
      .Field("hidePos", &Fold::hidePos, Stored)
      .Field("showPos", &Fold::showPos, Stored)
      .Field("arrowHideAngle", &Fold::arrowHideAngle, Stored)
      .Field("arrowShowAngle", &Fold::arrowShowAngle, Stored)
      .Field("m_Arrow", &Fold::m_Arrow, Stored)
      .Field("m_ActiveObject", &Fold::m_ActiveObject, Stored);
}

}  // namespace waystone
