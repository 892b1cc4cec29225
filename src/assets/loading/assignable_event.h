#pragma once

#include "engine/reflect/callback.h"

namespace waystone {

/// An event that scripts may also assign a function to. That replaces the function assigned before,
/// and leaves the listeners that others have added.
template <class... Args>
class AssignableEvent : public Event<Args...> {
 public:
  void Assign(Callback<void(Args...)> listener) {
    if (m_Assigned) this->Remove(m_Assigned);
    m_Assigned = std::move(listener);
    if (m_Assigned) this->Add(m_Assigned);
  }

  void Clear() {
    Event<Args...>::Clear();
    m_Assigned = nullptr;
  }

  /// A listener's error is logged, that listener is removed, and the others still run.
  void InvokeDroppingFailures(Args... args) {
    const auto snapshot = this->m_Listeners;
    if (!snapshot) return;
    for (const auto& each : *snapshot) {
      const auto& listener = static_cast<const Callback<void(Args...)>&>(*each);
      if (!Guarded([&] { listener(args...); })) this->Remove(listener);
    }
  }

  Event<Args...>& listeners() { return *this; }

 private:
  Callback<void(Args...)> m_Assigned;
};

}  // namespace waystone
