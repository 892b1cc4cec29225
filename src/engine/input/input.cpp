/*
 * Answers what keys, axes, mouse and touches are doing, and queues the device events that are
 * injected. All of it rests on one Devices object, whose first use also hooks up the window and
 * the frame loop. Once a frame, BeginFrame polls the window and lets InputState work off the
 * queue, so keys, mouse and touches change there and not in between. Injected axes and the text
 * entry area bypass the queue.
 */
#include "engine/input/input.h"

#include <map>

#include "engine/base/text.h"
#include "engine/input/input_state.h"
#include "engine/input/window_input.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr float c_AxisPerPixel = 0.1f;
/// Tools step through lists by one notch when the axis reaches 0.2.
constexpr float c_AxisPerNotch = 0.2f;
/// How far the axis of a pair of keys moves in a second.
constexpr float c_KeyAxisSpeed = 3;

struct Devices {
  InputState state;
  // Moved on once a frame by BeginFrame; GetAxis reads it, while GetAxisRaw works from the held
  // keys.
  Vector2 easedKeyAxes;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, float, std::less<>> injectedAxes;
  std::optional<Rect> textEntryArea;
};

// Declared ahead because TheDevices registers it and its body calls TheDevices.
void BeginFrame();

Devices& TheDevices() {
  // The initializer runs once, so the listeners are added once. Nothing in it may call TheDevices,
  // as entering a static's initialization again is undefined.
  static Devices devices = [] {
    Screen::onEvent().Add(&WindowInput::Translate);
    Frame::On(Phase::Input).Add(&BeginFrame);
    return Devices();
  }();
  return devices;
}

InputState& State() { return TheDevices().state; }

// Two keys for one direction count once and opposite ones cancel: RightArrow with D gives 1, and
// with A held as well 0.
Vector2 KeyAxes() {
  const auto either = [](KeyCode a, KeyCode b) {
    return State().IsHeld(a) || State().IsHeld(b) ? 1.0f : 0.0f;
  };
  return {either(KeyCode::RightArrow, KeyCode::D) - either(KeyCode::LeftArrow, KeyCode::A),
          either(KeyCode::UpArrow, KeyCode::W) - either(KeyCode::DownArrow, KeyCode::S)};
}

void EaseKeyAxes(Vector2& eased) {
  const Vector2 wanted = KeyAxes();
  for (const int axis : {0, 1}) {
    // The product is negative only when the signs differ. From 0.6 with -1 wanted, the axis drops
    // to 0 and, in a frame of 0.02 seconds, moves on to -0.06.
    if (wanted[axis] * eased[axis] < 0) eased[axis] = 0;  // turning round starts from rest
    eased[axis] = MoveTowards(eased[axis], wanted[axis], c_KeyAxisSpeed * Time::unscaledDeltaTime());
  }
}

void BeginFrame() {
  Devices& devices = TheDevices();
  WindowInput::ShowTextEntry(devices.textEntryArea);
  // Polling comes before Advance so that what the window reports now can count in this frame.
  // Easing comes last because it reads the keys that Advance has set.
  Screen::PollEvents();
  devices.state.Advance();
  EaseKeyAxes(devices.easedKeyAxes);
}

float ReadAxis(std::string_view name, Vector2 keyAxes) {
  const auto& injected = TheDevices().injectedAxes;
  // Injected values come first, so they can override a built-in axis as well as add a new name.
  if (const auto found = injected.find(name); found != injected.end()) return found->second;
  if (name == "Horizontal") return keyAxes.x;
  if (name == "Vertical") return keyAxes.y;
  // Already a distance per frame: 30 pixels give 3, whatever the frame took.
  if (name == "Mouse X") return State().pointerDelta.x * c_AxisPerPixel;
  if (name == "Mouse Y") return State().pointerDelta.y * c_AxisPerPixel;
  if (name == "Mouse ScrollWheel") return State().mouse.wheel.y * c_AxisPerNotch;
  throw Error("there is no input axis \"{0}\"", name);
}

size_t IndexOf(KeyCode key) {
  const int code = static_cast<int>(key);
  // The bitsets are indexed with [], which does not check, so every key from a caller has to pass
  // through here.
  if (code < 0 || code >= c_KeyCodeCount) throw Error("{0} is no key code", code);
  return static_cast<size_t>(code);
}

Vector2 Finite(Vector2 value) {
  // Thrown at the caller, before the value can enter the queue and spoil the positions and deltas
  // summed from it.
  if (!Vector3(value).isFinite()) throw Error("the input value {0} is not finite", value);
  return value;
}

void Queue(InputState::DeviceEvent event) { State().waiting.push_back(std::move(event)); }

}  // namespace

KeyCode Input::KeyOfButton(int button) {
  CheckIndex(button, MouseState::c_ButtonCount);
  // Relies on the mouse buttons having consecutive codes.
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

bool Input::GetKey(KeyCode key) { return State().held[IndexOf(key)]; }
bool Input::GetKeyDown(KeyCode key) { return State().wentDown[IndexOf(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().wentUp[IndexOf(key)]; }
bool Input::anyKey() { return State().held.any(); }
bool Input::anyKeyDown() { return State().wentDown.any(); }
Vector3 Input::mousePosition() { return Vector3(State().pointerPosition); }
float Input::GetAxis(std::string_view name) { return ReadAxis(name, TheDevices().easedKeyAxes); }
float Input::GetAxisRaw(std::string_view name) { return ReadAxis(name, KeyAxes()); }
std::span<const Touch> Input::touches() { return State().touches; }
const MouseState& Input::mouse() { return State().mouse; }
std::span<const Touch> Input::fingers() { return State().fingers; }
std::span<const Keystroke> Input::keystrokes() { return State().keystrokes; }
const std::string& Input::compositionString() { return State().composition; }
std::string Input::clipboard() { return WindowInput::clipboard(); }
void Input::set_clipboard(const std::string& text) { WindowInput::set_clipboard(text); }

void Input::set_textEntryArea(std::optional<Rect> area) {
  TheDevices().textEntryArea = area;
  // Drops the unfinished text at once, without waiting for an event to end the composition.
  if (!area) State().composition.clear();
}

void Input::InjectKey(KeyCode key, bool isDown) {
  // KeyCode::None is accepted but not queued; a code out of range throws.
  if (IndexOf(key) != 0) Queue(InputState::KeyChange{key, isDown});
}
void Input::InjectText(std::string text) { Queue(InputState::Typing{ValidUtf8(text), false}); }
void Input::InjectComposition(std::string text) { Queue(InputState::Typing{ValidUtf8(text), true}); }
void Input::InjectMouseMove(Vector2 position) { Queue(InputState::MouseMove{Finite(position)}); }
// A move without a position means that the mouse has left.
void Input::InjectMouseLeave() { Queue(InputState::MouseMove{}); }
void Input::InjectWheel(Vector2 notches) { Queue(InputState::WheelTurn{Finite(notches)}); }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (fingerId < 0) throw Error("a finger's id cannot be negative");
  // The delta stays zero here; InputState works it out from successive positions.
  Queue(Touch{fingerId, Finite(position), Vector2::zero, phase});
}

void Input::InjectAxis(std::string name, std::optional<float> value) {
  auto& injected = TheDevices().injectedAxes;
  if (value) {
    injected[std::move(name)] = *value;
  } else {
    injected.erase(name);
  }
}

}  // namespace waystone
