#include "bench/bench.h"

#include <link.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/format.h"
#include "tests/support/harness.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WAYSTONE_BENCH_SANITIZED 1
#endif
#endif

namespace waystone::bench {
namespace {

constexpr double c_SecondsForRounds = 1.5;

/// The libraries that allocate on every call by their nature, by a part of their file names.
constexpr std::array<std::pair<const char*, const char*>, 9> c_Allocating{{
    {"_dri.so", "the GL driver"},
    {"libgallium", "the GL driver"},
    {"libLLVM", "the GL driver"},
    {"libEGL", "the GL driver"},
    {"libGLES", "the GL driver"},
    {"libglapi", "the GL driver"},
    {"libcurl", "libcurl"},
    {"libssl", "libcurl"},
    {"libnghttp", "libcurl"},
}};

/// Where the code of one such library lies.
struct Span {
  uintptr_t begin, end;
  int library;
};

/// The allocations of one thread, on a cache line of its own: threads that allocate at once do not
/// contend for a counter, and the count costs the path a plain add.
struct alignas(64) Counter {
  std::atomic<int64_t> allocations = 0;
  std::array<std::atomic<int64_t>, c_Allocating.size()> byLibrary{};
};

/// Slots are never given back, so that a thread's count stays after it ends. The last one is shared
/// by the threads beyond the others, and counts with atomic adds.
constexpr int c_Slots = 1024;
std::array<Counter, c_Slots + 1> s_Counters{};
std::atomic<int> s_Claimed = 0;
// Static thread data of the program itself, so that reading it never allocates; not zero, so that
// it lies in the initialised thread data, as MainThread::IsCurrent explains.
[[gnu::tls_model("initial-exec")]] thread_local int t_Slot = -1;

[[maybe_unused, gnu::noinline]] int Claim() {
  return t_Slot = std::min(s_Claimed.fetch_add(1, std::memory_order_relaxed), c_Slots);
}

[[maybe_unused]] void Add(std::atomic<int64_t>& count, int slot) {
  if (slot == c_Slots) {
    count.fetch_add(1, std::memory_order_relaxed);
  } else {
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }
}

/// The sum over every thread that has allocated.
template <class Count>
int64_t Sum(Count count) {
  int64_t sum = 0;
  const int claimed = std::min(s_Claimed.load(std::memory_order_relaxed), c_Slots + 1);
  for (int slot = 0; slot < claimed; ++slot) sum += count(s_Counters[slot]).load(std::memory_order_relaxed);
  return sum;
}
std::array<Span, 64> s_Spans{};
std::atomic<int> s_SpanCount = 0;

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

std::pair<double, const char*> UnitFor(double seconds) {
  return seconds < 1e-5 ? std::pair(1e9, "ns") : seconds < 1e-2 ? std::pair(1e6, "us") : std::pair(1e3, "ms");
}

/// A round's ratio is its ours against the reference timed beside it, so that both met the same
/// machine. The bar is on the median of those ratios; the middle half of them is the spread.
struct RoundRatios {
  double median, low, high;
};

double MedianOf(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

RoundRatios RatiosOf(std::span<const double> ours, std::span<const double> reference) {
  std::vector<double> ratios;
  for (size_t round = 0; round < std::min(ours.size(), reference.size()); ++round)
    ratios.push_back(ours[round] / reference[round]);
  const double median = MedianOf(ratios);
  std::ranges::sort(ratios);
  return {median, ratios[ratios.size() / 4], ratios[(ratios.size() * 3) / 4]};
}

/// Finds the libraries of c_Allocating among those loaded now. A driver is loaded late, with the
/// first context, so this runs again before every count.
[[maybe_unused]] void FindAllocatingLibraries() {
  s_SpanCount = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        for (size_t library = 0; library < c_Allocating.size(); ++library) {
          if (!info->dlpi_name || !std::strstr(info->dlpi_name, c_Allocating[library].first)) continue;
          for (int header = 0; header < info->dlpi_phnum; ++header) {
            const ElfW(Phdr)& segment = info->dlpi_phdr[header];
            if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || s_SpanCount == s_Spans.size())
              continue;
            const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
            s_Spans[s_SpanCount] = {begin, begin + segment.p_memsz, static_cast<int>(library)};
            ++s_SpanCount;
          }
        }
        return 0;
      },
      nullptr);
}

/// What each of the allocating libraries allocated so far. Itself allocates nothing.
[[maybe_unused]] std::array<int64_t, c_Allocating.size()> LibraryAllocations() {
  std::array<int64_t, c_Allocating.size()> counts{};
  for (size_t library = 0; library < c_Allocating.size(); ++library)
    counts[library] = Sum([library](Counter& counter) -> auto& { return counter.byLibrary[library]; });
  return counts;
}

}  // namespace

bool Enlist(std::string_view name, void (*run)()) { return Benchmarks().emplace(name, run).second; }
int64_t Allocations() {
  return Sum([](Counter& counter) -> auto& { return counter.allocations; });
}
bool IsBrief() { return s_Brief; }

