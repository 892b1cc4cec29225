#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

/// Defines a benchmark that `./dev bench name` runs, in a process of its own with a test harness.
///
///     BENCHMARK(timers) {
///       bench::Compare("timers: a pass", c_Passes, ours, reference, 3);
///       bench::ExpectNoAllocation("timers: a pass", ours);
///     }
///
/// Every row prints its figure, the reference's, the ratio and, for timed rows, the spread of the
/// ratio over the rounds, so that a reader sees when the machine was noisy. The run starts with the
/// machine's load average; `--busy` runs the rows beside a load on the machine's other cores.
#define BENCHMARK(name)                                                                  \
  static void Bench_##name();                                                            \
  static const bool c_Enlisted_##name = ::waystone::bench::Enlist(#name, &Bench_##name); \
  static void Bench_##name()

namespace waystone::bench {

using Work = std::function<void()>;
enum class Clock {
  Wall,
  /// The CPU time of every thread of the process.
  Processor,
  /// The CPU time of the calling thread.
  Thread,
};

/// How Compare takes its rounds.
struct Rounds {
  Clock clock = Clock::Wall;
  /// Runs, untimed, before each timed call of either side: to drop what the last call made.
  Work prepare;
  /// Runs, untimed, before each round: a call of each side (which goes first alternates), which so meet
  /// the same state of the world, as a frame that both sides then step.
  Work beforeRound;
  /// At least so many rounds, and more until both sides have taken 1.5 seconds together: enough that
  /// the median and the middle half mean something when a busy machine slows a round or two.
  int minimum = 9;
  /// At most so many rounds, when set: for rows whose preparation takes far longer than their timing.
  int maximum = 0;
  /// Run, untimed, after `prepare` and before each timed call of that side only: for rows whose
  /// two sides share a global pass that must see only the side being timed.
  Work prepareOurs, prepareReference;
};

/// Times `ours` against `reference` in alternating pairs, and reports the median time of one of the
/// `operations` that a call does on each side. The bar is on the median of the pairs' ratios, so one
/// lucky round passes nothing; the middle half of those ratios is printed beside it.
/// What a timed row measured: the median seconds of one operation on each side, and the median of
/// the rounds' ratios.
struct Measured {
  double each = 0, referenceEach = 0, ratio = 0;
};

Measured Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference,
                 double bar, const Rounds& rounds);
Measured Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference,
                 double bar, Clock clock = Clock::Wall);

/// One side-by-side row built for a count of items. `items` is how many items a call of either side
/// handles, so that the row prints the cost of one item. `check`, when set, runs after the row is
/// timed and before it is dropped: to compare what the two sides made.
struct AtCount {
  Work ours, reference;
  int64_t items = 0;
  Rounds rounds;
  Work check;
};
/// How much dearer an item may be at ten times the count than at the count.
constexpr double c_GrowthBar = 1.3;
/// Runs the row that `make` builds at `count` items and again at ten times as many, each against its
/// reference with `bar`, and bars how much ours' cost per item grows from the one to the other with
/// c_GrowthBar. Each row is built, run and dropped before the next is built: the rows share the
/// world's managers and registries, whose passes would walk both counts' items if two were alive.
/// The row at ten times takes at least 25 rounds, unless it sets a maximum: its rounds are long.
///
/// The growth is not the ratio of those two rows, which are timed far apart: a load that starts or
/// stops between them would read as growth. It comes from pairs of rounds of ours, one at each count,
/// taken in turns in the same moments, with the row's hooks before each round as Compare runs them.
/// Each timed round follows two untimed ones of its own row, so that it finds the caches as a block
/// of its own rounds would leave them, not as the other count left them. The bar is on the median of
/// the pairs' ratios of ours' cost per item, and the middle half of them is printed beside it.
///
/// The two counts' rows cannot live in one process: a pass of a shared manager or registry would
/// walk both, and a row built again after a larger one was dropped meets what that one left behind
/// (its entities took twice as long at the count). So each count's row is built in a process of its
/// own, which runs the benchmark again up to this call in a fresh world, as the first row had it,
/// builds that row alone and times a round whenever it is told, on the core that this process ran
/// its rows on. Such a process serves the call of the same place in the benchmark's order and passes
/// over the calls before it, so a later call's `make` must not rely on an earlier one; what it prints
/// goes nowhere, and `check` runs only for the two rows above.
void CompareAtCounts(std::string_view name, int count, const std::function<AtCount(int count)>& make,
                     double bar);
/// The bar of a row shown beside a barred one for comparison: its ratio is printed and never missed.
constexpr double c_NoBar = 0;

/// For times that the benchmark took itself, a round each: seconds for `operations` operations.
Measured ReportRatio(std::string_view name, std::span<const double> ours, std::span<const double> reference,
                     int64_t operations, double bar);
/// For a figure that the benchmark measured itself, once.
void ReportRatio(std::string_view name, double figure, double reference, std::string_view unit, double bar);
/// For a count or a size with a bar of its own.
void ReportLimit(std::string_view name, double figure, std::string_view unit, double limit);

/// Reports how many allocations `work` makes, by any thread, after one call to warm up. The bar is
/// 0. What the GL driver or libcurl allocate themselves, which they do on every call, is shown apart
/// on the line and has no bar.
void ExpectNoAllocation(std::string_view name, const Work& work);

double SecondsOf(const Work& work, Clock clock = Clock::Wall);
/// Allocations so far, by every thread: malloc, calloc, realloc, aligned and plain operator new, and
/// so Lua's allocator too. A benchmark that counts a path itself takes the difference.
int64_t Allocations();
/// True when the run only shows that the benchmarks work: they may then take smaller sizes.
bool IsBrief();

/// Keeps the compiler from dropping the computation of `value`.
inline void Keep(const auto& value) { asm volatile("" : : "r"(&value) : "memory"); }

bool Enlist(std::string_view name, void (*run)());

}  // namespace waystone::bench
