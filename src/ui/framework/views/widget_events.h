#pragma once

#include "core/logging/xlogger.h"
#include "engine/reflect/event_dropping.h"

namespace waystone {

// A widget declares each event as an Event field, fires it from its own passes with FireGuarded, and
// ends it with DropEvents in its ClearEvent.

/// For a component that holds callbacks of its screen. The screen's view calls this when it ends.
class XIEvent {
 public:
  /// Calls its base's first, then drops its own events. A second call finds nothing to do.
  virtual void ClearEvent() = 0;

 protected:
  ~XIEvent() = default;
};

/// Invokes an event or calls a callback. An error is logged, and the caller's pass goes on; the
/// widget may have been destroyed or changed meanwhile.
template <class Listeners>
void FireGuarded(const Listeners& listeners, const auto&... arguments) {
  try {
    if constexpr (std::is_base_of_v<EventBase, Listeners>) {
      listeners.Invoke(arguments...);
    } else {
      listeners(arguments...);
    }
  } catch (const std::exception& error) {
    XLogger::ERROR(error.what());
  }
}

/// From now on they fire nothing and take no listener, and scripts read them as nil.
void DropEvents(std::derived_from<EventBase> auto&... events) { (EventDropping::Drop(events), ...); }

}  // namespace waystone