double SecondsOf(const Work& work, Clock clock) {
  const clockid_t id = clock == Clock::Wall        ? CLOCK_MONOTONIC
                       : clock == Clock::Processor ? CLOCK_PROCESS_CPUTIME_ID
                                                   : CLOCK_THREAD_CPUTIME_ID;
  const auto now = [id] {
    timespec time{};
    clock_gettime(id, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  work();
  return now() - start;
}

Measured Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference,
                 double bar, const Rounds& rounds) {
  std::vector<double> oursSeconds, referenceSeconds;
  const auto timed = [&](const Work& work, const Work& side) {
    if (rounds.prepare) rounds.prepare();
    if (side) side();
    return SecondsOf(work, rounds.clock);
  };
  const auto more = [&](double spent) {
    if (s_Brief) return oursSeconds.empty();
    if (rounds.maximum > 0 && std::ssize(oursSeconds) >= rounds.maximum) return false;
    return std::ssize(oursSeconds) < rounds.minimum || spent < c_SecondsForRounds;
  };
  for (double spent = 0; more(spent);) {
    if (rounds.beforeRound) rounds.beforeRound();
    // The side that goes first changes every round, so neither always finds the caches as the other
    // left them, nor always meets the start of a burst of load.
    if (oursSeconds.size() % 2 == 0) {
      oursSeconds.push_back(timed(ours, rounds.prepareOurs));
      referenceSeconds.push_back(timed(reference, rounds.prepareReference));
    } else {
      referenceSeconds.push_back(timed(reference, rounds.prepareReference));
      oursSeconds.push_back(timed(ours, rounds.prepareOurs));
    }
    spent += oursSeconds.back() + referenceSeconds.back();
  }
  return ReportRatio(name, oursSeconds, referenceSeconds, operations, bar);
}

Measured Compare(std::string_view name, int64_t operations, const Work& ours, const Work& reference,
                 double bar, Clock clock) {
  return Compare(name, operations, ours, reference, bar, Rounds{.clock = clock});
}

void CompareAtCounts(std::string_view name, int count, const std::function<AtCount(int count)>& make,
                     double bar) {
  const auto run = [&](int items) {
    const AtCount row = make(items);
    const Measured measured =
        Compare(Format("{0}, {1} items", name, items), row.items, row.ours, row.reference, bar, row.rounds);
    if (row.check) row.check();
    return measured;
  };
  const Measured atCount = run(count);
  const Measured atTenTimes = run(count * 10);
  const auto [scale, unit] = UnitFor(atCount.each);
  const double growth = atTenTimes.each / atCount.each;
  Print(Format("{0,-44}{1,10:f1} {2,-3} at {3,-6}{4,10:f1} {2,-3} ratio{5,6:f2}  {6,-22} bar {7}",
               Format("{0}: an item at ten times", name), atTenTimes.each * scale, unit, count,
               atCount.each * scale, growth, "of the medians", c_GrowthBar),
        growth <= c_GrowthBar);
}

Measured ReportRatio(std::string_view name, std::span<const double> ours, std::span<const double> reference,
                     int64_t operations, double bar) {
  const double each = MedianOf({ours.begin(), ours.end()}) / static_cast<double>(operations);
  const double referenceEach =
      MedianOf({reference.begin(), reference.end()}) / static_cast<double>(operations);
  const auto [scale, unit] = UnitFor(each);
  const auto [median, low, high] = RatiosOf(ours, reference);
  const std::string line = Format(
      "{0,-44}{1,10:f1} {2,-3} reference{3,10:f1} {2,-3} ratio{4,6:f2}  rounds {5:f2}-{6:f2} of {7,-4} ",
      name, each * scale, unit, referenceEach * scale, median, low, high, ours.size());
  const Measured measured{each, referenceEach, median};
  if (bar == c_NoBar) {
    std::printf("%sno bar, for comparison\n", line.c_str());
    std::fflush(stdout);
    return measured;
  }
  Print(line + Format("bar {0}", bar), median <= bar);
  return measured;
}

void ReportRatio(std::string_view name, double figure, double reference, std::string_view unit, double bar) {
  Print(Format("{0,-44}{1,10:f1} {2,-3} reference{3,10:f1} {2,-3} ratio{4,6:f2}  {5,-22} bar {6}", name,
               figure, unit, reference, figure / reference, "one round", bar),
        figure <= reference * bar);
}

void ReportLimit(std::string_view name, double figure, std::string_view unit, double limit) {
  Print(Format("{0,-44}{1,10:0.#} {2,-40} bar {3}", name, figure, unit, limit), figure <= limit);
}

void ExpectNoAllocation(std::string_view name, const Work& work) {
#ifdef WAYSTONE_BENCH_SANITIZED
  work();
  std::printf("%-44s  allocations are not counted under a sanitizer\n", std::string(name).c_str());
#else
  work();
  FindAllocatingLibraries();
  const auto libraryBefore = LibraryAllocations();
  const int64_t before = Allocations();
  work();
  int64_t ours = Allocations() - before;
  const auto libraryAfter = LibraryAllocations();
  std::map<std::string_view, int64_t> inLibraries;
  for (size_t library = 0; library < c_Allocating.size(); ++library)
    inLibraries[c_Allocating[library].second] += libraryAfter[library] - libraryBefore[library];
  std::string inherent;
  for (const auto& [library, made] : inLibraries) {
    if (made == 0) continue;
    ours -= made;
    inherent += Format(", and {0} in {1}", made, library);
  }
  ReportLimit(name, static_cast<double>(ours), "allocations" + inherent, 0);
#endif
}

}  // namespace waystone::bench

