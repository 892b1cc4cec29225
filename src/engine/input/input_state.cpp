/*
 * Builds the input state of each frame from queued device events. Advance clears what belonged to
 * the last frame alone, applies events in order until one has to wait, and then lets finger and
 * mouse stand in for each other. The waiting event holds back all behind it, which keeps the order
 * across devices. `mouse` and `fingers` describe the real devices, while held keys, `touches` and
 * the pointer fields mix the two.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace waystone {
namespace {

constexpr int c_FirstButtonKey = static_cast<int>(KeyCode::Mouse0);

// The pointer is good only until the vector is next changed in size.
Touch* FindFinger(std::vector<Touch>& touches, int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace

void InputState::Advance() {
  ForgetLastFrame();
  // With left down, a move and left up queued together, this frame takes the press and stops at
  // the move; the next takes the move and the release.
  const auto apply = [this](const auto& event) { return Apply(event); };
  while (!waiting.empty() && std::visit(apply, waiting.front())) waiting.pop_front();
  ShowFingerAsMouse();
  ShowMouseAsTouch();
}

void InputState::ForgetLastFrame() {
  wentDown.reset();
  wentUp.reset();
  m_ChangedButtons.reset();
  keystrokes.clear();
  mouse.delta = mouse.wheel = pointerDelta = Vector2::zero;
  // A finger that ended has been shown for one frame by now.
  std::erase_if(fingers, [](const Touch& finger) { return finger.hasEnded(); });
  for (Touch& finger : fingers) {
    finger.phase = TouchPhase::Stationary;
    finger.deltaPosition = Vector2::zero;
  }
}

void InputState::SetKey(KeyCode key, bool isDown) {
  // Without a change no flag is set, so a repeated key does not go down again.
  if (IsHeld(key) == isDown) return;
  const auto index = static_cast<size_t>(key);
  held[index] = isDown;
  (isDown ? wentDown : wentUp).set(index);
}

bool InputState::Apply(const KeyChange& change) {
  const int button = static_cast<int>(change.key) - c_FirstButtonKey;
  if (button >= 0) return ApplyButton(button, change.isDown);
  SetKey(change.key, change.isDown);
  // Repeats are recorded too. The modifiers are those held at this point of the queue, not at the
  // end of the frame.
  if (change.isDown) {
    keystrokes.push_back({.key = change.key,
                          .text = {},
                          .shift = IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift),
                          .control = IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl)});
  }
  return true;
}

bool InputState::ApplyButton(int button, bool isDown) {
  if (mouse.isHeld[button] == isDown) return true;
  // A second change of one button in a frame would hide the first, so it waits.
  if (m_ChangedButtons[button]) return false;
  m_ChangedButtons.set(button);
  mouse.isHeld[button] = isDown;
  mouse.isPresent = true;
  SetKey(static_cast<KeyCode>(c_FirstButtonKey + button), isDown);
  return true;
}

bool InputState::Apply(const Typing& typing) {
  // Typed text ends the composition; composing text replaces it and makes no keystroke.
  composition = typing.isComposing ? typing.text : "";
  if (!typing.isComposing) keystrokes.push_back({.text = typing.text});
  return true;
}

bool InputState::Apply(const MouseMove& move) {
  // A button counts where it changed, not where the mouse went afterwards.
  if (m_ChangedButtons.any()) return false;
  if (move.position) {
    // The first move after an absence adds no delta, or the pointer would seem to leap. Later ones
    // add up: from 10 to 14 to 11 gives 1.
    if (mouse.isPresent) mouse.delta += *move.position - mouse.position;
    pointerPosition = mouse.position = *move.position;
    pointerDelta = mouse.delta;
  }
  mouse.isPresent = move.position.has_value();
  return true;
}

bool InputState::Apply(const WheelTurn& turn) {
  mouse.wheel += turn.notches;
  return true;
}

bool InputState::Apply(const Touch& touch) {
  Touch* finger = FindFinger(fingers, touch.fingerId);
  if (!finger) {
    // Events for an unknown finger are used up without effect unless they begin a touch.
    if (touch.phase != TouchPhase::Began) return true;
    if (fingers.empty()) m_LeadingFinger = touch.fingerId;
    fingers.push_back(touch);
    return true;
  }
  // A finger that began or ended in this frame takes no more events, so both phases can be seen.
  if (finger->phase == TouchPhase::Began || finger->hasEnded()) return false;
  finger->deltaPosition += touch.position - finger->position;
  finger->position = touch.position;
  if (touch.hasEnded()) {
    finger->phase = touch.phase;
  } else if (finger->deltaPosition != Vector2::zero) {
    finger->phase = TouchPhase::Moved;
  }
  return true;
}

void InputState::ShowFingerAsMouse() {
  const Touch* finger = m_LeadingFinger ? FindFinger(fingers, *m_LeadingFinger) : nullptr;
  if (!finger) return;
  pointerPosition = finger->position;
  pointerDelta = finger->deltaPosition;
  // When the finger lifts, Mouse0 stays down if the real button is still held.
  SetKey(KeyCode::Mouse0, !finger->hasEnded() || mouse.isHeld[0]);
  // Fingers still down do not take over; a new leader is chosen only when one lands while the list
  // is empty.
  if (finger->hasEnded()) m_LeadingFinger.reset();
}

void InputState::ShowMouseAsTouch() {
  touches = fingers;
  // Taken from the real mouse, since `held` also shows the leading finger as Mouse0 and would give
  // a second touch.
  const bool isHeld = mouse.isHeld[0];
  if ((!isHeld && !m_ChangedButtons[0]) || FindFinger(fingers, 0)) return;
  Touch touch{.position = mouse.position, .deltaPosition = mouse.delta};
  if (!isHeld) {
    touch.phase = TouchPhase::Ended;
  } else if (m_ChangedButtons[0]) {
    touch.deltaPosition = Vector2::zero;
  } else {
    touch.phase = mouse.delta == Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  touches.insert(touches.begin(), touch);
}

}  // namespace waystone
