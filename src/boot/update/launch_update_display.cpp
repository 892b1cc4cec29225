#include "boot/update/launch_update.h"
#include "boot/update/update_screen.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr float c_BarSeconds = 0.25f;
constexpr const char* c_LogTag = "Launch ";

}  // namespace

void LaunchUpdate::SetProgress(ProgressType t, float v, const std::string& desc) {
  UpdateScreen::Instance().SetProgress(v, c_BarSeconds);
  if (t == ProgressType::Downloading) UpdateScreen::Instance().SetDescription(desc);
}

Routine LaunchUpdate::Ask(std::string content, UpdateText::Id button) {
  UpdateScreen::Instance().OpenAlert(Text(UpdateText::AlertTitle), content, Text(button));
  while (!UpdateScreen::Instance().isAlertAnswered()) co_await NextFrame();
}

Routine LaunchUpdate::WaitForNetwork() {
  UpdateScreen::Instance().OpenAlert(Text(UpdateText::AlertTitle), Text(UpdateText::NoNetwork), std::nullopt);
  while (!XUtility::IsNetworkValid()) co_await NextFrame();
  UpdateScreen::Instance().CloseAlert();
}

std::string LaunchUpdate::s_LogFilePath() { return AssetDefine::ExternalSDCardsPath() + "launch.log"; }

void LaunchUpdate::RecordLogger(std::string_view content) {
  try {
    XLogger::RecordLog(s_LogFilePath(), content, c_LogTag);
  } catch (const Error& error) {
    Log::Warning(error.what());
  }
}

// In one write: a first start has two lines for each file of the game.
void LaunchUpdate::RecordLines(std::span<const std::string> lines) {
  if (!lines.empty()) RecordLogger(Join(lines, "\n" + XLogger::GetLoggerHead(c_LogTag)));
}

void LaunchUpdate::CheckUpdateLoggerSize() {
  std::error_code failure;
  const auto size = std::filesystem::file_size(s_LogFilePath(), failure);
  if (!failure && std::cmp_greater_equal(size, s_LogFileSize))
    std::filesystem::remove(s_LogFilePath(), failure);
}

void LaunchUpdate::Trace(std::string_view line) {
  if (LogEnabled) XLogger::DEBUG(line);
}

}  // namespace waystone
