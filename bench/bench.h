#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// Defines a benchmark that `./dev bench name` runs, in a process of its own with a test harness.
#define BENCHMARK(name)                                                                  \
  static void Bench_##name();                                                            \
  static const bool c_Enlisted_##name = ::waystone::bench::Enlist(#name, &Bench_##name); \
  static void Bench_##name()

namespace waystone::bench {

using Work = std::function<void()>;
enum class Clock { Wall, Processor };

/// Times `ours` against `reference`, in turns and keeping the best of each, and reports the time of
/// one of the `operations` that a call does. The bar is on the ratio.
void Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference, double bar,
             Clock clock = Clock::Wall);
/// For a figure that the benchmark measured itself.
void ReportRatio(std::string_view name, double figure, double reference, std::string_view unit, double bar);
/// For a count or a size with a bar of its own.
void ReportLimit(std::string_view name, double figure, std::string_view unit, double limit);
/// Reports how often `work` calls operator new on this thread, after one call to warm up. The bar is 0.
void ExpectNoAllocation(std::string_view name, const Work& work);

double SecondsOf(const Work& work, Clock clock = Clock::Wall);
/// Calls of operator new on this thread so far.
int64_t Allocations();
/// True when the run only shows that the benchmarks work: they may then take smaller sizes.
bool IsBrief();

/// Keeps the compiler from dropping the computation of `value`.
inline void Keep(const auto& value) { asm volatile("" : : "r"(&value) : "memory"); }

bool Enlist(std::string_view name, void (*run)());

}  // namespace waystone::bench
