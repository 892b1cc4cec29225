/*
 * Runs a button that keeps a selected state, alone or as one of a group. A click passes the
 * interval check, may select the button through InternalToggle and SetSelected, and only then
 * reaches the base class's click handling. SetSelected stores the state first, has the group
 * deselect the others, reports to onSelect and last redraws by PlayEffect. PlayEffect derives the
 * look from m_IsSelected, so it can be repeated, and enabling does so. Enabling also joins the
 * group and disabling leaves it, while m_Group remembers it for the next time.
 */
#include "ui/controls/buttons/xbutton.h"

#include "core/extensions/engine_extension.h"
#include "engine/objects/time.h"
#include "engine/tween/transform_tweens.h"
#include "ui/controls/buttons/xbutton_group.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {
namespace {

constexpr float c_PopSeconds = 0.13f;
constexpr float c_FadeSeconds = 0.1f;

}  // namespace

void XButton::OnEnable() {
  Button::OnEnable();
  SetToggleGroup(m_Group, false);
  PlayEffect(true);
}

void XButton::OnDisable() {
  // False keeps m_Group, so that OnEnable can rejoin. The button then joins at the end of the
  // group's list, so its index may change.
  SetToggleGroup(nullptr, false);
  m_isPress = false;
  Button::OnDisable();
}

void XButton::OnDestroy() {
  Button::OnDestroy();
  ClearEvent();
  m_cacheColors.clear();
}

void XButton::ClearEvent() { DropEvents(onClick, onSelect, onPointDown); }

void XButton::OnPointerDown(PointerEventData& event) {
  Button::OnPointerDown(event);
  onPointDown.Invoke();
  m_isPress = true;
}

void XButton::OnPointerUp(PointerEventData& event) {
  m_isPress = false;
  Button::OnPointerUp(event);
}

void XButton::OnPointerExit(PointerEventData& event) {
  m_isPress = false;
  Button::OnPointerExit(event);
}

void XButton::OnPointerClick(PointerEventData& event) {
  const float interval = intervalClick > 0 ? intervalClick : m_GlobalButtonIntervalClick;
  const double now = Time::preciseRealTime();
  // A dropped click does not move m_LastClickTime. With 0.2 s, after a click at 10.0 one at 10.15
  // is dropped, and one at 10.25 passes, being 0.25 s from the last accepted one.
  if (interval > 0 && now - m_LastClickTime <= interval) return;
  m_LastClickTime = now;
  if (event.isLeftButton()) InternalToggle();
  Button::OnPointerClick(event);
}

void XButton::InternalToggle() {
  // The group is asked last, so its function is not called for a button that is unusable or
  // already selected.
  if (!isUsable() || m_IsSelected || (m_Group && !m_Group->CallSelectBefore(this))) return;
  enableSelect ? SetSelected(true, true) : onSelect.Invoke();
}

void XButton::SetSelected(bool value, bool sendCallback) {
  if (std::exchange(m_IsSelected, value) == value) return;
  // A disabled button is not in the group's list, and NotifyToggleOn would throw for it.
  if (value && m_Group && isActiveAndEnabled()) {
    m_Group->NotifyToggleOn(this);
    // Guarded, so that the look never lags behind the state.
    if (sendCallback) FireGuarded(onSelect);
  }
  // A listener of onSelect may have destroyed the button.
  if (!isDestroyed()) PlayEffect(toggleTransition == ToggleTransition::None);
}

// Stored first, so that a selected button that joins does not deselect the others. The earlier group
// keeps the button in its list, as screens have always seen.
void XButton::set_group(Handle<XButtonGroup> group) {
  m_Group = group;
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void XButton::SetToggleGroup(Handle<XButtonGroup> newGroup, bool setMemberValue) {
  const Handle<XButtonGroup> previous = m_Group;
  if (previous) previous->UnregisterToggle(this);
  if (setMemberValue) m_Group = newGroup;
  if (!newGroup || !isActiveAndEnabled()) return;
  newGroup->RegisterToggle(*this);
  // A button that rejoins its own group, as in OnEnable, skips this and leaves the others as they
  // are.
  if (newGroup != previous && m_IsSelected) newGroup->NotifyToggleOn(this);
}

void XButton::set_selectedGraphic(Handle<Graphic> graphic) {
  m_SelectedGraphic = graphic;
  PlayEffect(true);
}

void XButton::PlayEffect(bool instant) {
  PopSelectedObject();
  ShowObject(selectedSceneObject, m_IsSelected);
  ShowObject(unSelectedSceneObject, !m_IsSelected);
  if (isSelectChangeColor) SetTextColor();
  if (isSelectChangeScale) SetObjScale();
  if (m_SelectedGraphic) m_SelectedGraphic->CrossFadeAlpha(m_IsSelected ? 1 : 0, instant ? 0 : c_FadeSeconds);
}

void XButton::PopSelectedObject() {
  // One that went on would scale a deselected object back into view.
  if (const TweenPtr running = m_Pop.lock()) running->Kill(true);
  if (!m_IsSlectImgScale || !m_IsSelected || !selectedSceneObject) return;
  selectedSceneObject->transform().set_localScale({1, 0, 1});
  // Held weakly, so lock() gives null once the tween is gone.
  m_Pop = TransformTweens::Scale(selectedSceneObject->transform(), Vector3::one, c_PopSeconds);
}

void XButton::ShowObject(Handle<SceneObject> object, bool shown) const {
  if (!object) return;
  if (m_ZoomSelectSceneObject) object->transform().set_localScale(shown ? Vector3::one : Vector3::zero);
  object->SetActive(shown || m_ZoomSelectSceneObject);
}

void XButton::SetTextColor() {
  for (const Handle<XRichText>& text : GetComponentsInChildren<XRichText>())
    Recolor(*text, m_IsSelected ? std::optional(SelectColor) : std::nullopt);
}

void XButton::SetGrayTextColor() {
  if (labelText) Recolor(*labelText, isSetGrayChangeColor ? std::optional(GrayTextColor) : std::nullopt);
}

void XButton::Recolor(XRichText& text, std::optional<Color> color) {
  if (color) {
    // Keeps the first colour: a white label that is selected and then grayed is still stored as
    // white, because try_emplace does not replace an entry.
    m_cacheColors.try_emplace(text.instanceId(), text.color());
    text.set_color(*color);
  } else if (const auto before = m_cacheColors.find(text.instanceId()); before != m_cacheColors.end()) {
    text.set_color(before->second);
  }
}

void XButton::SetObjScale() const {
  (changeObjectScale ? *changeObjectScale : transform())
      .set_localScale(m_IsSelected ? SelectScale : Vector3::one);
}

Handle<XRichText> XButton::FindLabel() {
  // A lookup that finds nothing is tried again at the next call.
  if (!labelText) labelText = EngineExtension::FindComponent<XRichText>(transform(), "Text");
  return labelText;
}

std::optional<std::string> XButton::label() {
  return FindLabel() ? std::optional(labelText->text()) : std::nullopt;
}

void XButton::set_label(std::string text) {
  if (FindLabel()) labelText->set_text(std::move(text));
}

Handle<XImage> XButton::btnImage() const {
  if (!m_BtnImage) m_BtnImage = GetComponent<XImage>();
  return m_BtnImage;
}

std::optional<std::string> XButton::spriteAssetName() const {
  const Handle<XImage> image = btnImage();
  return image ? image->spriteAssetName() : std::nullopt;
}

void XButton::set_spriteAssetName(std::string name) {
  if (const Handle<XImage> image = btnImage()) image->set_spriteAssetName(std::move(name));
}

}  // namespace waystone
