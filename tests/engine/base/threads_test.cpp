#include "engine/base/threads.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
#include <vector>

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

TEST(Threads, TasksQueuedBehindBusyWorkersRunOnceAndAnIdleWorkerWakesForEachLaterOne) {
  // As many blocked tasks as the pool has threads, so that the rest wait in its queue.
  constexpr int c_Blocked = 32, c_Queued = 1000;
  std::latch release(1);
  std::vector<std::atomic<int>> runs(c_Queued);
  for (int task = 0; task < c_Blocked; ++task) ThreadPool::Run([&] { release.wait(); });
  for (int task = 0; task < c_Queued; ++task) ThreadPool::Run([&runs, task] { ++runs[task]; });
  release.count_down();
  ThreadPool::Join();
  int once = 0;
  for (const std::atomic<int>& count : runs) once += count == 1;
  EXPECT_EQ(once, c_Queued);

  // Each task comes when every worker has gone back to sleep: a lost wake would leave it waiting.
  ThreadPool::Run([] {});
  for (int task = 0; task < 200; ++task) {
    std::atomic<bool> done = false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    ThreadPool::Run([&done] { done = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(done) << "task " << task << " was never run";
  }
  ThreadPool::Join();
}

}  // namespace
}  // namespace waystone
