#pragma once

#include "engine/script/runtime.h"

// Private to this folder: how each kind of box behaves. Metatables are made on first use.
namespace waystone::lua {

void PushInstanceMetatable(lua_State* L, const ClassInfo& info);
/// Shared by all classes and enums.
void PushClassMetatable(lua_State* L);
/// For a list, map, event or host callback.
void PushContainerMetatable(lua_State* L, Kind kind);

/// Pushes the table of namespaces and classes that scripts know as `Host`. Each of them is made when
/// a script first reaches it. Call it once a state, after its libraries are open.
void PushHostTable(lua_State* L);

/// Pushes the table cached under `key`; the first time, `fill` gets it empty on top of the stack,
/// with room for as many entries by name as `records()` says.
void PushCachedTable(lua_State* L, const void* key, const auto& fill, const auto& records) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) != LUA_TNIL) return;
  if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("the Lua stack is full");
  lua_pop(L, 1);
  lua_createtable(L, 0, records());
  fill();
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}
void PushCachedTable(lua_State* L, const void* key, const auto& fill) {
  PushCachedTable(L, key, fill, [] { return 0; });
}

/// Hides the metatable on top of the stack from `getmetatable`, and gives it `functions`.
inline void SealMetatable(lua_State* L, const luaL_Reg* functions) {
  luaL_setfuncs(L, functions, 0);
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "__metatable");
}

}  // namespace waystone::lua
