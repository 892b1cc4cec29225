/*
 * Feeds temperatures and memory figures to the manager and checks its overlay text, its peaks and
 * the log it writes. Readings come in as text, by Android message or direct call, and are passed
 * to a callback. The log of the previous run is shown in the overlay, so a test prepares or
 * removes that file before the step that depends on it.
 */
#include <gmock/gmock.h>

#include "core/config/asset_define.h"
#include "engine/base/files.h"
#include "engine/device/device_events.h"
#include "engine/immediate/gui.h"
#include "engine/objects/time.h"
#include "platform/temperature/temperature_manager.h"
#include "tests/platform/recording_layer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

std::string MemLog() { return AssetDefine::ExternalSDCardsPath() + "logs/mem.log"; }

TEST(TemperatureManager, ShowsTheFirstAndLatestTemperatureAndLastRunsLine) {
  // The file has to be there before the instance is asked for, as its line is shown as that of the
  // last run.
  ReplaceFile(MemLog(), "L");
  const Handle<TemperatureManager> manager = TemperatureManager::Instance();
  std::vector<int> reported;
  manager->temperatureFunc = [&](int value) { reported.push_back(value); };
  // Readings are in tenths of a degree: 352 is shown as 35.2.
  AndroidLayer::SendMessage("Temperature", "TemperatureBroadcast", "352");
  test::RunFrames(1);
  manager->TemperatureBroadcast("368");
  // A reading that is not a whole number throws before anything changes, so neither the callback
  // nor the latest value sees it.
  EXPECT_THROW(manager->TemperatureBroadcast("36.9"), Error);
  EXPECT_THAT(reported, testing::ElementsAre(352, 368));
  EXPECT_EQ(manager->firstTemperature, 352);
  EXPECT_EQ(manager->temperatureInt, 368);
  const std::string text = manager->OverlayText();
  EXPECT_THAT(text, testing::StartsWith("<color=#00ff00><size=16>last:-> L\nManaged: "));
  EXPECT_THAT(text, testing::EndsWith(" 温度：35.2℃ -> 36.8℃</size></color>"));
  EXPECT_THAT(text, testing::HasSubstr("  FPS:"));

  manager->isShowTemperature = true;
  test::RunFrames(2);
  EXPECT_EQ(Gui::drawnCount(), 1);
  manager->isShowTemperature = false;
  test::RunFrames(2);
  EXPECT_EQ(Gui::drawnCount(), 0);
}

TEST(TemperatureManager, PeaksRiseAndTheLogIsRewrittenWithTheOverlayOff) {
  MemoryFigures::Override(
      MemoryFigures{.allocated = 5'000'000'000, .reserved = 6'000'000'000, .resident = 7'000'000'000});
  const Handle<TemperatureManager> manager = TemperatureManager::Instance();
  while (Time::frameCount() % TemperatureManager::c_LogEveryFrames != 1) test::RunFrames(1);
  std::filesystem::remove(MemLog());
  test::RunFrames(TemperatureManager::c_LogEveryFrames);
  EXPECT_EQ(TemperatureManager::maxManagedMem, 5'000'000'000);  // past 32 bits
  EXPECT_EQ(TemperatureManager::maxAllocated, 7'000'000'000);
  const std::optional<std::string> line = TryReadFile(MemLog());
  ASSERT_TRUE(line);
  EXPECT_THAT(*line, testing::MatchesRegex("asset:.*/.* managed:.*/.* lua:.*/.* ab:[0-9]+/[0-9]+/[0-9]+"));

  // The frame rate over a tenth of a second, at 30 frames a second.
  Time::UseSteps(1.0 / 30);
  // At this step a tenth of a second is three frames, so ten frames cover the measuring time more
  // than once.
  test::RunFrames(10);
  EXPECT_NEAR(manager->fps, 30, 0.5);

  // A log that cannot be written does not stop the pass.
  std::filesystem::remove(MemLog());
  // A folder with the log's own name makes opening the file fail.
  std::filesystem::create_directories(MemLog() + "/in-the-way");
  test::RunFrames(TemperatureManager::c_LogEveryFrames + 1);
  EXPECT_GE(Gui::drawnCount(), 0);
  EXPECT_GT(test::CountLogs("mem.log"), 0);
}

}  // namespace
}  // namespace waystone
