/*
 * Turns pointer events on the stick into knob positions and virtual axis values. A press or drag
 * is converted to the background's space, limited by axis and range, shown on the knob and then
 * written to the axes. Release and disabling both go through VirtualReset, which centres the knob
 * and writes rest. Taps are followed alongside: a press arms callSingle, a drag disarms it and the
 * release judges it. The button class below does the simpler job of holding a named button down.
 */
#include "ui/controls/joystick/xjoystick.h"

#include <cmath>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/virtual_input.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr float c_DegreesPerRadian = 57.29578f;

Handle<RectTransform> FindRect(Transform& from, std::string_view path) {
  const Handle<Transform> found = from.Find(path);
  return found ? found->asRect() : nullptr;
}

// Records the name even when the axis exists already; such an axis keeps its present value.
void TakeAxis(std::string& made, const std::string& name) {
  made = name;
  if (!VirtualInput::AxisExists(name)) VirtualInput::SetAxis(name, 0);
}

}  // namespace

void XJoystick::CreateVirtualAxes() {
  TakeAxis(m_HorizontalVirtualAxis, horizontalAxisName);
  TakeAxis(m_VerticalVirtualAxis, verticalAxisName);
}

void XJoystick::OnStart() {
  FindParts();
  // Kept so that VirtualReset can bring back a base that followed the pointer.
  if (m_Background) m_StartPos = m_Background->localPosition();
  SetFreeBack();
  PlayEffect(true);
}

void XJoystick::FindParts() {
  m_Transform = transform().asRect();
  m_Background = FindRect(transform(), "Background");
  m_JoystickPivot = FindRect(transform(), "Background/Pivot");
  m_RotateBg = FindRect(transform(), "Background/RotateBg");
  m_FreeBack = FindRect(transform(), "FreeBackground");
  if (m_Background) m_BackgroundGraphic = m_Background->GetComponent<Graphic>();
  if (m_JoystickPivot) m_JoystickPivotGraphic = m_JoystickPivot->GetComponent<Graphic>();
}

void XJoystick::SetFreeBack() {
  if (m_FreeBack) m_FreeBack->sceneObject().SetActive(followDownPos);
}

// Reads m_IsDown, so the pointer handlers set that first.
void XJoystick::PlayEffect(bool instant) {
  const float alpha = m_IsDown || isShowBg ? 1 : fadeUp;
  for (const Handle<Graphic>& graphic : {m_BackgroundGraphic, m_JoystickPivotGraphic})
    if (graphic) graphic->CrossFadeAlpha(alpha, instant ? 0 : tweenTime, true);
}

void XJoystick::OnPointerDown(PointerEventData& event) {
  m_IsDown = true;
  PlayEffect(false);
  // The base moves before the knob is placed, since UpdatePivotPosition measures from the base.
  // The point is taken in the stick's own space, where the base, its direct child, has its local
  // position.
  if (followDownPos && m_Transform && m_Background) {
    if (const auto point =
            RectUtility::ScreenPointToLocalPoint(*m_Transform, event.position, event.pressEventCamera()))
      m_Background->set_localPosition(Vector3(*point, m_Background->localPosition().z));
  }
  if (onSingleCall) {
    callSingle = true;
    singleClickTime = Time::time();
  } else {
    UpdatePivotPosition(event);
  }
  if (onPointDown) onPointDown();
}

void XJoystick::OnDrag(PointerEventData& event) {
  // Any drag ends the possible tap, even when isCanDrag is off and the knob stays put.
  callSingle = false;
  singleClickTime = 0;
  // Runs before the knob moves, so the callback still sees the axes of the previous event.
  if (onDrag) onDrag();
  if (!isCanDrag) return;
  UpdatePivotPosition(event);
  UpdateRotateBg();
}

void XJoystick::UpdatePivotPosition(const PointerEventData& event) {
  if (!m_Background || !m_JoystickPivot) return;
  const auto local =
      RectUtility::ScreenPointToLocalPoint(*m_Background, event.position, event.pressEventCamera());
  if (!local) return;
  // The axis limit comes before the range: with OnlyHorizontal and range 100, (90, 80) becomes
  // (90, 0) and is not shortened.
  Vector2 point = ClampToOptions(*local);
  const auto range = static_cast<float>(MovementRange);
  if (point.magnitude() > range) point = point.normalized() * range;
  m_JoystickPivot->set_localPosition(Vector3(point, 0));
  UpdateVirtualAxes(point);
}

Vector2 XJoystick::ClampToOptions(Vector2 point) const {
  const int options = static_cast<int>(axesToUse);
  if ((options & static_cast<int>(AxisOption::OnlyHorizontal)) != 0) point.y = 0;
  if ((options & static_cast<int>(AxisOption::OnlyVertical)) != 0) point.x = 0;
  return point;
}

