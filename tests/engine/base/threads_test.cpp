#include "engine/base/threads.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <latch>

#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(Threads, BlockedTasksHoldUpNoOtherAndReportOnTheMainThread) {
  constexpr int c_Tasks = 12;
  std::latch allRunning(c_Tasks);
  int heard = 0, finished = 0;
  const int listener =
      Log::AddListener([&](LogChannel, const std::string&) { heard += MainThread::IsCurrent(); });
  for (int task = 0; task < c_Tasks; ++task) {
    ThreadPool::Run([&] {
      allRunning.arrive_and_wait();
      Log::Info("from a worker");
      MainThread::Post([&] { ++finished; });
    });
  }
  ThreadPool::Join();
  EXPECT_EQ(heard + finished, 0);
  test::RunFrames();
  EXPECT_EQ(heard, c_Tasks);
  EXPECT_EQ(finished, c_Tasks);
  Log::RemoveListener(listener);
}

TEST(Threads, EachPartRunsOnceSideBySideAndAllAreDoneOnReturn) {
  constexpr int c_Parts = 6;
  std::latch allRunning(c_Parts);
  std::array<int, c_Parts> runs{};
  std::atomic<int> onCaller = 0;
  ThreadPool::RunEach(c_Parts, [&](int part) {
    allRunning.arrive_and_wait();  // would never return if the parts ran one after another
    ++runs[part];
    onCaller += MainThread::IsCurrent();
  });
  EXPECT_EQ(runs, (std::array<int, c_Parts>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(onCaller, 1);
  ThreadPool::RunEach(0, [](int) { ADD_FAILURE() << "no part to run"; });
}

}  // namespace
}  // namespace waystone
