/*
 * Lets the host read, write, compare and call Lua values through references kept in the registry.
 * Each operation finds the state through its reference, pushes the values it needs and converts
 * the outcome before the stack is restored. Access that can run metamethods goes through
 * lua::Protect, whose body counts on an empty stack of its own: that is why fixed index 1 names
 * the first value pushed. Calls take a separate path through CallReference.
 */
#include "engine/script/lua_value.h"

#include "engine/script/convert.h"

namespace waystone {
namespace {

// Throws for a value without a reference, so callers that accept nil test for it first.
lua_State* StateOf(const LuaValue& value) {
  if (!value.reference()) lua::ThrowError("null reference: the Lua value is nil");
  return value.reference()->runtime->Open();
}

/// Pushes what lies at `path` below `root`.
void PushPath(lua_State* L, const LuaValue& root, std::string_view path) {
  // Exactly one value is left on the stack: the root for an empty path, nil as soon as a step
  // gives nil. For "a.b" the steps are "a" and "b"; the last has no dot after it, so the cut is
  // limited to what remains. Steps are looked up as text: "items.1" asks for the key "1", not the
  // integer 1.
  lua::PushValue(L, root);
  while (!path.empty() && !lua_isnil(L, -1)) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    lua::PushText(L, step);
    lua_gettable(L, -2);
    // Drops the parent from under the value just found.
    lua_remove(L, -2);
  }
}

}  // namespace

// Closing a state clears `main`, which turns its values nil though their references remain.
LuaValue::operator bool() const { return m_Reference && m_Reference->runtime->main; }
bool LuaValue::isBoolean() const { return *this && m_Reference->type == LUA_TBOOLEAN; }
bool LuaValue::isNumber() const { return *this && m_Reference->type == LUA_TNUMBER; }
bool LuaValue::isString() const { return *this && m_Reference->type == LUA_TSTRING; }
bool LuaValue::isTable() const { return *this && m_Reference->type == LUA_TTABLE; }
bool LuaValue::isFunction() const { return *this && m_Reference->type == LUA_TFUNCTION; }

bool LuaValue::operator==(const LuaValue& other) const {
  // Two nils are equal, whether empty from the start or left by a closed state.
  if (!*this || !other) return !*this && !other;
  // Must precede the pushes: a reference means nothing in another state's registry.
  if (m_Reference->runtime != other.m_Reference->runtime) return false;
  lua_State* L = StateOf(*this);
  const lua::StackGuard guard(L);
  lua::PushValue(L, *this);
  lua::PushValue(L, other);
  return lua_rawequal(L, -1, -2);
}

void LuaValue::Read(std::string_view path, TypedValue value) const {
  lua_State* L = StateOf(*this);
  lua::Protect(L, [&] {
    PushPath(L, *this, path);
    // Only the conversion is covered, so an error raised by Lua on the way down the path does not
    // get the path as its prefix.
    try {
      lua::Read(L, 1, *value.type, value.address);
    } catch (const Error& error) {
      if (path.empty()) throw;
      throw Error("{0}: {1}", path, error.what());
    }
  });
}

void LuaValue::Write(std::string_view path, TypedValue value) const {
  const size_t dot = path.rfind('.');
  // "a.b.c" writes "c" into what lies at "a.b"; tables missing on the way are not created. Without
  // a dot, `npos + 1` below wraps to 0 and the whole path is the key.
  const LuaValue table = dot == path.npos ? *this : Get(path.substr(0, dot));
  table.WriteEntry(detail::Typed(path.substr(dot + 1)), value);
}

void LuaValue::WriteEntry(TypedValue key, TypedValue value) const {
  lua_State* L = StateOf(*this);
  lua::Protect(L, [&] {
    lua::PushValue(L, *this);
    lua::Push(L, *key.type, key.address);
    lua::Push(L, *value.type, value.address);
    // Takes the key and the value in the order pushed, and may run `__newindex`. A nil value
    // removes the entry of a plain table.
    lua_settable(L, 1);
  });
}

LuaValue LuaValue::GetEntry(std::string_view key) const {
  lua_State* L = StateOf(*this);
  LuaValue entry;
  lua::Protect(L, [&] {
    lua::PushValue(L, *this);
    lua::PushText(L, key);
    lua_gettable(L, 1);
    entry = lua::ToValue(L, -1);
  });
  return entry;
}

std::string LuaValue::ToString() const {
  if (!*this) return "nil";
  lua_State* L = StateOf(*this);
  std::string text;
  // Protected because a script's `__tostring` may run and fail.
  lua::Protect(L, [&] {
    lua::PushValue(L, *this);
    luaL_tolstring(L, 1, nullptr);
    text = lua::ToText(L, -1);
  });
  return text;
}

std::vector<std::pair<LuaValue, LuaValue>> LuaValue::entries() const {
  if (!isTable()) throw Error("the Lua value is no table");
  lua_State* L = StateOf(*this);
  const lua::StackGuard guard(L);
  std::vector<std::pair<LuaValue, LuaValue>> entries;
  lua::PushValue(L, *this);
  // Walks the table raw, without `__pairs` and in no set order. The pop takes the value and leaves
  // the key, from which lua_next goes on.
  for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
    entries.emplace_back(lua::ToValue(L, -2), lua::ToValue(L, -1));
  return entries;
}

void LuaValue::CallWith(std::span<const TypedValue> arguments, TypedValue result) const {
  if (!m_Reference) lua::ThrowError("null reference: the Lua value is nil");
  lua::CallReference(*m_Reference, arguments, result);
}

namespace lua {
namespace {

/// An int, the commonest argument of a callback, without the general conversion.
void PushArgument(lua_State* L, const TypedValue& argument) {
  if (argument.type->kind == Kind::Signed && argument.type->size == sizeof(int)) {
    return lua_pushinteger(L, *static_cast<const int*>(argument.address));
  }
  Push(L, *argument.type, argument.address);
}

}  // namespace

void CallReference(const Reference& function, std::span<const TypedValue> arguments, TypedValue result) {
  lua_State* L = function.runtime->Open();
  const int count = static_cast<int>(arguments.size());
  // Lua promises only LUA_MINSTACK free slots, which a long argument list could use up.
  const StackGuard guard(L, count + LUA_MINSTACK);
  PushErrorHandler(L);
  // The state is the function's own: PushValue's checks have nothing to find.
  lua_rawgeti(L, LUA_REGISTRYINDEX, function.slot);
  for (const TypedValue& argument : arguments) PushArgument(L, argument);
  // With 5 values below, the handler is at 6, the function at 7 and the arguments from 8. The call
  // replaces function and arguments with the result, so it is read at 7, the top plus 2. A
  // function that returns nothing gives nil there.
  CallHandled(L, count, result.type ? 1 : 0);
  try {
    if (result.type) Read(L, guard.top() + 2, *result.type, result.address);
  } catch (const Error& error) {
    throw Error("the result of a Lua function: {0}", error.what());
  }
}

}  // namespace lua

}  // namespace waystone
