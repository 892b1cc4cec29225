#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace waystone {

/// The game's levelled log: "[2026-03-05 14:07:09 123 〈4512〉] INFO LuaMain". Any thread may log.
class XLogger {
 public:
  enum class DebugLevel { DEBUG, INFO, WARNING, ERROR, NOLOG };

  static void DEBUG(std::string_view message) { Write(DebugLevel::DEBUG, message); }
  static void INFO(std::string_view message) { Write(DebugLevel::INFO, message); }
  static void WARNING(std::string_view message) { Write(DebugLevel::WARNING, message); }
  static void ERROR(std::string_view message) { Write(DebugLevel::ERROR, message); }

  // As Format. Nothing is formatted for a level that is off.
  static void DEBUG_Format(std::string_view format, const auto&... args) {
    if (Allows(DebugLevel::DEBUG)) DEBUG(Format(format, args...));
  }
  static void INFO_Format(std::string_view format, const auto&... args) {
    if (Allows(DebugLevel::INFO)) INFO(Format(format, args...));
  }
  static void WARNING_Format(std::string_view format, const auto&... args) {
    if (Allows(DebugLevel::WARNING)) WARNING(Format(format, args...));
  }
  static void ERROR_Format(std::string_view format, const auto&... args) {
    if (Allows(DebugLevel::ERROR)) ERROR(Format(format, args...));
  }

  static bool Allows(DebugLevel level) { return s_DebugLevel <= level; }
  static void Write(DebugLevel level, std::string_view message);
  static std::string GetLoggerHead(std::string_view tag);

  /// Appends a line to a file; without content, a bare line break. Throws when it cannot.
  static void RecordLog(const std::filesystem::path& filePath, std::string_view content,
                        std::string_view tag);
  static void ClearRecordLog(const std::filesystem::path& filePath);
  /// Logs it and hands it to the crash reporter.
  static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);

  static int CurrentThreadId();

  /// Lower levels are dropped.
  static inline std::atomic<DebugLevel> s_DebugLevel = DebugLevel::DEBUG;
  /// The thread whose heads refresh the frame number; the others show the one it saw last.
  static inline std::atomic<int> s_MainThreadId = CurrentThreadId();

 private:
  static inline std::atomic<int> s_FrameCount = 0;
};

}  // namespace waystone
