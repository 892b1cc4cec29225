#pragma once

#include "engine/script/box.h"
#include "engine/script/inline.h"

// Private to this folder: calls from Lua to described members. Each returns its number of results,
// and its errors name the class and the member.
namespace waystone::lua {

// InvokeMethod, with the whole stack as arguments, is declared in inline.h.
/// The C function for a method, which is its upvalue.
int CallMethod(lua_State* L);
/// For a method of one overload with an entry, that entry, unless it stands for another member (the
/// same function described twice): a C function with no upvalue. Null for any other method.
lua_CFunction EntryOf(const Member& method);
/// For a method of one overload that has a direct form, a C function that stands for CallMethod:
/// it reads plain arguments straight into words, and takes the general road for anything else, so
/// that it behaves the same. Null for any other method.
lua_CFunction DirectFormOf(const Member& method);
/// GetProperty for any getter, through a Call.
int GetPropertyGenerally(lua_State* L, const Member& property);
/// The instance, unless the member is static, is at index 1. A plain getter is called here, inline,
/// with no Call: a property read then takes one C function from the lookup to the push.
[[gnu::always_inline]] inline int GetProperty(lua_State* L, const Member& property) {
  const Overload& getter = property.getter;
  if (!getter.direct) return GetPropertyGenerally(L, property);
  Word instance{};
  if (getter.takesInstance && !(instance.instance = ReadInstanceWord(L, 1, *getter.parameters[0].type)))
    return GetPropertyGenerally(L, property);
  Word result;
  try {
    result = getter.direct(getter, &instance);
  } catch (...) {
    ThrowNamed(property);
  }
  return PushWord(L, getter.result, result);
}
/// The same, and the value at index 3.
int SetProperty(lua_State* L, const Member& property);

/// Calls the callback, or fires the event, that is at index 1 with the rest of the stack.
int InvokeCallable(lua_State* L, const PlaceBox& callable);
/// The C function for a host callback, which is its upvalue.
int CallHostCallback(lua_State* L);

}  // namespace waystone::lua
