#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/reflect/handle.h"

namespace waystone {

/// The function behind a Callback. Copies of a callback share one.
struct CallbackTarget {
  virtual ~CallbackTarget() = default;

  /// Set when the callback ends with an object.
  Handle<Object> owner;
  /// The bytes of a function pointer, member pointer or script function; all zero for a lambda.
  std::array<uintptr_t, 2> identity{};
};

/// What all callbacks share, for code that knows the signature only at run time.
class CallbackBase {
 public:
  /// False when empty, and once its owner is destroyed.
  explicit operator bool() const {
    return m_Target && (m_Target->owner.instanceId() == 0 || m_Target->owner);
  }
  CallbackTarget* target() const { return m_Target.get(); }

  /// Equal are copies of one callback, the same Lua function, and the same method of one object.
  bool SameAs(const CallbackBase& other) const;

 protected:
  std::shared_ptr<CallbackTarget> m_Target;
};

template <class Signature>
class Callback;

/// Holds a C++ or a Lua function. It may be reassigned or cleared from inside its own call.
/// Calling an empty one does nothing and gives R(). An error inside it reaches the caller; wrap the
/// call in Guarded to log it and go on. Main thread only.
///
///     button.onClick = {this, &Shop::Buy};           // ends with `this`, compares by identity
///     button.onClick = {this, [this] { Buy(1); }};   // ends with `this`
///     button.onClick = [] { Log::Info("click"); };
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
 public:
  using Invoker = R (*)(CallbackTarget&, Args...);

  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
  Callback(F function) {
    Hold(std::move(function));
    if constexpr (std::is_pointer_v<F>) Identify(function);
  }

  template <class Owner, class F>
  Callback(Owner* owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Hold([owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); });
      Identify(function);
    } else {
      Hold(std::move(function));
    }
    m_Target->owner = owner;
  }

  /// For the script binding.
  static Callback FromTarget(std::shared_ptr<CallbackTarget> target, Invoker invoker) {
    Callback callback;
    callback.m_Target = std::move(target);
    callback.m_Invoker = invoker;
    return callback;
  }

  R operator()(Args... args) const {
    if (!*this) return R();
    const std::shared_ptr<CallbackTarget> running = m_Target;
    return m_Invoker(*running, std::forward<Args>(args)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) { return a.SameAs(b); }

 private:
  template <class F>
  struct Holder final : CallbackTarget {
    explicit Holder(F&& function) : function(std::move(function)) {}
    F function;
  };

  template <class F>
  void Hold(F function) {
    m_Target.reset(static_cast<CallbackTarget*>(new Holder<F>(std::move(function))));
    m_Invoker = [](CallbackTarget& target, Args... args) {
      return static_cast<R>(static_cast<Holder<F>&>(target).function(std::forward<Args>(args)...));
    };
  }

  void Identify(auto pointer) { std::memcpy(m_Target->identity.data(), &pointer, sizeof pointer); }

  Invoker m_Invoker = nullptr;
};

/// What all events share, for code that knows the signature only at run time.
class EventBase {
 public:
  int count() const;
  /// Removes the last listener equal to this one.
  void RemoveListener(const CallbackBase& listener);
  /// Removes every listener that was bound to `owner`.
  void RemoveAllOf(const Object& owner);
  void Clear() { m_Listeners.reset(); }

 protected:
  using Listeners = std::vector<std::shared_ptr<const CallbackBase>>;

  void AddListener(std::shared_ptr<const CallbackBase> listener);

  /// Replaced, never changed, so that a dispatch keeps the list it began with.
  std::shared_ptr<const Listeners> m_Listeners;
};

/// A list of callbacks. It fires on a snapshot: listeners may add and remove listeners, or destroy
/// the event. A listener whose owner is destroyed drops out by itself. Main thread only.
template <class... Args>
class Event : public EventBase {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) { AddListener(std::make_shared<Listener>(std::move(listener))); }
  void Remove(const Listener& listener) { RemoveListener(listener); }

  /// An error in a listener ends the dispatch and reaches the caller.
  void Invoke(Args... args) const {
    if (const auto snapshot = m_Listeners) {
      for (const auto& listener : *snapshot) static_cast<const Listener&>(*listener)(args...);
    }
  }

  /// An error in a listener is logged, and the others still run.
  void InvokeGuarded(Args... args) const {
    if (const auto snapshot = m_Listeners) {
      for (const auto& listener : *snapshot)
        Guarded([&] { static_cast<const Listener&>(*listener)(args...); });
    }
  }
};

}  // namespace waystone
