/*
 * Writes reports of errors and fatal signals to text files below the save folder. Initialize has
 * to come first, after Device's fields are set: it makes the heading, without which the other
 * calls return at once. EnableExceptionHandler then fixes the crash file's path and installs the
 * handlers. ReportException writes one file for each distinct error, while ReportSignal works from
 * the path and heading made beforehand.
 */
#include "engine/device/crash_reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace waystone {
namespace {

std::optional<std::string> s_Heading;
std::set<std::string> s_Reported;

// Made beforehand: a signal handler may not allocate.
std::string s_CrashPath;
std::array<struct sigaction, NSIG> s_PreviousActions;

std::string ReportPath(std::string_view kind) {
  return Format("{0}/{1}-{2}-{3}.txt", CrashReporter::folder(), std::time(nullptr), getpid(), kind);
}

void ReportSignal(int signal) {
  if (const int file = open(s_CrashPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644); file >= 0) {
    for (const std::string_view text : {s_Heading->c_str(), "fatal signal: ", sigabbrev_np(signal), "\n"}) {
      if (write(file, text.data(), text.size()) < 0) break;
    }
    std::array<void*, 64> stack;
    // Writes straight to the file descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(stack.data(), backtrace(stack.data(), stack.size()), file);
    close(file);
  }
  // With the earlier action back in place, the raised signal is handled as if this handler had not
  // been there, and does not come back here. It is blocked until this function returns.
  sigaction(signal, &s_PreviousActions[signal], nullptr);
  raise(signal);
}

void CatchFatalSignals() {
  std::error_code ignored;
  std::filesystem::create_directories(CrashReporter::folder(), ignored);
  void* frame = nullptr;
  backtrace(&frame, 1);  // the first call loads a library
  struct sigaction action = {};
  action.sa_handler = ReportSignal;
  for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    sigaction(signal, &action, &s_PreviousActions[signal]);
  }
}

}  // namespace

std::string CrashReporter::folder() { return Device::saveFolder + "/crash_reports"; }

void CrashReporter::Initialize(std::string applicationId) {
  s_Heading = Format("application: {0}\nversion: {1}\ndevice: {2}\n", applicationId,
                     Device::applicationVersion, Device::deviceName);
}

void CrashReporter::EnableExceptionHandler() {
  // A path that is already set also marks the handlers as installed, so a second call changes
  // nothing.
  if (!s_Heading || !s_CrashPath.empty()) return;
  // The time in this name is that of the call, not of the crash.
  s_CrashPath = ReportPath("crash");
  CatchFatalSignals();
  Log::SetExceptionHandler(
      [](const std::exception& error) { ReportException("uncaught error", error.what(), ""); });
}

void CrashReporter::ReportException(std::string_view name, std::string_view message,
                                    std::string_view stackTrace) {
  if (!s_Heading || s_Reported.size() >= c_MaxReportsPerRun) return;
  const std::string body = Format("{0}: {1}\n{2}\n", name, message, stackTrace);
  // The same name, message and stack trace are reported once per run.
  if (!s_Reported.insert(body).second) return;
  try {
    // The count serves as the kind, so reports within one second get different names: the first
    // ends in "-1.txt", the next in "-2.txt".
    ReplaceFile(ReportPath(std::to_string(s_Reported.size())), *s_Heading + body);
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

}  // namespace waystone