void XJoystick::UpdateVirtualAxes(Vector2 value) {
  // A stick with no travel has no direction: it reports rest rather than a division by zero.
  Vector2 axes = MovementRange == 0 ? Vector2() : value / static_cast<float>(MovementRange);
  // With range 100, a knob at (30, 40) gives (0.3, 0.4) without this step and (60, 80) with it.
  if (isNormalized) axes = axes.normalized() * static_cast<float>(MovementRange);
  if (joystickDir) {
    // std::clamp needs its bounds in order, so min and max let each pair be given either way
    // round.
    axes.x = std::clamp(axes.x, std::min(joystickDirH.x, joystickDirH.y),
                        std::max(joystickDirH.x, joystickDirH.y));
    axes.y = std::clamp(axes.y, std::min(joystickDirV.x, joystickDirV.y),
                        std::max(joystickDirV.x, joystickDirV.y));
  }
  if (!m_HorizontalVirtualAxis.empty()) VirtualInput::SetAxis(m_HorizontalVirtualAxis, axes.x);
  if (!m_VerticalVirtualAxis.empty()) VirtualInput::SetAxis(m_VerticalVirtualAxis, axes.y);
}

void XJoystick::UpdateRotateBg() {
  if (!m_RotateBg || !m_JoystickPivot) return;
  m_RotateBg->sceneObject().SetActive(true);
  const Vector3 knob = m_JoystickPivot->localPosition();
  float angle = 0;
  if (knob.x == 0) {
    // Straight down points down, not up.
    angle = knob.y < 0 ? 180 : 0;
  } else {
    // Zero degrees points up and angles grow anticlockwise. std::atan covers only half a circle,
    // so the side of the knob picks the offset: (50, 50) gives 45 - 90 = -45, and (-50, 50) gives
    // -45 + 90 = 45.
    angle = std::atan(knob.y / knob.x) * c_DegreesPerRadian + (knob.x > 0 ? -90.0f : 90.0f);
  }
  m_RotateBg->set_rotation(Quaternion::Euler(0, 0, angle));
}

void XJoystick::OnPointerUp(PointerEventData& /*event*/) {
  m_IsDown = false;
  PlayEffect(false);
  VirtualReset();
  // Still set only if onSingleCall was there at the press and no drag followed, so double taps are
  // counted only under that condition too.
  if (callSingle) {
    const float now = Time::time();
    // Both taps of a double tap also pass here, so onSingleCall runs for each that is short
    // enough.
    if (now - singleClickTime <= CHECK_CLICK_TIME && onSingleCall) onSingleCall();
    if (onDoubleCall) {
      if (onceClick) {
        onDoubleCall();
      } else {
        firstClickTime = now;
      }
      // The first tap sets the flag and the second clears it, so a third tap begins a new pair.
      onceClick = !onceClick;
    }
  }
  callSingle = false;
  singleClickTime = 0;
  if (m_RotateBg) m_RotateBg->sceneObject().SetActive(false);
  if (onPointUp) onPointUp();
}

void XJoystick::OnUpdate() {
  // Forgets a lone first tap: with 0.2 seconds, one released at 5.0 no longer counts in an update
  // after 5.2.
  if (onDoubleCall && onceClick && Time::time() - firstClickTime > CLICKPRESS_TIME) {
    firstClickTime = 0;
    onceClick = false;
  }
}

void XJoystick::VirtualReset() {
  if (m_JoystickPivot) m_JoystickPivot->set_localPosition(Vector3::zero);
  if (followDownPos && m_Background) m_Background->set_localPosition(m_StartPos);
  UpdateVirtualAxes({});
}

// With or without a knob: the axes exist only while the stick is enabled.
void XJoystick::OnDisable() {
  // Must run while the names are still held, or the axes would not be set to rest before they are
  // removed.
  VirtualReset();
  for (std::string* name : {&m_HorizontalVirtualAxis, &m_VerticalVirtualAxis}) {
    if (!name->empty()) VirtualInput::UnregisterAxis(*name);
    // An empty name makes UpdateVirtualAxes skip the axis, so a late drag can't write to it.
    name->clear();
  }
}

void XJoystick::OnDestroy() {
  isShowBg = false;
  onDoubleCall = nullptr;
  onDrag = nullptr;
  onSingleCall = nullptr;
}

void XJoystickButton::OnEnable() {
  // Overwrites a stored ButtonName, so renaming the object renames the button at the next enable.
  ButtonName = sceneObject().name();
  CreateVirtualButton();
}

void XJoystickButton::CreateVirtualButton() {
  m_VerticalVirtualButton = ButtonName;
  if (!VirtualInput::ButtonExists(ButtonName)) VirtualInput::RegisterButton(ButtonName);
}

void XJoystickButton::OnPointerDown(PointerEventData& /*event*/) {
  if (OnPointer) OnPointer(true);
  // The button may have been removed since it was made, so each press checks and makes it again if
  // needed.
  if (m_VerticalVirtualButton.empty() || !VirtualInput::ButtonExists(m_VerticalVirtualButton))
    CreateVirtualButton();
  VirtualInput::SetButton(m_VerticalVirtualButton, true);
}

void XJoystickButton::OnPointerUp(PointerEventData& /*event*/) {
  if (OnPointer) OnPointer(false);
  if (!m_VerticalVirtualButton.empty()) VirtualInput::SetButton(m_VerticalVirtualButton, false);
}

// Lets go of a button held at that moment, which would otherwise stay pressed if no release
// follows.
void XJoystickButton::OnDisable() {
  if (!m_VerticalVirtualButton.empty() && VirtualInput::ButtonExists(m_VerticalVirtualButton))
    VirtualInput::SetButton(m_VerticalVirtualButton, false);
}

}  // namespace waystone
