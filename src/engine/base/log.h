#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace waystone {

enum class LogChannel { Info, Warning, Error };

/// What kind of message a line is, for those who keep and filter the log. The numbers are fixed:
/// tools store and compare them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One message as its listeners hear it. The stack trace is empty when none was known.
struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  std::string stackTrace;

  LogChannel channel() const;
  /// As the console shows it: the text, then the stack trace on the lines below.
  std::string line() const;
};

/// The engine's log: one road for every message, whoever writes it. Any thread may write; a line is
/// never mixed with another.
///
/// Listeners hear every message once, on the main thread, in the order of writing: those of the main
/// thread at once, those of other threads (queued under a lock) when the main thread next writes or
/// the frame delivers. A message that a listener writes waits for the next delivery. Each message costs
/// one copy into the queue, and nothing while nobody listens.
class Log {
 public:
  using Listener = std::function<void(LogChannel, const std::string&)>;
  using MessageListener = std::function<void(const LogMessage&)>;
  /// Gives the stack of the code that is writing, or nothing. Called on the main thread only.
  using StackTraceSource = std::function<std::string()>;

  static void Write(LogChannel channel, std::string_view line);
  /// Without a stack trace, the source's is taken, when one is set and this is the main thread.
  static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});
  static void Info(std::string_view line) { Write(LogChannel::Info, line); }
  static void Warning(std::string_view line) { Write(LogChannel::Warning, line); }
  static void Error(std::string_view line) { Write(LogChannel::Error, line); }

  /// Logs an exception that ended a callback, once, as an Exception whose stack trace is the Lua
  /// traceback that its text ends with; then tells the exception handler. Main thread only.
  static void Exception(const std::exception& exception);
  static void SetExceptionHandler(std::function<void(const std::exception&)> handler);
  static void SetStackTraceSource(StackTraceSource source);

  /// Main thread only. A line listener hears LogMessage::line() on its message's channel.
  static int AddListener(Listener listener);
  static int AddMessageListener(MessageListener listener);
  static void RemoveListener(int id);
  /// Hands the messages of other threads to the listeners. The frame calls it.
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
