/*
 * Drives the pointers and the selection once a frame. The first enabled system takes the fingers,
 * then the mouse, then the keystrokes; for each pointer it runs a hit test, moves the pointer,
 * updates what it hovers over and last handles press, drag and release. Handlers run in the middle
 * of all this and may select, disable or press again, which is why several steps look at the state
 * anew.
 */
#include "engine/input/events/event_system.h"

namespace waystone {
namespace {

// In the order of enabling, so when the front system is disabled the next oldest takes over.
std::vector<Handle<EventSystem>>& Enabled() {
  static std::vector<Handle<EventSystem>> systems;
  return systems;
}

}  // namespace

Handle<EventSystem> EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  Raycaster::RaycastAll(screenPoint, hits);
  return hits;
}

// It looks afresh, so the answer does not depend on whether this system has had its update yet.
bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
  // Any negative id means the mouse, whichever button it names, since all buttons share one
  // position.
  if (pointerId < 0) {
    const bool hasPointer = Input::mouse().isPresent || !Input::fingers().empty();
    return hasPointer && !RaycastAll(Input::mousePosition().xy()).empty();
  }
  for (const Touch& touch : Input::touches()) {
    if (touch.fingerId == pointerId) return !RaycastAll(touch.position).empty();
  }
  return false;
}

// State changes before handlers run, so they may call this again. Say A is selected and B is asked
// for: A gets Deselect, and its handler selects C. The inner call tells C and sets m_ToldSelected
// to C; back outside both fields are C, so B, never really selected, hears nothing. Selecting null
// ends at the same test, with both fields empty.
void EventSystem::SetSelectedSceneObject(Handle<SceneObject> object) {
  if (std::exchange(m_Selected, object) == object) return;
  PointerEventData& event = PointerOf(PointerEventData::c_LeftButtonId).event();
  Events::Send(std::exchange(m_ToldSelected, nullptr), EventType::Deselect, event);
  if (m_Selected == m_ToldSelected) return;  // the handler has selected another
  m_ToldSelected = m_Selected;
  Events::Send(m_Selected, EventType::Select, event);
}

void EventSystem::OnEnable() {
  Enabled().emplace_back(this);
  Input::mouse();  // has the input listen from now on
}

// Leaves the list first, so handlers called below already see the next system as current. Pointers
// are let go without a click.
void EventSystem::OnDisable() {
  std::erase(Enabled(), Handle<EventSystem>(this));
  for (auto& [id, pointer] : m_Pointers) {
    pointer.Release(false);
    pointer.Hover(nullptr);
  }
  SetSelectedSceneObject(nullptr);
}

void EventSystem::OnUpdate() {
  if (current() != this) return;
  for (const Touch& finger : Input::fingers()) {
    // Asked again for each finger, as a handler of the one before may have disabled this system.
    if (isActiveAndEnabled()) FollowFinger(finger);
  }
  if (isActiveAndEnabled()) FollowMouse(Input::mouse());
  SendKeystrokes();
}

// The button counts only when the id is new; a known pointer keeps the one it was made with.
// References stay valid as the map grows.
Pointer& EventSystem::PointerOf(int id, MouseButton button) {
  return m_Pointers.try_emplace(id, id, button).first->second;
}

// Returns a copy, so a handler that causes another hit test cannot change the result in use.
RaycastResult EventSystem::ForemostAt(Vector2 screenPoint) {
  Raycaster::RaycastAll(screenPoint, m_Hits);
  return m_Hits.empty() ? RaycastResult() : m_Hits.front();
}

void EventSystem::SimulatePress(Vector2 screenPoint) {
  Pointer pointer(PointerEventData::c_LeftButtonId, MouseButton::Left);
  pointer.MoveTo(screenPoint, Vector2::zero, ForemostAt(screenPoint));
  pointer.Press(*this);
  pointer.Release(false);
}

void EventSystem::FollowFinger(const Touch& finger) {
  Pointer& pointer = PointerOf(finger.fingerId);
  const RaycastResult hit = ForemostAt(finger.position);
  pointer.MoveTo(finger.position, finger.deltaPosition, hit);
  pointer.Hover(hit.sceneObject);
  // Let go here without a click, before FollowButton could do it with one.
  if (finger.phase == TouchPhase::Canceled) pointer.Release(false);
  FollowButton(pointer, !finger.hasEnded(), finger.phase == TouchPhase::Began);
  if (finger.hasEnded()) pointer.Hover(nullptr);
}

void EventSystem::FollowMouse(const MouseState& mouse) {
  const RaycastResult hit = mouse.isPresent ? ForemostAt(mouse.position) : RaycastResult();
  for (int button = 0; button < MouseState::c_ButtonCount; ++button) {
    Pointer& pointer = PointerOf(PointerEventData::c_LeftButtonId - button, static_cast<MouseButton>(button));
    pointer.MoveTo(mouse.position, mouse.delta, hit);
    // One button hovers for all three, or each object would get enter and exit three times.
    if (button == 0) pointer.Hover(hit.sceneObject);
    FollowButton(pointer, mouse.isHeld[button], mouse.isHeld[button] && Input::GetMouseButtonDown(button));
  }
  PointerEventData& event = PointerOf(PointerEventData::c_LeftButtonId).event();
  // Written in every frame, also when zero, so no old scroll lingers in the event.
  event.scrollDelta = mouse.wheel;
  if (mouse.wheel != Vector2::zero) Events::SendUp(hit.sceneObject, EventType::Scroll, event);
}

// A press ends the step, so dragging starts in a later call at the earliest.
void EventSystem::FollowButton(Pointer& pointer, bool isHeld, bool wentDown) {
  if (wentDown && !pointer.isDown()) return pointer.Press(*this);
  // A swipe may move and end in one frame; it is still a drag, and no click.
  if (isHeld || !pointer.event().dragging) pointer.Drag(static_cast<float>(pixelDragThreshold));
  if (!isHeld) pointer.Release(true);
}

void EventSystem::SendKeystrokes() {
  for (const Keystroke& keystroke : Input::keystrokes()) {
    // An object that takes keystrokes gets Return as one too, and no Submit.
    if (Events::Send(m_Selected, keystroke)) continue;
    const bool submits = keystroke.key == KeyCode::Return || keystroke.key == KeyCode::KeypadEnter;
    if (submits && Input::GetKeyDown(keystroke.key)) {
      Events::Send(m_Selected, EventType::Submit, PointerOf(PointerEventData::c_LeftButtonId).event());
    }
  }
}

}  // namespace waystone
