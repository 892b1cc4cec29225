#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "engine/script/lua_value.h"

namespace waystone {

class XBaseUtility {
 public:
  // Symmetric: either text may be the shorter one.
  static bool StartsWithEx(std::string_view a, std::string_view b) {
    return a.starts_with(b) || b.starts_with(a);
  }
  static bool EndsWithEx(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }

  /// A new table of the Lua host with the members of a JSON object; nil for null, and without a host.
  /// Keys are paths, so a dotted one throws unless its table is there already.
  static LuaValue ToLuaTable(const Json& hashtable);
};

}  // namespace waystone
