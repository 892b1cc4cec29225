#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/threads.h"

namespace waystone {
namespace {

/// Where a Lua error's text gives way to its traceback.
constexpr std::string_view c_TracebackStart = "\nstack traceback:";

struct Queued {
  LogMessage message;
  /// Whether the writer gave the stack trace, so that line listeners hear it as part of the line.
  bool isTraceWritten;
};
using Deliver = std::function<void(const Queued&)>;

struct Listening {
  Deliver deliver;
  bool wantsStackTrace;
};

struct LogState {
  std::mutex mutex;  // guards the two members below
  bool console = true;
  std::vector<Queued> pending;
  std::atomic<bool> listened = false;

  // Main thread only.
  std::map<int, Listening> listeners;
  int lastListenerId = 0;
  /// Only those ask for the writer's stack trace.
  int messageListenerCount = 0;
  bool delivering = false;
  bool askingSource = false;
  /// Kept between deliveries, so that a steady stream of messages allocates no queue.
  std::vector<Queued> delivered;
  std::function<void(const std::exception&)> exceptionHandler;
  Log::StackTraceSource stackTraceSource;
};

// Never destroyed: destructors of statics may still log.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

LogType TypeOf(LogChannel channel) {
  switch (channel) {
    case LogChannel::Warning:
      return LogType::Warning;
    case LogChannel::Error:
      return LogType::Error;
    default:
      return LogType::Log;
  }
}

void PrintToConsole(const LogMessage& message, bool withStackTrace) {
  FILE* console = message.channel() == LogChannel::Info ? stdout : stderr;
  const std::string& text = message.text;
  std::fprintf(console, "%.*s\n", static_cast<int>(text.size()), text.data());
  if (withStackTrace) std::fprintf(console, "%s\n", message.stackTrace.c_str());
  std::fflush(console);
}

int AddDeliver(Deliver deliver, bool wantsStackTrace) {
  LogState& state = State();
  state.messageListenerCount += wantsStackTrace ? 1 : 0;
  state.listeners[++state.lastListenerId] = {std::move(deliver), wantsStackTrace};
  state.listened = true;
  return state.lastListenerId;
}

// Asked only when someone listens, on the main thread, and never from inside a listener or the
// source itself: a source may be slow, and must not see its own messages.
void AddStackTraceOfWriter(LogMessage& message) {
  LogState& state = State();
  if (!message.stackTrace.empty() || !state.stackTraceSource || state.messageListenerCount == 0) return;
  if (state.delivering || state.askingSource) return;
  state.askingSource = true;
  try {
    message.stackTrace = state.stackTraceSource();
  } catch (const std::exception& error) {
    message.stackTrace = Format("(no stack trace: {0})", error.what());
  }
  state.askingSource = false;
}

void Enqueue(LogMessage message) {
  LogState& state = State();
  const bool isMainThread = MainThread::IsCurrent();
  const bool isTraceWritten = !message.stackTrace.empty();
  if (isMainThread && state.listened) AddStackTraceOfWriter(message);
  {
    const std::lock_guard lock(state.mutex);
    if (state.console) PrintToConsole(message, isTraceWritten);
    if (state.listened) state.pending.push_back({std::move(message), isTraceWritten});
  }
  if (isMainThread) Log::DeliverPending();
}

}  // namespace

LogChannel LogMessage::channel() const {
  switch (type) {
    case LogType::Log:
      return LogChannel::Info;
    case LogType::Warning:
      return LogChannel::Warning;
    default:
      return LogChannel::Error;
  }
}

std::string LogMessage::line() const { return stackTrace.empty() ? text : text + '\n' + stackTrace; }

void Log::Write(LogChannel channel, std::string_view line) {
  Enqueue(LogMessage{TypeOf(channel), std::string(line), {}});
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  Enqueue(LogMessage{type, std::string(text), std::string(stackTrace)});
}

void Log::Exception(const std::exception& exception) {
  const std::string_view what = exception.what();
  const size_t traceback = what.find(c_TracebackStart);
  if (traceback == std::string_view::npos) {
    Write(LogType::Exception, what, {});
  } else {
    Write(LogType::Exception, what.substr(0, traceback), what.substr(traceback + 1));
  }
  if (const auto handler = State().exceptionHandler) handler(exception);
}

void Log::SetExceptionHandler(std::function<void(const std::exception&)> handler) {
  State().exceptionHandler = std::move(handler);
}

void Log::SetStackTraceSource(StackTraceSource source) { State().stackTraceSource = std::move(source); }

int Log::AddListener(Listener listener) {
  return AddDeliver(
      [listener = std::move(listener)](const Queued& queued) {
        const LogMessage& message = queued.message;
        listener(message.channel(), queued.isTraceWritten ? message.line() : message.text);
      },
      false);
}

int Log::AddMessageListener(MessageListener listener) {
  return AddDeliver([listener = std::move(listener)](const Queued& queued) { listener(queued.message); },
                    true);
}

void Log::RemoveListener(int id) {
  LogState& state = State();
  const auto found = state.listeners.find(id);
  if (found == state.listeners.end()) return;
  state.messageListenerCount -= found->second.wantsStackTrace ? 1 : 0;
  state.listeners.erase(found);
  state.listened = !state.listeners.empty();
}

void Log::DeliverPending() {
  LogState& state = State();
  // What a listener logs waits for the next delivery, so that it cannot recurse.
  if (std::exchange(state.delivering, true)) return;
  std::vector<Queued>& messages = state.delivered;
  {
    const std::lock_guard lock(state.mutex);
    messages.swap(state.pending);
  }
  if (!messages.empty()) {
    // A listener may remove another, or itself; one added now hears the next delivery.
    const auto listeners = state.listeners;
    for (const Queued& queued : messages) {
      for (const auto& [id, listener] : listeners) {
        if (state.listeners.contains(id)) Guarded([&] { listener.deliver(queued); });
      }
    }
    messages.clear();
  }
  state.delivering = false;
}

void Log::SetConsoleEnabled(bool enabled) {
  const std::lock_guard lock(State().mutex);
  State().console = enabled;
}

}  // namespace waystone
