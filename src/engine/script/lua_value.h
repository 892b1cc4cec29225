#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/reflect/type_of.h"

namespace waystone {

namespace lua {
struct Reference;
}

/// An error raised in Lua. Its text ends with the traceback.
class ScriptError : public Error {
 public:
  using Error::Error;
};

/// Holds any Lua value, such as a screen's table, and keeps it from being collected. It turns nil
/// when its state is closed. Values convert as they do for described members. Main thread only.
class LuaValue {
 public:
  LuaValue() = default;
  LuaValue(std::nullptr_t) {}
  explicit LuaValue(std::shared_ptr<lua::Reference> reference) : m_Reference(std::move(reference)) {}

  /// False for nil only.
  explicit operator bool() const;
  bool isBoolean() const;
  bool isNumber() const;
  bool isString() const;
  bool isTable() const;
  bool isFunction() const;
  /// The same value, without asking metamethods.
  bool operator==(const LuaValue& other) const;

  /// Throws when it is no T.
  template <class T>
  T As() const {
    return Get<T>("");
  }

  /// What lies at "key" or "a.b.c", through metamethods; nil where a step on the way is nil.
  template <class T = LuaValue>
  T Get(std::string_view path) const {
    T value{};
    Read(path, detail::Typed(value));
    return value;
  }
  template <class T>
  void Set(std::string_view path, T&& value) const {
    Write(path, detail::Typed(detail::Exposed(std::forward<T>(value))));
  }
  /// With a key of any type, taken as it stands.
  template <class Key, class T>
  void SetEntry(Key&& key, T&& value) const {
    WriteEntry(detail::Typed(detail::Exposed(key)), detail::Typed(detail::Exposed(std::forward<T>(value))));
  }
  /// What lies under a key, taken as it stands.
  LuaValue GetEntry(std::string_view key) const;
  /// As `tostring` gives it.
  std::string ToString() const;
  /// The keys and values of a table.
  std::vector<std::pair<LuaValue, LuaValue>> entries() const;

  /// Calls a function and converts its first result. Throws ScriptError.
  template <class R = void, class... Args>
  R Call(Args&&... arguments) const {
    return detail::CallForeign<R>(*this, detail::Exposed(arguments)...);
  }
  void CallWith(std::span<const TypedValue> arguments, TypedValue result) const;

  lua::Reference* reference() const { return m_Reference.get(); }

 private:
  void Read(std::string_view path, TypedValue value) const;
  void Write(std::string_view path, TypedValue value) const;
  void WriteEntry(TypedValue key, TypedValue value) const;

  std::shared_ptr<lua::Reference> m_Reference;
};

}  // namespace waystone
