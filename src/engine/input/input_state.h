#pragma once

#include <bitset>
#include <deque>
#include <variant>

#include "engine/input/input.h"

namespace waystone {

/// Turns a queue of device events into the state of one frame after another. Input holds the one there is.
class InputState {
 public:
  struct KeyChange {
    KeyCode key;
    bool isDown;
  };
  struct Typing {
    std::string text;
    bool isComposing;
  };
  struct MouseMove {
    /// Nothing when it left the window.
    std::optional<Vector2> position;
  };
  struct WheelTurn {
    Vector2 notches;
  };
  using DeviceEvent = std::variant<KeyChange, Typing, MouseMove, WheelTurn, Touch>;
  using Keys = std::bitset<c_KeyCodeCount>;

  /// Begins a frame, with as many of the waiting events as fit into one.
  void Advance();
  bool IsHeld(KeyCode key) const { return held[static_cast<size_t>(key)]; }

  std::deque<DeviceEvent> waiting;

  Keys held, wentDown, wentUp;
  std::vector<Keystroke> keystrokes;
  std::string composition;
  MouseState mouse;
  std::vector<Touch> fingers;

  // Mouse and fingers, each standing in for the other.
  std::vector<Touch> touches;
  Vector2 pointerPosition, pointerDelta;

 private:
  void ForgetLastFrame();
  // Each returns false, having done nothing, when its event has to wait for the next frame.
  bool Apply(const KeyChange& change);
  bool Apply(const Typing& typing);
  bool Apply(const MouseMove& move);
  bool Apply(const WheelTurn& turn);
  bool Apply(const Touch& touch);
  bool ApplyButton(int button, bool isDown);
  void SetKey(KeyCode key, bool isDown);
  void ShowFingerAsMouse();
  void ShowMouseAsTouch();

  std::bitset<MouseState::c_ButtonCount> m_ChangedButtons;
  /// The finger that stands in for the mouse.
  std::optional<int> m_LeadingFinger;
};

}  // namespace waystone
