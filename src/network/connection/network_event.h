#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/xlogger.h"

namespace waystone {

enum class NetworkEventType { CONNECT, DISCONNECTED, ERROR, __DISCONNECTEINTERNAL };

/// What every connection event carries.
struct NetworkEventData {
  const std::string& ToString() const { return error; }

  /// Empty for success.
  std::string error;
};

/// Carries events from any thread to their handlers on the main thread. An event is bound to the
/// handlers that its type has when it is posted. The two locks are never held together.
template <class Data>
class NetworkEvent {
 public:
  /// Must not throw. A worker may be the last to let go of one, so it holds no script function.
  using Handler = std::function<void(const Data&)>;

  void Add(NetworkEventType eventType, Handler handler) {
    const std::lock_guard lock(m_EventMapLock);
    m_EventMap[eventType].push_back(std::move(handler));
  }

  /// From any thread. An event without a handler is dropped.
  void Dispatch(NetworkEventType eventType, Data data = {}) {
    EventObject event{HandlersOf(eventType), std::move(data)};
    if (event.action.empty()) return;
    const std::lock_guard lock(m_WaitLock);
    m_WaitThreadSyncEvent.push_back(std::move(event));
  }

  /// Delivers what was posted before this call. A busy lock costs a frame, never a stall.
  void Update() {
    if (!m_ExecuteEvent.empty()) return;  // called from a handler
    if (const std::unique_lock lock(m_WaitLock, std::try_to_lock); lock) {
      m_ExecuteEvent.swap(m_WaitThreadSyncEvent);
    } else {
      return XLogger::DEBUG("NetworkEvent::Update() Monitor.TryEnte  lock");
    }
    for (const EventObject& event : m_ExecuteEvent) {
      for (const Handler& handler : event.action) handler(event.data);
    }
    m_ExecuteEvent.clear();
  }

  /// Forgets the handlers and the waiting events, but not those being delivered.
  void Clear() {
    {
      const std::lock_guard lock(m_EventMapLock);
      m_EventMap.clear();
    }
    const std::lock_guard lock(m_WaitLock);
    m_WaitThreadSyncEvent.clear();
  }

 private:
  struct EventObject {
    std::vector<Handler> action;
    Data data;
  };

  std::vector<Handler> HandlersOf(NetworkEventType eventType) {
    const std::lock_guard lock(m_EventMapLock);
    const auto found = m_EventMap.find(eventType);
    return found == m_EventMap.end() ? std::vector<Handler>() : found->second;
  }

  std::mutex m_EventMapLock;
  std::map<NetworkEventType, std::vector<Handler>> m_EventMap;
  std::mutex m_WaitLock;
  std::vector<EventObject> m_WaitThreadSyncEvent;
  std::vector<EventObject> m_ExecuteEvent;
};

/// A connection's queue. The payload is null where there is nothing to tell.
using ConnectionEventData = std::shared_ptr<NetworkEventData>;
using ConnectionEvents = NetworkEvent<ConnectionEventData>;

inline ConnectionEventData MakeEventData(std::string error = {}) {
  return std::make_shared<NetworkEventData>(std::move(error));
}

}  // namespace waystone
