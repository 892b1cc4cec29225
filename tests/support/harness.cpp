/*
 * Gives a test a scratch folder, a stepped clock, captured logs and ways to run frames. Building a
 * Harness points the device folders into the scratch folder and starts collecting log lines;
 * destroying it shuts the frames down and then deletes the folder. RunFrames and RunSeconds step a
 * fixed count, while RunUntil steps until a condition holds or its time runs out.
 */
#include "tests/support/harness.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone::test {
namespace {

namespace fs = std::filesystem;

std::vector<LogLine> s_Logs;

std::string MakeFolder(std::string_view name) {
  fs::create_directory(ScratchFolder() / name);
  return ScratchFolder() / name;
}

}  // namespace

Harness::Harness() {
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  Device::packageFolder = MakeFolder("package");
  Device::saveFolder = MakeFolder("save");
  Time::UseSteps(c_FrameSeconds);
  Log::AddListener([](LogChannel channel, const std::string& text) { s_Logs.push_back({channel, text}); });
}

Harness::~Harness() {
  Frame::Shutdown();
  std::error_code ignored;
  // A failed removal ends up in the error code and does not throw out of the destructor.
  fs::remove_all(ScratchFolder(), ignored);
}

const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    std::string pattern = fs::temp_directory_path() / "waystone-XXXXXX";
    // mkdtemp writes the real name over the X's in pattern, so the string returned names the
    // folder just made.
    if (!mkdtemp(pattern.data())) throw Error("cannot make the folder {0}", pattern);
    return pattern;
  }();
  return folder;
}

// Programs lie in build/<preset>/bin. A compiled-in path would spoil the compiler's cache.
fs::path SourceFolder() { return fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "../../.."); }

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Frame::Step();
}

void RunSeconds(float seconds) { RunFrames(RoundToInt(static_cast<float>(seconds / c_FrameSeconds))); }

double TimeScale() {
  static const double scale = [] {
    const char* text = std::getenv("WAYSTONE_TEST_TIME_SCALE");
    if (!text || !*text) return 1.0;
    const std::optional<float> value = ParseFloat(text);
    // The negated comparison refuses NaN as well, which a test for less than 1 would let through.
    if (!value || !(*value >= 1))
      throw Error("WAYSTONE_TEST_TIME_SCALE is {0}, not a number of 1 or more", text);
    return static_cast<double>(*value);
  }();
  return scale;
}

// The condition is tested before any frame, so one that already holds costs none. With 10 seconds
// and a scale of 3 the limit is 30.
bool RunUntil(const std::function<bool()>& done, double realSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const double gameStart = Time::preciseRealTime();
  const double limit = realSeconds * TimeScale();
  while (!done()) {
    // A stepped clock runs as fast as the frames do, which a busy machine slows: a wait that the
    // game's own time decides then gives up only once the game too has had the whole limit.
    const bool machineOut = std::chrono::duration<double>(Clock::now() - start).count() > limit;
    const bool gameOut = !Time::isStepped() || Time::preciseRealTime() - gameStart > limit;
    if (machineOut && gameOut) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frame::Step();
  }
  return true;
}

// Pending lines are delivered first, so that a count includes them. The list is the live one, and
// clearing it forgets what was logged.
std::vector<LogLine>& Logs() {
  Log::DeliverPending();
  return s_Logs;
}

int CountLogs(std::string_view part) {
  return static_cast<int>(
      std::ranges::count_if(Logs(), [&](const LogLine& line) { return Contains(line.text, part); }));
}

}  // namespace waystone::test
