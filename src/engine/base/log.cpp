#include "engine/base/log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/threads.h"

namespace waystone {
namespace {

struct LogState {
  std::mutex mutex;  // guards the three members below
  bool console = true;
  bool listened = false;
  std::vector<std::pair<LogChannel, std::string>> pending;

  std::map<int, Log::Listener> listeners;
  int lastListenerId = 0;
  bool delivering = false;
  std::function<void(const std::exception&)> exceptionHandler;
};

// Never destroyed: destructors of statics may still log.
LogState& State() {
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log::Write(LogChannel channel, std::string_view line) {
  LogState& state = State();
  {
    const std::lock_guard lock(state.mutex);
    if (state.console) {
      FILE* console = channel == LogChannel::Info ? stdout : stderr;
      std::fprintf(console, "%.*s\n", static_cast<int>(line.size()), line.empty() ? "" : line.data());
      std::fflush(console);
    }
    if (state.listened) state.pending.emplace_back(channel, line);
  }
  if (MainThread::IsCurrent()) DeliverPending();
}

void Log::Exception(const std::exception& exception) {
  Error(exception.what());
  if (const auto handler = State().exceptionHandler) handler(exception);
}

void Log::SetExceptionHandler(std::function<void(const std::exception&)> handler) {
  State().exceptionHandler = std::move(handler);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  state.listeners[++state.lastListenerId] = std::move(listener);
  const std::lock_guard lock(state.mutex);
  state.listened = true;
  return state.lastListenerId;
}

void Log::RemoveListener(int id) {
  LogState& state = State();
  state.listeners.erase(id);
  const std::lock_guard lock(state.mutex);
  state.listened = !state.listeners.empty();
}

void Log::DeliverPending() {
  LogState& state = State();
  // What a listener logs waits for the next delivery, so that it cannot recurse.
  if (std::exchange(state.delivering, true)) return;
  decltype(state.pending) lines;
  {
    const std::lock_guard lock(state.mutex);
    lines.swap(state.pending);
  }
  for (const auto& [channel, line] : lines) {
    for (const auto& [id, listener] : std::map(state.listeners)) {
      if (state.listeners.contains(id)) Guarded([&] { listener(channel, line); });
    }
  }
  state.delivering = false;
}

void Log::SetConsoleEnabled(bool enabled) {
  const std::lock_guard lock(State().mutex);
  State().console = enabled;
}

}  // namespace waystone
