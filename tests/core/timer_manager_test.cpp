/*
 * Drives frame timers through whole frames and records which of them fired. One test destroys the
 * manager from inside a timer's callback, the other throws from one, and both run further frames
 * to see what survived.
 */
#include "core/timers/timer_manager.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(TimerManager, ATimerThatDestroysTheManagerEndsThePassAndLaterTimersGetANewOne) {
  std::vector<int> fired;
  TimerManager::AddFrame([&] { fired.push_back(1); }, 1, 0, 0);
  TimerManager::AddFrame(
      [&] {
        fired.push_back(2);
        SceneObject::FindComponents<TimerManager>().front()->DestroyImmediate();
      },
      1, 0, 0);
  TimerManager::AddFrame([&] { fired.push_back(3); }, 1, 0, 0);
  test::RunFrames(1);
  EXPECT_EQ(fired, (std::vector{1, 2}));
  EXPECT_TRUE(TimerManager::AllTimer().empty());

  test::RunFrames(2);
  EXPECT_EQ(fired.size(), 2u);
  // Adding a timer is enough to get a manager again; the timer fires in both frames, hence 4
  // twice.
  TimerManager::AddFrame([&] { fired.push_back(4); }, 1, 0, 0);
  test::RunFrames(2);
  EXPECT_EQ(fired, (std::vector{1, 2, 4, 4}));
}

TEST(TimerManager, AnErrorInAPassKeepsTheTimersAndTheNextFrameFiresThemAgain) {
  int calls = 0;
  TimerManager::AddFrame(
      [&] {
        // Only the first of three frames throws, so three calls and one logged error show that the
        // timer stayed.
        if (++calls == 1) throw Error("first tick");
      },
      1, 0, 0);
  test::RunFrames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(test::CountLogs("first tick"), 1);
  EXPECT_EQ(TimerManager::AllTimer().size(), 1u);
}

}  // namespace
}  // namespace waystone
