/*
 * Stores each listener in an entry of its own and, on an event, invokes the entries of that type
 * in list order.
 */
#include "engine/canvas/controls/event_trigger.h"

namespace waystone {

void EventTrigger::AddListener(EventType type, Callback<void(PointerEventData&)> listener) {
  Entry& entry = *triggers.emplace_back(std::make_shared<Entry>());
  entry.eventID = type;
  entry.callback.Add(std::move(listener));
}

void EventTrigger::Fire(EventType type, PointerEventData& event) {
  // A copy: listeners may change the list.
  for (const std::shared_ptr<Entry>& entry : std::vector(triggers)) {
    // The list is public and may hold null pointers, which are skipped.
    if (entry && entry->eventID == type) entry->callback.Invoke(event);
  }
}

}  // namespace waystone
