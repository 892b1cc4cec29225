#pragma once

#include "engine/reflect/callback.h"

namespace waystone {

/// Ends an event before its owner ends: it lets its listeners go, takes no more, and reads as nil in
/// scripts. Safe from inside one of its listeners.
class EventDropping : EventBase {
 public:
  static void Drop(EventBase& event) { event.*& EventDropping::m_Listeners = mark(); }
  static bool IsDropped(const EventBase& event) { return event.*&EventDropping::m_Listeners == mark(); }

 private:
  /// The empty list that all dropped events share.
  static const std::shared_ptr<const Listeners>& mark() {
    static const auto* c_Mark = new std::shared_ptr<const Listeners>(std::make_shared<Listeners>());
    return *c_Mark;
  }
};

}  // namespace waystone
