#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace waystone {

enum class LogChannel { Info, Warning, Error };

/// The engine's log. Any thread may write; a line is never mixed with another.
class Log {
 public:
  using Listener = std::function<void(LogChannel, const std::string&)>;

  static void Write(LogChannel channel, std::string_view line);
  static void Info(std::string_view line) { Write(LogChannel::Info, line); }
  static void Warning(std::string_view line) { Write(LogChannel::Warning, line); }
  static void Error(std::string_view line) { Write(LogChannel::Error, line); }

  /// Logs an exception that ended a callback, and tells the exception handler. Main thread only.
  static void Exception(const std::exception& exception);
  static void SetExceptionHandler(std::function<void(const std::exception&)> handler);

  /// Listeners hear every line on the main thread: its own lines at once, those of other threads
  /// at the next frame. Main thread only.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  /// Hands the lines of other threads to the listeners. The frame calls it.
  static void DeliverPending();

  /// Whether lines also go to standard output and standard error. They do at first.
  static void SetConsoleEnabled(bool enabled);
};

/// Runs `action`; an exception is logged instead of passed on. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

}  // namespace waystone
