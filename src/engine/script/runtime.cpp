/*
 * Keeps Lua values alive in registry slots for the host and carries errors between the two sides.
 * A Reference shares ownership of its Runtime, so it may outlive the closed Lua state.
 * CallProtected turns a Lua failure into a ScriptError, and Protect runs host code inside such a
 * call, so that Lua errors raised there are caught as well.
 */
#include "engine/script/runtime.h"

namespace waystone::lua {
namespace {

int RunBody(lua_State* L) {
  const auto* body = static_cast<const std::function<void()>*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  (*body)();
  return 0;
}

}  // namespace

void Runtime::ThrowClosed() { throw Error("the Lua state has been closed"); }

void Runtime::Close() {
  // main is null before lua_close runs, because finalizers may destroy References, whose
  // destructor then leaves the registry alone. A second Close finds null and skips this.
  if (lua_State* L = std::exchange(main, nullptr)) lua_close(L);
  loaders.clear();
}

Reference::Reference(lua_State* L, int index)
    : runtime(Runtime::Of(L).shared_from_this()), type(lua_type(L, index)) {
  lua_pushvalue(L, index);
  slot = luaL_ref(L, LUA_REGISTRYINDEX);
  ++runtime->references;
}

Reference::~Reference() {
  --runtime->references;
  if (runtime->main && lua_checkstack(runtime->main, 2)) luaL_unref(runtime->main, LUA_REGISTRYINDEX, slot);
}

Function::Function(lua_State* L, int index) : reference(L, index) {
  identity[0] = reinterpret_cast<uintptr_t>(lua_topointer(L, index));
  Runtime::Of(L).functions.insert(this);
}

// Runs before the member `reference` is destroyed, so the runtime is still reachable.
Function::~Function() { reference.runtime->functions.erase(this); }

void Function::CallWith(std::span<const TypedValue> arguments, TypedValue result) const {
  CallReference(reference, arguments, result);
}

LuaValue ToValue(lua_State* L, int index) {
  return lua_isnoneornil(L, index) ? LuaValue() : LuaValue(std::make_shared<Reference>(L, index));
}

void ThrowError(const char* text) { throw Error(text); }

int AddTraceback(lua_State* L) {
  const char* message = luaL_tolstring(L, 1, nullptr);
  // An error that has been through the host and back has its traceback already.
  if (!Contains(message, "\nstack traceback:")) luaL_traceback(L, L, message, 1);
  return 1;
}

void ThrowScriptError(lua_State* L) {
  throw ScriptError(std::string(lua_isstring(L, -1) ? ToText(L, -1) : "unknown Lua error"));
}

void CallProtected(lua_State* L, int arguments, int results) {
  // With f, a, b at 1 to 3 and two arguments, the handler goes in at 1 and f moves to 2, so
  // CallHandled finds the handler at -4.
  const int handler = lua_gettop(L) - arguments;
  PushErrorHandler(L);
  lua_insert(L, handler);
  CallHandled(L, arguments, results);
  lua_remove(L, handler);
}

void Protect(lua_State* L, const std::function<void()>& body) {
  const StackGuard guard(L);
  lua_pushcfunction(L, Border<RunBody>);
  lua_pushlightuserdata(L, const_cast<std::function<void()>*>(&body));
  CallProtected(L, 1, 0);
}

}  // namespace waystone::lua
