/*
 * Turns the gestures of a test into injected engine input and runs the frames that take it in. The
 * compound gestures are built from the simple ones: a tap is a press and a release, and a drag
 * puts moves between them.
 */
#include "tests/support/input.h"

#include "tests/support/harness.h"

namespace waystone::test {

void MoveTo(float x, float y) {
  Input::InjectMouseMove({x, y});
  RunFrames();
}

void Press(float x, float y, int button) {
  Input::InjectMouseMove({x, y});
  Input::InjectMouseButton(button, true);
  RunFrames();
}

void Release(int button) {
  Input::InjectMouseButton(button, false);
  RunFrames();
}

void Tap(float x, float y, int button) {
  Press(x, y, button);
  Release(button);
}

void Drag(float x1, float y1, float x2, float y2, int frames) {
  Press(x1, y1);
  // At least one step, so that a drag of zero frames still reaches its end and nothing is divided
  // by zero.
  const int steps = std::max(frames, 1);
  for (int step = 1; step <= steps; ++step) {
    const float done = static_cast<float>(step) / static_cast<float>(steps);
    MoveTo(Lerp(x1, x2, done), Lerp(y1, y2, done));
  }
  Release();
}

void Wheel(float x, float y, float notches) {
  Input::InjectMouseMove({x, y});
  Input::InjectWheel({0, notches});
  RunFrames();
}

void Finger(int fingerId, TouchPhase phase, float x, float y) {
  Input::InjectTouch(fingerId, phase, {x, y});
  RunFrames();
}

void Key(KeyCode key, KeyCode modifier) {
  // The modifier goes first both times, so it is down before the key in the same frame.
  for (const bool isDown : {true, false}) {
    Input::InjectKey(modifier, isDown);
    Input::InjectKey(key, isDown);
    RunFrames();
  }
}

void Type(std::string text) {
  Input::InjectText(std::move(text));
  RunFrames();
}

}  // namespace waystone::test
