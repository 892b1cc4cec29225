#pragma once

#include <lua.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/script/lua_allocator.h"
#include "engine/script/lua_state.h"

// Private to this folder: what the binding keeps beside a state, and the crossing of errors.
namespace waystone::lua {

struct Function;

struct Runtime : std::enable_shared_from_this<Runtime> {
  static Runtime& Of(lua_State* L) { return **static_cast<Runtime**>(lua_getextraspace(L)); }
  /// Throws once the state is closed.
  lua_State* Open() const {
    if (!main) ThrowClosed();
    return main;
  }
  void Close();

  /// First, so that it goes last: the state is closed before its memory.
  LuaAllocator allocator;
  lua_State* main = nullptr;
  std::vector<LuaState::Loader> loaders;
  std::unordered_set<const Function*> functions;
  int references = 0;
  int callDepth = 0;
  /// The paths below `Host` that have been made, or that a script assigned before they were: none
  /// of them is made again.
  std::unordered_set<std::string> settledHostNames;
  /// The thread that is inside the host now, for the log's stack traces; none outside Lua.
  lua_State* running = nullptr;

 private:
  [[noreturn, gnu::noinline]] static void ThrowClosed();
};

/// Marks the thread that has called into the host, for as long as the call lasts.
class RunningThread {
 public:
  explicit RunningThread(lua_State* L)
      : m_Runtime(Runtime::Of(L)), m_Before(std::exchange(m_Runtime.running, L)) {}
  RunningThread(const RunningThread&) = delete;
  ~RunningThread() { m_Runtime.running = m_Before; }

 private:
  Runtime& m_Runtime;
  lua_State* m_Before;
};

/// Has the log take the traceback of the Lua code that writes a message, from this runtime.
void ServeLogTracebacks(const std::shared_ptr<Runtime>& runtime);

/// One slot of the Lua registry.
struct Reference {
  Reference(lua_State* L, int index);
  Reference(const Reference&) = delete;
  ~Reference();

  std::shared_ptr<Runtime> runtime;
  int slot;
  int type;
};

/// A Lua function inside a Callback. It holds its registry slot itself, not through a LuaValue, so
/// that a call reaches the function with one step fewer.
struct Function final : ForeignFunction {
  Function(lua_State* L, int index);
  ~Function() override;
  void CallWith(std::span<const TypedValue> arguments, TypedValue result) const override;

  Reference reference;
};

LuaValue ToValue(lua_State* L, int index);
/// Calls the function in the slot. Throws ScriptError.
void CallReference(const Reference& function, std::span<const TypedValue> arguments, TypedValue result);
/// Throws an Error with the text; out of line, so that the paths that check stay short.
[[noreturn, gnu::noinline]] void ThrowError(const char* text);

inline void PushReference(lua_State* L, const Reference* reference) {
  if (!reference || !reference->runtime->main) return lua_pushnil(L);
  if (reference->runtime.get() != &Runtime::Of(L)) ThrowError("the value belongs to another Lua state");
  lua_rawgeti(L, LUA_REGISTRYINDEX, reference->slot);
}
inline void PushValue(lua_State* L, const LuaValue& value) { PushReference(L, value.reference()); }

inline std::string_view ToText(lua_State* L, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  return {text, length};
}
inline void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

/// Puts the stack back as it was, and makes room on it.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L, int room = LUA_MINSTACK) : m_State(L), m_Top(lua_gettop(L)) {
    if (!lua_checkstack(L, room)) ThrowError("the Lua stack is full");
  }
  StackGuard(const StackGuard&) = delete;
  ~StackGuard() { lua_settop(m_State, m_Top); }

  int top() const { return m_Top; }

 private:
  lua_State* m_State;
  int m_Top;
};

/// The error handler of the calls below: it adds the traceback to the message.
int AddTraceback(lua_State* L);
/// From the host into Lua: like lua_call, but a Lua error is thrown as a ScriptError.
void CallProtected(lua_State* L, int arguments, int results);
/// The same for a caller that pushed the error handler itself, below the function: it saves moving
/// the handler under the arguments and out again. The handler is left where it was.
inline void PushErrorHandler(lua_State* L) { lua_pushcfunction(L, AddTraceback); }
/// Out of line, so that the call stays short.
[[noreturn, gnu::noinline]] void ThrowScriptError(lua_State* L);
inline void CallHandled(lua_State* L, int arguments, int results) {
  int& depth = Runtime::Of(L).callDepth;
  ++depth;
  const int status = lua_pcall(L, arguments, results, -arguments - 2);
  --depth;
  if (status != LUA_OK) ThrowScriptError(L);
}
/// Runs host code that may raise Lua errors, on a stack of its own.
void Protect(lua_State* L, const std::function<void()>& body);

/// Runs `body` for a C function that Lua called, and turns an exception into a Lua error. Lua's own
/// errors are no std::exception and pass through.
int Crossing(lua_State* L, const auto& body) {
  const RunningThread running(L);
  try {
    return body();
  } catch (const ScriptError& error) {
    lua_pushstring(L, error.what());
  } catch (const std::exception& error) {
    luaL_where(L, 1);
    lua_pushstring(L, error.what());
    lua_concat(L, 2);
  }
  return lua_error(L);
}

/// From Lua into the host: every C function is wrapped in this.
template <int (*Body)(lua_State*)>
int Border(lua_State* L) {
  return Crossing(L, [L] { return Body(L); });
}

}  // namespace waystone::lua
