#pragma once

#include <string>

#include "engine/script/box.h"

// Private to this folder: values between Lua and C++. Stack indexes are absolute.
namespace waystone::lua {

/// Pushes a copy; for a handle or shared_ptr, the object.
void Push(lua_State* L, const TypeInfo& type, const void* value);

/// Throws "expected ..., got ...". What a Borrowed slot points to may be left on the stack.
void Read(lua_State* L, int index, const TypeInfo& type, void* value);
/// Like Read, but leaves `value` as it was when a table turns out wrong half-way.
void Assign(lua_State* L, int index, const TypeInfo& type, void* value);

enum Fit { NoFit, LooseFit, GoodFit, ExactFit };
/// How well the value suits the type, for choosing among overloads.
Fit Match(lua_State* L, int index, const TypeInfo& type);

// For messages.
std::string NameOf(const TypeInfo& type);
std::string NameOf(lua_State* L, int index);

void PushJson(lua_State* L, const Json& json);
void ReadJson(lua_State* L, int index, Json& json);

/// Counts the tables being read, so that one that contains itself is an error.
class Nesting {
 public:
  Nesting();
  Nesting(const Nesting&) = delete;
  ~Nesting();
};

}  // namespace waystone::lua
