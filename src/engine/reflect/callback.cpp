/*
 * Compares callbacks and edits an event's list of listeners: each change copies the list, alters
 * the copy and puts it in place of the old one, at a cost that grows with the number of listeners.
 */
#include "engine/reflect/callback.h"

#include <algorithm>

#include "engine/reflect/event_dropping.h"

namespace waystone {

bool CallbackBase::SameAs(const CallbackBase& other) const {
  if (m_Target == other.m_Target) return true;
  // An empty callback equals one whose owner is destroyed, since both are false.
  if (!m_Target || !other.m_Target) return !*this && !other;
  return m_Target->identity != decltype(m_Target->identity){} &&
         m_Target->identity == other.m_Target->identity && m_Target->owner == other.m_Target->owner;
}

int EventBase::count() const {
  if (!m_Listeners) return 0;
  return static_cast<int>(std::ranges::count_if(*m_Listeners, [](const auto& each) { return !!*each; }));
}

void EventBase::AddListener(std::shared_ptr<const CallbackBase> listener) {
  if (EventDropping::IsDropped(*this)) return;
  Listeners listeners = m_Listeners ? *m_Listeners : Listeners();
  listeners.push_back(std::move(listener));
  std::erase_if(listeners, [](const auto& each) { return !*each; });
  m_Listeners = std::make_shared<const Listeners>(std::move(listeners));
}

void EventBase::RemoveListener(const CallbackBase& listener) {
  if (!m_Listeners) return;
  Listeners listeners = *m_Listeners;
  const auto found = std::find_if(listeners.rbegin(), listeners.rend(),
                                  [&](const auto& each) { return each->SameAs(listener); });
  if (found == listeners.rend()) return;
  // The base of a reverse iterator lies one past its element, so std::next is needed to land on
  // the found listener.
  listeners.erase(std::next(found).base());
  m_Listeners = std::make_shared<const Listeners>(std::move(listeners));
}

void EventBase::RemoveAllOf(const Object& owner) {
  if (!m_Listeners || m_Listeners->empty()) return;
  Listeners listeners = *m_Listeners;
  // target() is not null here, as AddListener drops every empty callback, the new one included.
  std::erase_if(listeners, [&](const auto& each) { return each->target()->owner == &owner; });
  m_Listeners = std::make_shared<const Listeners>(std::move(listeners));
}

}  // namespace waystone
