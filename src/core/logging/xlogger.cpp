/*
 * Builds the lines of the levelled log and sends them on. Write drops what the threshold excludes,
 * puts the head before the message and picks the engine channel by level. Record files use the
 * same head but go straight to disk, and exceptions go on to the crash reporter on the main
 * thread.
 */
#include "core/logging/xlogger.h"

#include <unistd.h>

#include <chrono>
#include <ctime>

#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/device/crash_reporter.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

struct LevelStyle {
  std::string_view tag;
  LogChannel channel;
};
// Indexed by the level's number, so the entries must keep the order of DebugLevel.
constexpr std::array<LevelStyle, 4> c_Styles{{{"DEBUG ", LogChannel::Info},
                                              {"INFO ", LogChannel::Info},
                                              {"WARNING ", LogChannel::Warning},
                                              {"ERROR ", LogChannel::Error}}};

std::string LocalTimeText() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t wholeSeconds = system_clock::to_time_t(now);
  std::tm local{};
  // Fills a local struct, because any thread may log and the result of plain localtime is shared
  // between threads.
  localtime_r(&wholeSeconds, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
  // The milliseconds are what is left of the time after its whole seconds, padded to three digits:
  // 7 becomes 007.
  return Format("{0} {1:D3}", text.data(), duration_cast<milliseconds>(now - floor<seconds>(now)).count());
}

}  // namespace

int XLogger::CurrentThreadId() { return gettid(); }

std::string XLogger::GetLoggerHead(std::string_view tag) {
  if (CurrentThreadId() == s_MainThreadId) s_FrameCount = Time::frameCount();
  return Format("[{0} 〈{1}〉] {2}", LocalTimeText(), s_FrameCount.load(), tag);
}

void XLogger::Write(DebugLevel level, std::string_view message) {
  // Needed here as well, since the plain functions such as INFO call Write without asking first.
  if (!Allows(level)) return;
  const LevelStyle& style = At(c_Styles, static_cast<int>(level));
  Log::Write(style.channel, GetLoggerHead(style.tag).append(message));
}

void XLogger::RecordLog(const std::filesystem::path& filePath, std::string_view content,
                        std::string_view tag) {
  // The threshold is not asked: a record is written whatever s_DebugLevel is.
  AppendToFile(filePath, content.empty() ? "\n" : GetLoggerHead(tag).append(content) + "\n");
}

void XLogger::ClearRecordLog(const std::filesystem::path& filePath) {
  // A missing file stays missing; clearing does not create one.
  if (FileExists(filePath)) ReplaceFile(filePath, "");
}

void XLogger::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
  // Logged at INFO, so with a threshold of WARNING or above only the crash reporter hears of it.
  INFO_Format("异常上报：ReportException name:{0} message:{1} stackTrace:{2}", name, message, stackTrace);
  if (MainThread::IsCurrent()) return CrashReporter::ReportException(name, message, stackTrace);
  // The posted task runs after this call has returned, when the viewed texts may be gone, so it
  // owns copies of them.
  MainThread::Post(
      [name = std::string(name), message = std::string(message), stack = std::string(stackTrace)] {
        CrashReporter::ReportException(name, message, stack);
      });
}

}  // namespace waystone
