#pragma once

#include <string>

#include "engine/input/events/handlers.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

class Graphic;

/// The on-screen movement stick. Dragging its knob sets two named virtual axes, which movement code
/// reads like a hardware stick in later frames. The axes exist while it is enabled; a stick disabled
/// before its start leaves them as they are. It can report taps
/// and double taps instead of moving at once: while `onSingleCall` is set, a press waits as a possible
/// tap and moves the knob only once it is dragged. Main thread only.
///
/// Its parts are found at start below its own node: "Background", "Background/Pivot" (the knob),
/// "Background/RotateBg" (a direction indicator) and "FreeBackground"; all but the first two may be missing.
class XJoystick final : public Component,
                        public PointerDownHandler,
                        public DragHandler,
                        public PointerUpHandler {
 public:
  /// Bits: one clears the vertical movement, the other the horizontal one.
  enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

  /// Fades the base and the knob to full while held or `isShowBg`, else to `fadeUp`.
  void PlayEffect(bool instant);
  /// Shows the free area exactly when `followDownPos`.
  void SetFreeBack();
  /// From a knob position, in the background's units.
  void UpdateVirtualAxes(Vector2 value);

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  bool isDown() const { return m_IsDown; }

  bool followDownPos = false;
  int MovementRange = 100;
  /// The axes report the direction scaled to the range, rather than the share of the range travelled.
  bool isNormalized = true;
  bool callSingle = false;
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  Callback<void()> onSingleCall;
  Callback<void()> onDoubleCall;
  Callback<void()> onDrag;
  Callback<void()> onPointDown;
  Callback<void()> onPointUp;
  float firstClickTime = 0;
  bool onceClick = false;
  float CLICKPRESS_TIME = 0.2f;
  float singleClickTime = 0;
  float CHECK_CLICK_TIME = 1;
  float fadeUp = 0.7f;
  float tweenTime = 0.3f;
  bool isCanDrag = true;
  /// Clamps the axes to (minimum, maximum) of `joystickDirH` and `joystickDirV`.
  bool joystickDir = false;
  Vector2 joystickDirH;
  Vector2 joystickDirV;
  bool isShowBg = false;

 private:
  template <class>
  friend struct Bindings;

  void OnEnable() override { CreateVirtualAxes(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void CreateVirtualAxes();
  void FindParts();
  void UpdatePivotPosition(const PointerEventData& event);
  void VirtualReset();
  void UpdateRotateBg();
  Vector2 ClampToOptions(Vector2 point) const;

  Vector3 m_StartPos;
  /// The names the axes were made under, so that a renamed axis is still removed.
  std::string m_HorizontalVirtualAxis;
  std::string m_VerticalVirtualAxis;
  Handle<RectTransform> m_Background;
  Handle<RectTransform> m_Transform;
  Handle<RectTransform> m_JoystickPivot;
  Handle<RectTransform> m_RotateBg;
  Handle<RectTransform> m_FreeBack;
  Handle<Graphic> m_BackgroundGraphic;
  Handle<Graphic> m_JoystickPivotGraphic;
  bool m_IsDown = false;
};

/// Makes an interface element a named virtual button, pressed while it is held. Elements with one
/// object name share one button.
class XJoystickButton final : public Component,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public XIEvent {
 public:
  void CreateVirtualButton();
  void ClearEvent() override { OnPointer = nullptr; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  /// The object's name, from when it is enabled.
  std::string ButtonName;
  std::string AxisName = "Horizontal";
  float value = 0;
  /// The name of the button it works, once made.
  std::string m_VerticalVirtualButton;
  Callback<void(bool)> OnPointer;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ClearEvent(); }
};

}  // namespace waystone
