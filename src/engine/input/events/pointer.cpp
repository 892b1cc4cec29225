/*
 * Turns the doings of one pointer into events for scene objects. MoveTo only records position,
 * movement and hit, so it has to run before Press, Drag and Release, which work from that record.
 * Press picks the receivers of the coming events and stores them in the shared event data; Drag
 * and Release read them there, and Release clears them. m_IsDown pairs each release with a press.
 */
#include "engine/input/events/pointer.h"

#include <algorithm>

#include "engine/input/events/event_system.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// Lists the object first and its topmost parent last; an empty handle gives an empty chain.
std::vector<Handle<SceneObject>> WithParents(Handle<SceneObject> object) {
  std::vector<Handle<SceneObject>> chain;
  for (const Transform* node = object ? &object->transform() : nullptr; node; node = node->parent().Get()) {
    chain.emplace_back(node->sceneObject());
  }
  return chain;
}

void SendToThoseNotIn(const std::vector<Handle<SceneObject>>& objects,
                      const std::vector<Handle<SceneObject>>& others, EventType type,
                      PointerEventData& event) {
  for (const Handle<SceneObject>& object : objects) {
    if (std::find(others.begin(), others.end(), object) == others.end()) Events::Send(object, type, event);
  }
}

}  // namespace

Pointer::Pointer(int id, MouseButton button) {
  m_Event->pointerId = id;
  m_Event->button = button;
}

void Pointer::MoveTo(Vector2 position, Vector2 delta, const RaycastResult& hit) {
  m_Event->position = position;
  m_Event->delta = delta;
  m_Event->pointerCurrentRaycast = hit;
}

void Pointer::Hover(Handle<SceneObject> target) {
  // The front of m_Hovered is the object itself, so a target that has not changed sends nothing.
  if (m_Hovered.empty() ? !target : m_Hovered.front() == target) return;
  const std::vector<Handle<SceneObject>> now = WithParents(target);
  // The new chain is stored before any event goes out. From a button in a panel to the panel
  // itself, only the button is in `before` but not in `now`, so it alone gets an exit.
  const std::vector<Handle<SceneObject>> before = std::exchange(m_Hovered, now);
  SendToThoseNotIn(before, now, EventType::PointerExit, event());
  m_Event->pointerEnter = target;
  SendToThoseNotIn(now, before, EventType::PointerEnter, event());
}

void Pointer::Press(EventSystem& system) {
  PointerEventData& event = *m_Event;
  const Handle<SceneObject> hit = event.pointerCurrentRaycast.sceneObject;
  m_IsDown = true;
  // Movement up to the press is not part of a drag; Drag ignores a zero delta.
  event.delta = Vector2::zero;
  event.pressPosition = event.position;
  event.pointerPressRaycast = event.pointerCurrentRaycast;
  event.eligibleForClick = event.useDragThreshold = true;
  event.pointerClick = Events::FindHandler(hit, EventType::PointerClick);
  event.pointerDrag = Events::FindHandler(hit, EventType::Drag);
  const Handle<SceneObject> pressed = Events::FindHandler(hit, EventType::PointerDown);
  // An object that only handles clicks still counts as pressed, though line for line only a real
  // PointerDown handler is sent that event.
  event.pointerPress = pressed ? pressed : event.pointerClick;
  // Needs pointerPress from above, and runs before PointerDown so that its handlers see the new
  // count.
  CountClick();

  if (Events::FindHandler(hit, EventType::Select) != system.currentSelectedSceneObject()) {
    system.SetSelectedSceneObject(nullptr);
  }
  Events::Send(pressed, EventType::PointerDown, event);
  Events::Send(event.pointerDrag, EventType::InitializePotentialDrag, event);
}

void Pointer::CountClick() {
  PointerEventData& event = *m_Event;
  const bool isSameObject = std::exchange(m_LastPressed, event.pointerPress) == event.pointerPress;
  const bool isQuick = Time::unscaledTime() - event.clickTime < c_MultiClickSeconds;
  // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and again 1, as the last gap is
  // 0.4. The sum is taken in 64 bits so that it cannot overflow an int.
  event.clickCount = isSameObject && isQuick ? Saturate(int64_t{event.clickCount} + 1) : 1;
  event.clickTime = Time::unscaledTime();
}

void Pointer::Drag(float threshold) {
  PointerEventData& event = *m_Event;
  if (!m_IsDown || !event.pointerDrag || event.delta == Vector2::zero) return;
  if (!event.dragging) {
    // Measured from the press, not from the last frame: with a threshold of 10, a pointer 6 pixels
    // away waits and one 10 away begins. Once dragging, it is not tested again.
    if (event.useDragThreshold && Distance(event.position, event.pressPosition) < threshold) return;
    BeginDrag();
  }
  Events::Send(event.pointerDrag, EventType::Drag, event);
}

void Pointer::BeginDrag() {
  PointerEventData& event = *m_Event;
  event.dragging = true;
  Events::Send(event.pointerDrag, EventType::BeginDrag, event);
  if (event.pointerPress == event.pointerDrag) return;
  // Another object has taken the pointer, as a list does from a button in it.
  event.eligibleForClick = false;
  // Emptying pointerPress here keeps Release from sending the same object a second PointerUp.
  Events::Send(std::exchange(event.pointerPress, nullptr), EventType::PointerUp, event);
}

void Pointer::Release(bool mayClick) {
  // A release without a press does nothing.
  if (!std::exchange(m_IsDown, false)) return;
  PointerEventData& event = *m_Event;
  Events::Send(event.pointerPress, EventType::PointerUp, event);
  const Handle<SceneObject> under = event.pointerCurrentRaycast.sceneObject;
  // The click handler is looked up again under the pointer, so a release over another child of the
  // same button still clicks.
  if (mayClick && event.eligibleForClick &&
      Events::FindHandler(under, EventType::PointerClick) == event.pointerClick) {
    Events::Send(event.pointerClick, EventType::PointerClick, event);
  }
  if (event.dragging) Events::Send(event.pointerDrag, EventType::EndDrag, event);
  // Cleared last, because the events above still carry these values.
  event.eligibleForClick = event.dragging = false;
  event.pointerPress = event.pointerClick = event.pointerDrag = nullptr;
}

}  // namespace waystone
