#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace waystone::test {

inline constexpr double c_FrameSeconds = 1.0 / 30;

/// The world of one test, benchmark or script: a stepped clock of 30 frames a second, empty package
/// and save folders, no display or sound card, and a record of the log. It shuts the engine down
/// and removes the folders when it ends. Each program's main makes the one there is.
class Harness {
 public:
  Harness();
  Harness(const Harness&) = delete;
  ~Harness();
};

/// A folder that is removed with the harness. The package and save folders lie in it.
const std::filesystem::path& ScratchFolder();
/// The root of the checkout, for fixtures.
std::filesystem::path SourceFolder();

void RunFrames(int count = 1);
void RunSeconds(float seconds);
/// How many times longer than its limits a test may wait by the machine's clock: 1 but where the
/// build says the machine is slow (WAYSTONE_TEST_TIME_SCALE), as under emulation.
double TimeScale();
/// Runs frames until `done`, giving other threads time between them. False after `realSeconds` of
/// the machine's clock, times TimeScale(); where the game's clock is stepped, only once as many
/// seconds have passed on that clock too.
bool RunUntil(const std::function<bool()>& done, double realSeconds = 30);

struct LogLine {
  LogChannel channel;
  std::string text;
};
/// What was logged so far, by any thread.
std::vector<LogLine>& Logs();
/// How many lines contain `part`.
int CountLogs(std::string_view part);

}  // namespace waystone::test
