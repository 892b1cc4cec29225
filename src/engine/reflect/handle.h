#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/reflect/object.h"

namespace waystone {

/// The C++ name of T without its namespace, for messages. T may be incomplete.
template <class T>
constexpr std::string_view CppName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_suffix(1);
  name.remove_prefix(name.find("T = ") + 4);
  constexpr std::string_view c_Namespace = "waystone::";
  return name.starts_with(c_Namespace) ? name.substr(c_Namespace.size()) : name;
}

/// What all handles share, for code that knows the class only at run time.
class HandleBase {
 public:
  HandleBase() = default;
  explicit HandleBase(const Object* object) : m_Id(object ? object->id() : ObjectId()) {}

  Object* object() const { return Object::Find(m_Id); }
  /// Outlasts the object; 0 for a handle that was never set.
  int instanceId() const { return m_Id.instance; }
  explicit operator bool() const { return object() != nullptr; }

  /// Counts, and uncounts, one reference. Only Ref and the script binding do.
  void Retain() const {
    if (Object* counted = object()) ++counted->m_References;
  }
  void Release() const {
    if (Object* counted = object(); counted && --counted->m_References == 0) counted->OnUnreferenced();
  }

  // Handles are equal when they name the same object, destroyed or not. A handle to a destroyed
  // object also equals nullptr.
  friend bool operator==(const HandleBase& a, const HandleBase& b) {
    return a.instanceId() == b.instanceId();
  }
  friend bool operator<(const HandleBase& a, const HandleBase& b) { return a.instanceId() < b.instanceId(); }
  friend bool operator==(const HandleBase& a, const Object* b) { return b ? a == HandleBase(b) : !a; }

 protected:
  [[noreturn]] void ThrowAbsent(std::string_view type) const;

 private:
  ObjectId m_Id;
};

/// A weak reference to an Object: false once that is destroyed, still good as a map key, and an
/// Error to use when empty.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : HandleBase(object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U& object) : HandleBase(&object) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : HandleBase(other) {}

  /// Null when empty.
  T* Get() const { return static_cast<T*>(object()); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowAbsent(CppName<T>());
    return target;
  }

  /// Empty when the object is no U.
  template <class U>
  Handle<U> As() const {
    return waystone::As<U>(object());
  }
};

/// A Handle that also keeps an asset alive: the asset ends with its last Ref, or earlier when it
/// is destroyed outright. Scene objects and components ignore the count.
template <class T>
class Ref : public Handle<T> {
 public:
  Ref() = default;
  Ref(const Ref& other) : Handle<T>(other) { this->Retain(); }
  Ref(Ref&& other) noexcept { Swap(other); }
  template <class Source>
    requires(!std::is_same_v<std::remove_cvref_t<Source>, Ref> && std::is_convertible_v<Source, Handle<T>>)
  Ref(Source&& source) : Handle<T>(std::forward<Source>(source)) {
    this->Retain();
  }
  ~Ref() { this->Release(); }

  Ref& operator=(Ref other) noexcept {
    Swap(other);
    return *this;
  }

  template <class U>
  Ref<U> As() const {
    return Handle<T>::template As<U>();
  }

 private:
  void Swap(Ref& other) { std::swap<HandleBase>(*this, other); }
};

}  // namespace waystone

template <class T>
struct std::hash<waystone::Handle<T>> {
  size_t operator()(const waystone::HandleBase& handle) const noexcept { return handle.instanceId(); }
};

template <class T>
struct std::hash<waystone::Ref<T>> : std::hash<waystone::Handle<T>> {};
