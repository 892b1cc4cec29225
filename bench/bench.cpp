#include "bench/bench.h"

#include <fcntl.h>
#include <link.h>
#include <sched.h>
#include <spawn.h>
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
#include <string>
#include <thread>
#include <vector>

#include "engine/base/error.h"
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
/// The benchmark that this process runs, and how many growths it took so far.
std::string_view s_Running;
int s_Growths = 0;

/// In a process that serves one count of a growth: which growth of the benchmark, which count (0 at
/// the count, 1 at ten times), and the core that its rounds run on.
struct Serving {
  int ordinal = 0, side = -1, core = -1;
};
Serving s_Serving;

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

bool RunInChild(std::string_view name, void (*run)()) {
  s_Running = name;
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

/// At least so many pairs of rounds for a growth.
constexpr int c_GrowthPairs = 9;
/// The untimed rounds of a row before each of its timed ones. The other count's round ran since this
/// row's last one and took its data out of the caches; the timed round must find them as a block of
/// this row's own rounds leaves them, neither colder nor warmer. After one warm-up, a round at the
/// count still took 2 to 5% longer than the round after it; after two, under 1.5%.
constexpr int c_WarmUps = 2;

/// The fewest rounds of the ratio row at ten times the count.
constexpr int c_RoundsAtTenTimes = 25;

constexpr int c_OrdersPipe = 100, c_TimesPipe = 101;

/// What a serving process tells once its row is built.
struct Served {
  int64_t items = 0;
  int minimum = 0, maximum = 0;
};

void WriteAll(int pipe, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(pipe, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw Error("a growth's pipe closed: {0}", std::strerror(errno));
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

/// False when the other end closed the pipe before anything was read.
bool ReadAll(int pipe, void* data, size_t size) {
  auto* bytes = static_cast<char*>(data);
  const size_t wanted = size;
  while (size > 0) {
    const ssize_t read = ::read(pipe, bytes, size);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw Error("a growth's pipe failed: {0}", std::strerror(errno));
    if (read == 0) {
      if (size == wanted) return false;
      throw Error("a growth's pipe closed within a message");
    }
    bytes += read;
    size -= static_cast<size_t>(read);
  }
  return true;
}

/// One round of ours, after the hooks that Compare runs before it.
double OursRound(const AtCount& row) {
  const Rounds& rounds = row.rounds;
  if (rounds.beforeRound) rounds.beforeRound();
  if (rounds.prepare) rounds.prepare();
  if (rounds.prepareOurs) rounds.prepareOurs();
  return SecondsOf(row.ours, rounds.clock);
}

/// In a serving process: tells that the row is built, then times a round of it on every order until
/// the pipe closes, and ends the process.
[[noreturn]] void Serve(const AtCount& row) {
  // The thread stays on the core that the rows ran on: a process that sleeps between its rounds
  // would otherwise wake on a core that a load took meanwhile, and share it until it is moved.
  if (s_Serving.core >= 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(s_Serving.core, &set);
    sched_setaffinity(0, sizeof set, &set);
  }
  const Served served{row.items, row.rounds.minimum, row.rounds.maximum};
  WriteAll(c_TimesPipe, &served, sizeof served);
  for (char order = 0; ReadAll(c_OrdersPipe, &order, 1);) {
    for (int round = 0; round < c_WarmUps; ++round) OursRound(row);
    const double seconds = OursRound(row);
    WriteAll(c_TimesPipe, &seconds, sizeof seconds);
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

/// A process of this program that runs the benchmark's setup again, builds the row of one count of
/// its growth and times its rounds when told.
class Side {
 public:
  Side(int ordinal, int side, int core) : m_Side(side) {
    std::array<int, 2> orders{}, times{};
    if (pipe2(orders.data(), O_CLOEXEC) != 0 || pipe2(times.data(), O_CLOEXEC) != 0)
      throw Error("no pipe for a growth: {0}", std::strerror(errno));
    std::vector<std::string> arguments{"waystone_bench",       "--serve",
                                       std::string(s_Running), std::to_string(ordinal),
                                       std::to_string(side),   std::to_string(core)};
    if (s_Brief) arguments.emplace_back("--brief");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, orders[0], c_OrdersPipe);
    posix_spawn_file_actions_adddup2(&actions, times[1], c_TimesPipe);
    // What the setup prints was printed by this process already.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&m_Process, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(orders[0]);
    close(times[1]);
    m_Orders = orders[1];
    m_Times = times[0];
    if (spawned != 0) {
      m_Process = -1;
      throw Error("could not start the rows of a growth: {0}", std::strerror(spawned));
    }
  }
  ~Side() {
    // The serving process ends when its orders close.
    close(m_Orders);
    close(m_Times);
    if (m_Process > 0) waitpid(m_Process, nullptr, 0);
  }
  Side(const Side&) = delete;
  Side& operator=(const Side&) = delete;

  Served Ready() const {
    Served served;
    if (!ReadAll(m_Times, &served, sizeof served))
      throw Error("the row of a growth's {0} ended before it was built", Which());
    return served;
  }

  /// Seconds of one timed round.
  double Round() const {
    const char order = 'r';
    WriteAll(m_Orders, &order, 1);
    double seconds = 0;
    if (!ReadAll(m_Times, &seconds, sizeof seconds))
      throw Error("the row of a growth's {0} ended before its round", Which());
    return seconds;
  }

 private:
  const char* Which() const { return m_Side == 0 ? "count" : "ten times"; }

  int m_Side;
  pid_t m_Process = -1;
  int m_Orders = -1, m_Times = -1;
};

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
  const int ordinal = s_Growths++;
  const std::array<int, 2> counts{count, count * 10};
  if (s_Serving.side >= 0) {
    if (ordinal == s_Serving.ordinal) Serve(make(counts[s_Serving.side]));
    return;
  }
  const auto run = [&](int items) {
    AtCount row = make(items);
    // A round at ten times the count takes ten times as long, and 1.5 seconds hold few of them: a
    // load that slows three of nine rounds moves their median. So the row takes more.
    if (items > count && row.rounds.maximum == 0)
      row.rounds.minimum = std::max(row.rounds.minimum, c_RoundsAtTenTimes);
    const Measured measured =
        Compare(Format("{0}, {1} items", name, items), row.items, row.ours, row.reference, bar, row.rounds);
    if (row.check) row.check();
    return measured;
  };
  run(count);
  run(count * 10);

  // The two counts' rows are built at once, each in its process, and then timed in turns.
  // Both serving processes run their rounds on this process's core: the one that a --busy load left free.
  const int core = sched_getcpu();
  Side atCount(ordinal, 0, core), atTenTimes(ordinal, 1, core);
  const std::array<Side*, 2> sides{&atCount, &atTenTimes};
  const std::array<Served, 2> rows{atCount.Ready(), atTenTimes.Ready()};
  const int minimum = std::max({c_GrowthPairs, rows[0].minimum, rows[1].minimum});
  const int maximum = std::max(rows[0].maximum, rows[1].maximum);
  // Ours' seconds of an item in each round, at the count and at ten times.
  std::array<std::vector<double>, 2> each;
  const auto more = [&](double spent) {
    const auto pairs = std::ssize(each[0]);
    if (s_Brief) return pairs == 0;
    if (maximum > 0 && pairs >= maximum) return false;
    return pairs < minimum || spent < c_SecondsForRounds;
  };
  for (double spent = 0; more(spent);) {
    // Which count goes first alternates, as in Compare.
    const size_t first = each[0].size() % 2;
    std::array<double, 2> seconds{};
    seconds[first] = sides[first]->Round();
    seconds[1 - first] = sides[1 - first]->Round();
    for (size_t side = 0; side < 2; ++side)
      each[side].push_back(seconds[side] / static_cast<double>(rows[side].items));
    spent += seconds[0] + seconds[1];
  }
  const double atCountEach = MedianOf(each[0]), atTenTimesEach = MedianOf(each[1]);
  const auto [scale, unit] = UnitFor(atCountEach);
  const auto [growth, low, high] = RatiosOf(each[1], each[0]);
  Print(
      Format("{0,-44}{1,10:f1} {2,-3} at {3,-6}{4,10:f1} {2,-3} ratio{5,6:f2}  pairs {6:f2}-{7:f2} of {8,-4} "
             "bar {9}",
             Format("{0}: an item at ten times", name), atTenTimesEach * scale, unit, count,
             atCountEach * scale, growth, low, high, each[0].size(), c_GrowthBar),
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
  // A process that a growth started for one of its counts.
  if (names.size() == 5 && names[0] == "--serve" && Benchmarks().contains(names[1])) {
    s_Running = names[1];
    s_Serving = {std::atoi(names[2].data()), std::atoi(names[3].data()), std::atoi(names[4].data())};
    return RunHere(Benchmarks()[names[1]]);
  }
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
  for (const std::string_view name : names) allMet &= RunInChild(name, Benchmarks()[name]);
  return allMet ? 0 : 1;
}
