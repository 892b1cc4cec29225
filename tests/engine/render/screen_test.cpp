/*
 * Checks that the sleep timeout reaches SDL's screen saver switch and that a refused value leaves
 * the setting unchanged.
 */
#include "engine/render/screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace waystone {
namespace {

TEST(Screen, SleepsAsTheDesktopSaysUnlessToldNeverTo) {
  EXPECT_EQ(Screen::sleepTimeout(), Screen::c_SystemSetting);
  Screen::Open();
  // SDL disables the screen saver by default, so opening the screen has to allow it again.
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  Screen::set_sleepTimeout(Screen::c_NeverSleep);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  Screen::set_sleepTimeout(Screen::c_SystemSetting);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  EXPECT_THROW(Screen::set_sleepTimeout(30), Error);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::c_SystemSetting);
}

}  // namespace
}  // namespace waystone
