#include "bench/bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <new>

#include "engine/base/format.h"
#include "tests/support/harness.h"

namespace waystone::bench {
namespace {

constexpr int c_MinRounds = 3;
constexpr double c_SecondsForRounds = 1.5;

thread_local int64_t t_Allocations = 0;
bool s_Brief = false;
bool s_Missed = false;

std::map<std::string_view, void (*)()>& Benchmarks() {
  static std::map<std::string_view, void (*)()> benchmarks;
  return benchmarks;
}

void Print(const std::string& line, bool met) {
  std::printf("%s  %s\n", line.c_str(), met ? "ok" : "MISSED");
  std::fflush(stdout);
  s_Missed |= !met;
}

int RunHere(void (*run)()) {
  const test::Harness harness;
  Log::SetConsoleEnabled(false);
  try {
    run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return s_Missed && !s_Brief;
}

bool RunInChild(void (*run)()) {
  const pid_t child = fork();
  if (child == 0) std::exit(RunHere(run));
  int status = 1;
  waitpid(child, &status, 0);
  return status == 0;
}

}  // namespace

bool Enlist(std::string_view name, void (*run)()) { return Benchmarks().emplace(name, run).second; }
int64_t Allocations() { return t_Allocations; }
bool IsBrief() { return s_Brief; }

double SecondsOf(const Work& work, Clock clock) {
  const auto now = [clock] {
    timespec time{};
    clock_gettime(clock == Clock::Wall ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  work();
  return now() - start;
}

void Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference, double bar,
             Clock clock) {
  double best = 1e300, bestReference = 1e300, spent = 0;
  for (int round = 0; s_Brief ? round < 1 : round < c_MinRounds || spent < c_SecondsForRounds; ++round) {
    const double seconds = SecondsOf(ours, clock), referenceSeconds = SecondsOf(reference, clock);
    best = std::min(best, seconds);
    bestReference = std::min(bestReference, referenceSeconds);
    spent += seconds + referenceSeconds;
  }
  const double each = best / static_cast<double>(operations);
  const auto [scale, unit] = each < 1e-5   ? std::pair(1e9, "ns")
                             : each < 1e-2 ? std::pair(1e6, "us")
                                           : std::pair(1e3, "ms");
  ReportRatio(name, each * scale, bestReference / static_cast<double>(operations) * scale, unit, bar);
}

void ReportRatio(std::string_view name, double figure, double reference, std::string_view unit, double bar) {
  Print(Format("{0,-44}{1,10:f1} {2,-3} reference{3,10:f1} {2,-3} ratio{4,6:f2}  bar {5}", name, figure, unit,
               reference, figure / reference, bar),
        figure <= reference * bar);
}

void ReportLimit(std::string_view name, double figure, std::string_view unit, double limit) {
  Print(Format("{0,-44}{1,10:0.#} {2,-40} bar {3}", name, figure, unit, limit), figure <= limit);
}

void ExpectNoAllocation(std::string_view name, const Work& work) {
  work();
  const int64_t before = Allocations();
  work();
  ReportLimit(name, static_cast<double>(Allocations() - before), "allocations", 0);
}

}  // namespace waystone::bench

void* operator new(size_t size) {
  ++waystone::bench::t_Allocations;
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main(int argc, char** argv) {
  using namespace waystone::bench;
  std::vector<std::string_view> names(argv + 1, argv + argc);
  s_Brief = std::erase(names, "--brief") > 0;
  if (names.empty()) {
    for (const auto& [name, run] : Benchmarks()) names.push_back(name);
  }
  bool allMet = true;
  for (const std::string_view name : names) {
    if (!Benchmarks().contains(name))
      return std::fprintf(stderr, "there is no benchmark %s\n", name.data()), 2;
    allMet &= RunInChild(Benchmarks()[name]);
  }
  return allMet ? 0 : 1;
}
