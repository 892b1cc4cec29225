/*
 * Checks how raw events become the state that Input reports frame by frame, for the mouse,
 * fingers, keys, wheel and axes. Events are queued by the Inject calls, by helpers such as Finger
 * and Wheel, or through SDL's own queue, and take effect when a frame runs. That is why the tests
 * alternate between sending events and running frames before they read.
 */
#include "tests/support/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using namespace test;

TEST(Input, AQuickClickIsSpreadOverFramesAndShowsAsTouchZero) {
  // All four events arrive before a frame has run. The first frame must stop after the press, at x
  // 10, and leave the second move and the release to the next one, or the click would be lost.
  Input::InjectMouseMove({10, 20});
  Input::InjectMouseButton(0, true);
  Input::InjectMouseMove({15, 20});
  Input::InjectMouseButton(0, false);

  RunFrames();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
  RunFrames();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // The 5 pixels from x 10 to 15 read as 0.5, a tenth for each pixel.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  RunFrames();
  EXPECT_EQ(Input::touchCount(), 0);
  // With no touch left, index 0 is out of range and throws.
  EXPECT_THROW(Input::GetTouch(0), Error);
}

TEST(Input, TheFirstFingerAloneWorksTheMouse) {
  Finger(0, TouchPhase::Began, 10, 10);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Finger(1, TouchPhase::Began, 50, 50);
  Finger(1, TouchPhase::Moved, 60, 50);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 0));
  // Finger 1 has moved to x 60, but the mouse stays with finger 0.
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
  Finger(0, TouchPhase::Ended, 10, 10);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  RunFrames();
  // Touches are indexed by place and not by finger: once finger 0 is gone, finger 1 moves up to
  // index 0. It does not inherit the mouse button.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::anyKey());
}

TEST(Input, AKeyGoesDownIsHeldAndGoesUpEachInAFrameOfItsOwn) {
  Input::InjectKey(KeyCode::F5, true);
  RunFrames();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5) && Input::GetKey(KeyCode::F5) && !Input::GetKeyUp(KeyCode::F5));
  RunFrames();
  EXPECT_TRUE(!Input::GetKeyDown(KeyCode::F5) && Input::GetKey(KeyCode::F5));
  Input::InjectKey(KeyCode::F5, false);
  RunFrames();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5) && !Input::GetKey(KeyCode::F5));
  RunFrames();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::F5));
  // The count is one past the last valid code.
  EXPECT_THROW(Input::GetKeyUp(static_cast<KeyCode>(c_KeyCodeCount)), Error);
}

TEST(Input, OneWheelNotchIsAVectorAndAFifthOfTheAxis) {
  Wheel(5, 5, -1);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
  EXPECT_LE(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
  RunFrames();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST(Input, KeyAxesEaseAndCanBeHeld) {
  Input::InjectKey(KeyCode::A, true);
  RunFrames();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  // The raw axis jumps to -1 at once, while the eased one covers a tenth of the way in the first
  // frame.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.1f, 1e-4f);
  RunSeconds(1);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
  // The A key is still down, so this shows that an injected value wins over the keys.
  Input::InjectAxis("Horizontal", 0.25f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
  EXPECT_THROW(Input::GetAxis("Sideways"), Error);
}

TEST(Input, ComesFromTheWindow) {
  Screen::Open();
  Input::set_textEntryArea(Rect(0, 0, 10, 10));
  RunFrames();
  const auto push = [](SDL_EventType type, auto fill) {
    // Zeroed first, so a field that fill leaves alone is 0, such as the motion's y below.
    SDL_Event event{};
    event.type = type;
    fill(event);
    SDL_PushEvent(&event);
  };
  push(SDL_KEYDOWN, [](SDL_Event& e) { e.key.keysym.sym = SDLK_AC_BACK; });
  push(SDL_TEXTINPUT, [](SDL_Event& e) { std::strcpy(e.text.text, "你好"); });
  push(SDL_MOUSEWHEEL, [](SDL_Event& e) { e.wheel.preciseY = 2; });
  push(SDL_MOUSEMOTION, [](SDL_Event& e) { e.motion.x = 5; });
  push(SDL_FINGERDOWN, [](SDL_Event& e) {
    // SDL's finger ids can be any number; Input gives out small ones, so this finger must appear
    // as 0.
    e.tfinger.fingerId = 9876;
    e.tfinger.x = e.tfinger.y = 0.25f;
  });
  RunFrames();

  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::keystrokes().back().text, "你好");
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.4f);
  // SDL counts y down from the top and Input up from the bottom, so SDL's row 0 is the highest row
  // here. Likewise the finger's 0.25 becomes 0.75.
  EXPECT_EQ(Input::mouse().position, Vector2(5, Screen::size().y - 1));
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Scale(Screen::size(), {0.25f, 0.75f}));
}

}  // namespace
}  // namespace waystone
