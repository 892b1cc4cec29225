/*
 * Checks that preferences persist in a JSON file and that crashes leave reports on disk. Both are
 * judged by the files in their folders rather than by state in memory.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/crash_reporter.h"
#include "engine/device/preferences.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using testing::HasSubstr;

std::string PreferencesFile() { return Device::saveFolder + "/preferences.json"; }

std::string AllReports() {
  // Directory order is unspecified, so callers may look only for text within the result.
  std::string text;
  for (const auto& report : std::filesystem::directory_iterator(CrashReporter::folder()))
    text += ReadFile(report);
  return text;
}

TEST(Preferences, KeepWhatAnEarlierRunSavedAndSaveWithTheFrame) {
  ReplaceFile(PreferencesFile(), R"({"level": 3, "volume": 1.0})");
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  // level holds a number, so asking for a string gives the default.
  EXPECT_EQ(Preferences::GetString("level", "other type"), "other type");
  Preferences::SetString("name", "石");
  test::RunFrames();
  EXPECT_THAT(ReadFile(PreferencesFile()), testing::AllOf(HasSubstr("石"), HasSubstr("level")));
}

TEST(Preferences, ADamagedFileIsSetAside) {
  ReplaceFile(PreferencesFile(), R"({"level": )");
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_TRUE(FileExists(PreferencesFile() + ".damaged"));
}

TEST(CrashReporter, ReportsUncaughtErrorsAndFatalSignals) {
  CrashReporter::Initialize("game-7");
  CrashReporter::EnableExceptionHandler();
  Guarded([] { throw Error("lost sword"); });
  EXPECT_THAT(AllReports(), testing::AllOf(HasSubstr("game-7"), HasSubstr("lost sword")));
  // The abort happens in a child process, so this test goes on and reads the report that the child
  // left.
  EXPECT_DEATH(std::abort(), "");
  EXPECT_THAT(AllReports(), HasSubstr("fatal signal: ABRT"));
}

}  // namespace
}  // namespace waystone
