#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/script/lua_value.h"

namespace waystone {

/// The parameters of a web request, each as text, in the order in which they are sent and signed:
/// without regard to case, "_" before digits before letters, and of two that differ only in case
/// the lower-case one first.
class WebParameters {
 public:
  enum class Origin {
    Text,
    Scalar,  // a number or a boolean
    Table,   // the text is that table's own query, escaped already
  };
  struct Value {
    Value(std::string text, Origin origin = Origin::Text) : text(std::move(text)), origin(origin) {}
    Value(const char* text) : Value(std::string(text)) {}

    std::string text;
    Origin origin;
  };
  struct KeyOrder {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using Entries = std::map<std::string, Value, KeyOrder>;

  WebParameters(std::initializer_list<Entries::value_type> entries = {}) : entries(entries) {}

  /// Takes strings, and numbers as Lua prints them; skips the rest. Nil gives no parameters.
  static WebParameters FromTable(const LuaValue& table);
  /// Also takes booleans ("True") and tables, and prints whole numbers without a fraction.
  static WebParameters FromDictionary(const LuaValue& table);

  Entries entries;
};

}  // namespace waystone
