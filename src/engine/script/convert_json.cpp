/*
 * Converts between JSON and Lua values by two recursive walks. PushJson builds new tables from
 * arrays and objects, while ReadJson hands a table to ReadTable, which calls ReadJson again for
 * what the table holds.
 */
#include <nlohmann/json.hpp>

#include "engine/script/convert.h"

// JSON arrives in Lua as plain tables, lists counted from 1 and null as nil.
namespace waystone::lua {
namespace {

// An empty table is no sequence, so {} is read as an object. {1, 2, x = 3} has three entries but
// length 2, so it becomes an object too, with the keys "1", "2" and "x".
bool IsSequence(lua_State* L, int table) {
  size_t count = 0;
  for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) ++count;
  return count > 0 && count == lua_rawlen(L, table);
}

void ReadTable(lua_State* L, int table, Json& json) {
  const Nesting nesting;
  const StackGuard guard(L);
  const int top = guard.top();
  if (IsSequence(L, table)) {
    json = Json::array();
    for (size_t i = 0; i < lua_rawlen(L, table); ++i, lua_settop(L, top)) {
      lua_rawgeti(L, table, static_cast<lua_Integer>(i) + 1);
      ReadJson(L, top + 1, json[i]);
    }
    return;
  }
  json = Json::object();
  // lua_next continues from the key on top of the stack, so each step drops the value and the
  // copied key but keeps the key itself.
  for (lua_pushnil(L); lua_next(L, table); lua_settop(L, top + 1)) {
    if (!lua_isstring(L, top + 1)) throw Error("expected a string as key, got {0}", NameOf(L, top + 1));
    lua_pushvalue(L, top + 1);  // a copy: reading a number as text would change the key
    ReadJson(L, top + 2, json[std::string(ToText(L, -1))]);
  }
}

}  // namespace

void PushJson(lua_State* L, const Json& json) {
  if (!lua_checkstack(L, 3)) throw Error("the Lua stack is full");
  if (json.is_boolean()) return lua_pushboolean(L, json.get<bool>());
  // Tested before is_number, which is true of integers as well and would turn them into floats.
  if (json.is_number_integer()) return lua_pushinteger(L, json.get<int64_t>());
  if (json.is_number()) return lua_pushnumber(L, json.get<double>());
  if (json.is_string()) return PushText(L, json.get_ref<const std::string&>());
  if (!json.is_structured()) return lua_pushnil(L);
  lua_newtable(L);
  lua_Integer position = 0;
  for (auto item = json.begin(); item != json.end(); ++item) {
    json.is_array() ? lua_pushinteger(L, ++position) : PushText(L, item.key());
    PushJson(L, *item);
    // Storing nil adds no entry, yet the position has moved on: [1, null, 3] fills only the
    // indexes 1 and 3.
    lua_rawset(L, -3);
  }
}

void ReadJson(lua_State* L, int index, Json& json) {
  switch (lua_type(L, index)) {
    case LUA_TNIL:
      json = nullptr;
      return;
    case LUA_TBOOLEAN:
      json = lua_toboolean(L, index) != 0;
      return;
    case LUA_TNUMBER:
      json = lua_isinteger(L, index) ? Json(lua_tointeger(L, index)) : Json(lua_tonumber(L, index));
      return;
    case LUA_TSTRING:
      json = ToText(L, index);
      return;
    case LUA_TTABLE:
      return ReadTable(L, index, json);
    default:
      throw Error("expected plain data, got {0}", NameOf(L, index));
  }
}

}  // namespace waystone::lua
