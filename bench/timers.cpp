/*
 * Times frames with 10,000 waiting timers, half made by AddTimer and half by AddFrame, against a
 * bare loop that asks copies of the same timers whether they are due.
 */
#include "bench/bench.h"
#include "core/timers/timer_manager.h"
#include "engine/objects/time.h"
#include "tests/support/harness.h"

namespace waystone {

BENCHMARK(timers) {
  constexpr int c_Timers = 10'000;
  constexpr int c_Passes = 100;
  constexpr float c_FarAhead = 1e9f;
  for (int timer = 0; timer < c_Timers; ++timer) {
    timer % 2 ? TimerManager::AddTimer([] {}, c_FarAhead) : TimerManager::AddFrame([] {}, 1, 1, c_FarAhead);
  }
  test::RunFrames();

  std::vector<TimerManager::Timer> flat;
  // The timers are copied by value into one contiguous vector, so the reference pays for the
  // checks alone and follows no pointers.
  for (const auto& [id, timer] : TimerManager::AllTimer()) flat.push_back(*timer);
  const auto scans = [&] {
    for (int pass = 0; pass < c_Passes; ++pass) {
      const float now = Time::realTime();
      const int frame = Time::frameCount();
      for (const TimerManager::Timer& timer : flat) {
        if (timer.IsDue(now, frame)) bench::Keep(timer);
      }
    }
  };
  const auto passes = [] { test::RunFrames(c_Passes); };
  bench::Compare("timers: a pass over 10,000 that are not due", c_Passes, passes, scans, 3);
  bench::ExpectNoAllocation("timers: a pass", passes);
}

}  // namespace waystone
