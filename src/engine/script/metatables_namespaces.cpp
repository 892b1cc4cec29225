#include "engine/script/box.h"
#include "engine/script/metatables.h"

// `Host` and its namespaces: plain tables that make a class, or a namespace, the first time a
// script reaches it, and keep it as an ordinary entry from then on. A state that reaches a few
// classes so holds, and its collector walks, only those. `pairs` makes the rest of the level first,
// so that it sees every entry that a script can reach. The namespace table is at index 1 throughout.
namespace waystone::lua {
namespace {

/// Under it the registry keeps the base library's own `next`, which `pairs` hands out.
const char c_Next = 0;

const std::map<std::string_view, const ClassInfo*>& Classes() { return Registry::Instance().classes(); }

/// What the namespace table stands for, "" for `Host` and "Engine." for `Host.Engine`.
std::string_view PrefixOf(lua_State* L) { return ToText(L, lua_upvalueindex(1)); }

bool HasNamespace(const std::string& prefix) {
  const auto at = Classes().lower_bound(prefix);
  return at != Classes().end() && at->first.starts_with(prefix);
}

void PushNamespace(lua_State* L, const std::string& prefix);

/// Pushes what `Host.<path>` names, a class before a namespace of the same name. False, pushing
/// nothing, for a name that has neither.
bool PushEntry(lua_State* L, const std::string& path) {
  if (const auto found = Classes().find(path); found != Classes().end()) {
    PushClass(L, found->second);
    return true;
  }
  if (!HasNamespace(path + ".")) return false;
  PushNamespace(L, path + ".");
  return true;
}

// A name is made once. What a script assigned or removed since stays as the script left it.
int IndexNamespace(lua_State* L) {
  if (lua_type(L, 2) != LUA_TSTRING) return 0;
  std::string path(PrefixOf(L));
  path += ToText(L, 2);
  auto& settled = Runtime::Of(L).settledHostNames;
  if (settled.contains(path) || !PushEntry(L, path)) return 0;
  settled.insert(std::move(path));
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

int AssignNamespace(lua_State* L) {
  if (lua_type(L, 2) == LUA_TSTRING) {
    std::string path(PrefixOf(L));
    path += ToText(L, 2);
    Runtime::Of(L).settledHostNames.insert(std::move(path));
  }
  lua_settop(L, 3);
  lua_rawset(L, 1);
  return 0;
}

int PairsNamespace(lua_State* L) {
  const std::string prefix(PrefixOf(L));
  for (auto at = Classes().lower_bound(prefix); at != Classes().end() && at->first.starts_with(prefix);
       ++at) {
    const std::string_view rest = at->first.substr(prefix.size());
    PushText(L, rest.substr(0, rest.find('.')));
    lua_gettable(L, 1);
    lua_pop(L, 1);
  }
  lua_rawgetp(L, LUA_REGISTRYINDEX, &c_Next);
  lua_pushvalue(L, 1);
  lua_pushnil(L);
  return 3;
}

void PushNamespace(lua_State* L, const std::string& prefix) {
  if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("the Lua stack is full");
  lua_newtable(L);
  lua_newtable(L);
  constexpr luaL_Reg c_Functions[] = {{"__index", Border<IndexNamespace>},
                                      {"__newindex", Border<AssignNamespace>},
                                      {"__pairs", Border<PairsNamespace>},
                                      {}};
  PushText(L, prefix);
  luaL_setfuncs(L, c_Functions, 1);
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, -2);
}

}  // namespace

void PushHostTable(lua_State* L) {
  lua_getglobal(L, "next");
  lua_rawsetp(L, LUA_REGISTRYINDEX, &c_Next);
  PushNamespace(L, "");
}

}  // namespace waystone::lua
