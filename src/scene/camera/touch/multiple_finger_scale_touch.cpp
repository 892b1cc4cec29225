/*
 * Reports zoom steps from the wheel or from exactly two fingers. A turn of the wheel ends the
 * frame's work, so a pinch is not looked at in that frame.
 */
#include "scene/camera/touch/multiple_finger_scale_touch.h"

#include "engine/input/events/event_system.h"
#include "scene/camera/touch/finger_pair.h"

namespace waystone {
namespace {

bool IsOverInterface(const Touch& touch) {
  const Handle<EventSystem> events = EventSystem::current();
  return events && events->IsPointerOverSceneObject(touch.fingerId);
}

}  // namespace

void MultipleFingerScaleTouch::OnUpdate() {
  if (const float wheel = Input::GetAxis(c_WheelAxis); wheel != 0) return onPinch(Sign(wheel));

  const std::optional<FingerPair> fingers = FingerPair::Current();
  if (!fingers) return;
  Log::Info(ToText(Input::touchCount()));
  if (Input::touchCount() != 2) return;

  if (fingers->second.phase == TouchPhase::Began) {
    // A new second finger sets the starting distance, so the gap left by an earlier pinch does not
    // count as a step.
    m_OldDistance = fingers->distance();
  } else if (!IsOverInterface(fingers->first) && !IsOverInterface(fingers->second)) {
    // Fingers going from 200 to 250 pixels apart at a factor of 0.01 give 0.5.
    onPinch((fingers->distance() - m_OldDistance) * factor);
    m_OldDistance = fingers->distance();
  }
}

}  // namespace waystone
