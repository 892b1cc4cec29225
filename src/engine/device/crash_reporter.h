#pragma once

#include <string>
#include <string_view>

namespace waystone {

/// Writes reports of errors and crashes as text files into "crash_reports" of the save folder.
/// Nothing is sent anywhere. Main thread only.
class CrashReporter {
 public:
  static constexpr int c_MaxReportsPerRun = 100;

  /// From now on reports are written, headed with this id. It may be called again.
  static void Initialize(std::string applicationId);
  /// Also reports each exception that ends a callback, and a fatal signal with its stack.
  static void EnableExceptionHandler();
  /// Does nothing before Initialize. A report that repeats an earlier one is not written again.
  static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);

  static std::string folder();
};

}  // namespace waystone
