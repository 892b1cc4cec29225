#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/key_code.h"

namespace waystone {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;

  bool hasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key that went down or repeated, or else text that was typed.
struct Keystroke {
  KeyCode key = KeyCode::None;
  std::string text;
  bool shift = false;
  bool control = false;
};

/// The mouse itself, whatever the fingers do.
struct MouseState {
  static constexpr int c_ButtonCount = 3;

  /// False until it first moves, and after it has left the window.
  bool isPresent = false;
  Vector2 position;
  Vector2 delta;
  /// In notches; away from the user is up.
  Vector2 wheel;
  std::array<bool, c_ButtonCount> isHeld{};
};

/// Keys, mouse and fingers as they stand in this frame. Positions are in pixels from the bottom left of
/// the screen. It listens to the window from its first use on. Main thread only.
///
/// The left button also appears as touch 0, and the first finger also as the mouse and its left button.
/// A press and its release never fall into one frame: a pointer that is too quick waits for the next.
class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Mouse buttons count.
  static bool anyKey();
  static bool anyKeyDown();

  // 0 is the left button, 1 the right and 2 the middle.
  static bool GetMouseButton(int button) { return GetKey(KeyOfButton(button)); }
  static bool GetMouseButtonDown(int button) { return GetKeyDown(KeyOfButton(button)); }
  static bool GetMouseButtonUp(int button) { return GetKeyUp(KeyOfButton(button)); }
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta() { return mouse().wheel; }

  /// "Horizontal" and "Vertical" (arrows and WASD, from -1 to 1), "Mouse X" and "Mouse Y" (0.1 a pixel),
  /// "Mouse ScrollWheel" (0.2 a notch, up positive), or one that was injected. Any other name is an error.
  static float GetAxis(std::string_view name);
  /// The same, but the keys' axes do not ease in and out.
  static float GetAxisRaw(std::string_view name);

  /// In the order of touching down. One that ended is there for this last frame.
  static std::span<const Touch> touches();
  static int touchCount() { return Count(touches()); }
  static Touch GetTouch(int index) { return At(touches(), index); }

  // The two devices apart, neither standing in for the other.
  static const MouseState& mouse();
  static std::span<const Touch> fingers();

  /// Those of this frame, in order.
  static std::span<const Keystroke> keystrokes();
  /// What the input method is still composing.
  static const std::string& compositionString();
  /// Turns the input method or the screen keyboard on beside a place on the screen, or off.
  static void set_textEntryArea(std::optional<Rect> area);

  static std::string clipboard();
  static void set_clipboard(const std::string& text);

  // The window's events come in through these, and so can anyone's. They take effect from the next frame on.
  /// Pressing a held key repeats it.
  static void InjectKey(KeyCode key, bool isDown);
  static void InjectText(std::string text);
  static void InjectComposition(std::string text);
  static void InjectMouseMove(Vector2 position);
  static void InjectMouseLeave();
  static void InjectMouseButton(int button, bool isDown) { InjectKey(KeyOfButton(button), isDown); }
  static void InjectWheel(Vector2 notches);
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  /// Holds an axis at a value, or lets go of it. This one takes effect at once.
  static void InjectAxis(std::string name, std::optional<float> value);

 private:
  static KeyCode KeyOfButton(int button);
};

}  // namespace waystone
