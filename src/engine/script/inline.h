#pragma once

#include <array>
#include <utility>

#include "engine/reflect/type_of.h"
#include "engine/script/box.h"

// A function that its description names when it is compiled, which scripts then call through a C
// function made for it alone: the arguments are read, the function is called inline and its result
// pushed, with no lookup of the member and no call through a pointer. The only header of this folder
// besides the public ones that a bindings.cpp may include, for the few members that scripts call in
// their hottest loops; each costs a copy of the call.
//
//     .Static("ReadInt", Inline<&LuaSerialization::ReadInt>)
//
// Anything that is not plainly of its parameter's type, or a count of arguments that differs, takes
// the general road of every method, so that scripts see the same conversions and errors. A function
// whose last parameters are not plain (callbacks, say) takes this road where they all have defaults
// and a call gives only the plain ones:
//
//     .Method("NetworkInvoke", Inline<&NetworkManager::NetworkInvoke>, Defaults(nullptr, nullptr))
namespace waystone {
namespace lua {

/// A call of a described method, with the whole stack as arguments: for any overload.
int InvokeMethod(lua_State* L, const Member& method);
/// Inside a handler: throws the exception being handled again, named after the member as every
/// method's error is.
[[noreturn, gnu::noinline]] void ThrowNamed(const Member& method);

/// The live object at `index`, when it is an instance of the type; else null.
inline void* ReadInstanceWord(lua_State* L, int index, const TypeInfo& type) {
  const Box* box = Box::At(L, index);
  if (!box || box->form != Box::Form::Object) return nullptr;
  if (box->info != *type.classSlot && !box->info->IsA(type.classInfo())) return nullptr;
  return static_cast<const ObjectBox*>(box)->handle.object();
}

/// False, having read part of it maybe, where the value is not plainly of the type, which is of
/// the kind K.
template <Kind K>
bool ReadWordOf(lua_State* L, int index, const TypeInfo& type, Word& word) {
  if constexpr (K == Kind::Signed) {
    if (!lua_isinteger(L, index)) return false;
    word.integer = lua_tointeger(L, index);
    return type.size >= sizeof(int64_t) ||
           static_cast<uint64_t>((word.integer >> (type.size * 8 - 1)) + 1) <= 1;
  } else if constexpr (K == Kind::Float || K == Kind::Double) {
    if (lua_type(L, index) != LUA_TNUMBER) return false;
    word.number = lua_tonumber(L, index);
    return true;
  } else if constexpr (K == Kind::Bool) {
    if (lua_type(L, index) != LUA_TBOOLEAN) return false;
    word.boolean = lua_toboolean(L, index);
    return true;
  } else if constexpr (K == Kind::TextView) {
    if (lua_type(L, index) != LUA_TSTRING) return false;
    word.text.data = lua_tolstring(L, index, &word.text.size);
    return true;
  } else {
    static_assert(K == Kind::Borrowed);
    return (word.instance = ReadInstanceWord(L, index, type));
  }
}

/// What a plain result is pushed as.
enum class Returns : uint8_t { Nothing, Integer, Boolean, Text, Number };

constexpr Returns ReturnsOf(const TypeInfo* type) {
  if (!type) return Returns::Nothing;
  switch (type->kind) {
    case Kind::Signed:
      return Returns::Integer;
    case Kind::Bool:
      return Returns::Boolean;
    case Kind::TextView:
      return Returns::Text;
    default:
      return Returns::Number;
  }
}

/// Its number of results.
template <Returns R>
int PushWordAs(lua_State* L, const Word& word) {
  if constexpr (R == Returns::Integer) {
    lua_pushinteger(L, word.integer);
  } else if constexpr (R == Returns::Boolean) {
    lua_pushboolean(L, word.boolean);
  } else if constexpr (R == Returns::Text) {
    lua_pushlstring(L, word.text.data, word.text.size);
  } else if constexpr (R == Returns::Number) {
    lua_pushnumber(L, word.number);
  }
  return R == Returns::Nothing ? 0 : 1;
}

/// Its number of results, for a result whose form is known only when it is called.
inline int PushWord(lua_State* L, const TypeInfo* type, const Word& word) {
  if (!type) return 0;
  if (type->kind == Kind::Signed) {
    lua_pushinteger(L, word.integer);
  } else if (type->kind == Kind::Bool) {
    lua_pushboolean(L, word.boolean);
  } else if (type->kind == Kind::TextView) {
    lua_pushlstring(L, word.text.data, word.text.size);
  } else {
    lua_pushnumber(L, word.number);
  }
  return 1;
}

/// Reads the first `Count` arguments of the function `Plain`, which a Word holds, into words; false
/// where one is not plainly of its type, or the call gives another count.
template <class Plain, size_t Count>
[[gnu::always_inline]] inline bool ReadPlainArguments(lua_State* L, std::span<Word> words) {
  constexpr auto& c_Parameters = Plain::c_Parameters;
  return lua_gettop(L) == Count && [&]<size_t... I>(std::index_sequence<I...>) {
    return (ReadWordOf<c_Parameters[I].type->kind>(L, I + 1, *c_Parameters[I].type, words[I]) && ...);
  }(std::make_index_sequence<Count>());
}

/// Calls F for Lua: see the top of this file.
template <auto F>
struct InlineCall : detail::InlineFunction<F> {
  /// A C function with no upvalue, as Lua calls its own fastest: it knows its member as a static.
  template <class Plain>
  struct Entry {
    static int Call(lua_State* L) {
      // One function from Lua's call to the push of the result.
      [[clang::always_inline]] return Crossing(L, [L]() __attribute__((always_inline)) {
        // A function whose last parameters are not plain takes this road only where the script
        // leaves them all to their defaults.
        constexpr size_t c_Read = Plain::c_IsPlain ? Plain::c_Parameters.size() : Plain::c_PlainPrefix;
        std::array<Word, c_Read + 1> arguments;
        if (!ReadPlainArguments<Plain, c_Read>(L, arguments)) return InvokeMethod(L, *member);
        Word result;
        try {
          if constexpr (Plain::c_IsPlain) {
            Plain::Apply(InlineCall(), arguments.data(), &result);
          } else {
            Plain::ApplyDefaulted(InlineCall(), member->overloads.front(), arguments.data(), &result);
          }
        } catch (...) {
          ThrowNamed(*member);
        }
        return PushWordAs<ReturnsOf(detail::ResultType<typename Plain::Result>())>(L, result);
      });
    }

    static inline const Member* member = nullptr;
  };
};

}  // namespace lua

/// A function named when the description is compiled, for a member that scripts call in their
/// hottest loops: see the top of this file.
template <auto F>
inline constexpr lua::InlineCall<F> Inline{};

}  // namespace waystone
