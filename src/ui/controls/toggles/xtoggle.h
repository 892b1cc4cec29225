#pragma once

#include "engine/canvas/controls/toggle.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

using InvalidSelectEvent = Event<>;

/// The screens' switch: a knob slides between the two ends of its track. The ends are worked out once,
/// at start, from the knob's own width; the knob moves only on a click, `SetPos` or `PlayEffect`, not
/// when code sets the state. While `enabledSelect` is off a click changes nothing and fires
/// `onInvalidSelect` instead.
class XToggle : public Toggle, public XIEvent {
 public:
  /// Puts the knob at the end of the current state at once.
  void SetPos();
  /// Slides the knob there.
  void PlayEffect();
  void ClearEvent() override { DropEvents(onValueChanged, onInvalidSelect); }

  void OnPointerClick(PointerEventData& event) override;

  Handle<RectTransform> m_MoveSceneObject;
  Vector3 StartVec3;
  Vector3 EndVec3;
  bool enabledSelect = true;
  InvalidSelectEvent onInvalidSelect;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static constexpr float c_SlideSeconds = 0.3f;

  Vector3 KnobPositionAtAnchor(Vector2 anchor) const;
};

}  // namespace waystone