#ifndef WAYSTONE_BENCH_SANITIZED
// Every allocation of the process passes here, whoever makes it: operator new and Lua's allocator
// end in these, and so do those of the libraries. They count and hand on to the C library's own.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
void __libc_free(void* memory);
}

namespace {

[[gnu::always_inline]] inline void CountOne(const void* caller) {
  using namespace waystone::bench;
  const int slot = t_Slot >= 0 ? t_Slot : Claim();
  Counter& counter = s_Counters[slot];
  Add(counter.allocations, slot);
  const auto address = reinterpret_cast<uintptr_t>(caller);
  const int spans = s_SpanCount.load(std::memory_order_relaxed);
  for (int span = 0; span < spans; ++span) {
    if (address - s_Spans[span].begin < s_Spans[span].end - s_Spans[span].begin) {
      Add(counter.byLibrary[s_Spans[span].library], slot);
      return;
    }
  }
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_calloc(count, size);
}
// Shrinking in place counts too: the caller cannot tell, and Lua's allocator does it all the time.
void* realloc(void* memory, size_t size) {
  if (size != 0) CountOne(__builtin_return_address(0));
  return __libc_realloc(memory, size);
}
void free(void* memory) { __libc_free(memory); }
void* memalign(size_t alignment, size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** memory, size_t alignment, size_t size) {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  CountOne(__builtin_return_address(0));
  void* allocated = __libc_memalign(alignment, size);
  if (!allocated) return ENOMEM;
  *memory = allocated;
  return 0;
}
void* valloc(size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_valloc(size);
}
void* pvalloc(size_t size) {
  CountOne(__builtin_return_address(0));
  return __libc_pvalloc(size);
}
}
#endif

namespace {

/// The cores this process may run on: fewer than the machine's when it is pinned to some of them, and
/// then a load on every core of the machine would crowd the rows' own core instead of sitting beside it.
unsigned UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

/// Streams through memory on the process's other cores while the rows run, so that a bar is seen to
/// hold on a busy machine: the caches and the memory bus are shared, as on a phone that is doing
/// other things. The threads belong to the parent process, so no row counts their time or memory.
class Load {
 public:
  Load() {
    const unsigned cores = std::max(2u, UsableCores());
    for (unsigned core = 1; core < cores; ++core) m_Threads.emplace_back(&Load::Stream, this);
  }
  ~Load() {
    m_Stop = true;
    for (std::thread& thread : m_Threads) thread.join();
  }
  size_t threads() const { return m_Threads.size(); }

 private:
  // Larger than the last-level caches, so every pass goes out to memory.
  static constexpr size_t c_Bytes = size_t{64} << 20;

  void Stream() {
    std::vector<uint64_t> words(c_Bytes / sizeof(uint64_t), 1);
    uint64_t sum = 0;
    while (!m_Stop.load(std::memory_order_relaxed)) {
      for (uint64_t& word : words) word = (sum += word) ^ (word << 1);
    }
    waystone::bench::Keep(sum);
  }

  std::atomic<bool> m_Stop = false;
  std::vector<std::thread> m_Threads;
};

void PrintMachine() {
  std::array<double, 3> load{};
  if (getloadavg(load.data(), 3) == 3)
    std::printf("load average %.2f %.2f %.2f on %u cores, %u of them for the benchmarks\n", load[0], load[1],
                load[2], std::thread::hardware_concurrency(), UsableCores());
  // Before any row forks, or each child would print it again.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace waystone::bench;
  std::vector<std::string_view> names(argv + 1, argv + argc);
  s_Brief = std::erase(names, "--brief") > 0;
  const bool busy = std::erase(names, "--busy") > 0;
  if (names.empty()) {
    for (const auto& [name, run] : Benchmarks()) names.push_back(name);
  }
  for (const std::string_view name : names) {
    if (!Benchmarks().contains(name))
      return std::fprintf(stderr, "there is no benchmark %s\n", name.data()), 2;
  }
  PrintMachine();
  std::optional<Load> load;
  if (busy) {
    load.emplace();
    std::printf("busy: %zu threads stream through memory beside the rows\n", load->threads());
    std::fflush(stdout);
  }
  bool allMet = true;
  for (const std::string_view name : names) allMet &= RunInChild(Benchmarks()[name]);
  return allMet ? 0 : 1;
}
