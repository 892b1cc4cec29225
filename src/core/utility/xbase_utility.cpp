/*
 * Copies the top-level members of a JSON object, one by one, into a fresh Lua table, once it has
 * made sure that the environment and its Lua state exist.
 */
#include "core/utility/xbase_utility.h"

#include <nlohmann/json.hpp>

#include "core/lua/lua_environment.h"

namespace waystone {

LuaValue XBaseUtility::ToLuaTable(const Json& hashtable) {
  if (hashtable.is_null() || !LuaEnvironment::Instance() || !LuaEnvironment::LuaEnv()) return nullptr;
  LuaValue table = LuaEnvironment::LuaEnv()->NewTable();
  for (const auto& [key, value] : hashtable.items()) table.Set(key, value);
  return table;
}

}  // namespace waystone
