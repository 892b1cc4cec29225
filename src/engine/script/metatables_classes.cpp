#include <algorithm>
#include <span>
#include <vector>

#include "engine/script/convert.h"
#include "engine/script/invoke.h"
#include "engine/script/metatables.h"

namespace waystone::lua {
namespace {

const char c_ClassMetatable = 0;

const Member& MemberAt(lua_State* L, int index) {
  return *static_cast<const Member*>(lua_touserdata(L, index));
}

Box& Self(lua_State* L) {
  Box* box = Box::At(L, 1);
  if (!box || !box->info) throw Error("expected a host object, got {0}", NameOf(L, 1));
  return *box;
}

void PushMember(lua_State* L, const Member& member) {
  if (const lua_CFunction entry = member.isMethod() ? EntryOf(member) : nullptr)
    return lua_pushcfunction(L, entry);
  lua_pushlightuserdata(L, const_cast<Member*>(&member));
  if (!member.isMethod()) return;
  const lua_CFunction direct = DirectFormOf(member);
  lua_pushcclosure(L, direct ? direct : Border<CallMethod>, 1);
}

/// The classes declared inside those of the lineage.
std::vector<const ClassInfo*> NestedTypesOf(const ClassInfo& info) {
  std::vector<const ClassInfo*> nested;
  const auto& classes = Registry::Instance().classes();
  for (const ClassInfo* outer : info.lineage) {
    const std::string prefix = outer->path + ".";
    for (auto at = classes.lower_bound(prefix); at != classes.end() && at->first.starts_with(prefix); ++at) {
      if (at->first == prefix + at->second->name) nested.push_back(at->second);
    }
  }
  return nested;
}

/// A table of members or an instance metatable has room for twice its entries: its hash then has
/// few keys that share a slot, so that the lookup of every call and read seldom walks a chain. That
/// room also keeps it from growing, so that the key it gets first stays at the head of its chain.
constexpr size_t c_TableRoom = 2;

void AddMembers(lua_State* L, const ClassInfo& info, std::span<const ClassInfo* const> nested) {
  for (const ClassInfo* type : nested) {
    PushClass(L, type);
    lua_setfield(L, -2, type->name.c_str());
  }
  for (const auto& [name, member] : info.members) {
    if (member->flags & Private) continue;
    PushMember(L, *member);
    lua_setfield(L, -2, name.c_str());
  }
  for (const auto& [name, value] : info.enumerators) {
    lua_pushinteger(L, value);
    lua_setfield(L, -2, name.c_str());
  }
}

/// One flat table for a class, its bases folded in, that instances and the class itself share:
/// a closure for a method, a light userdata for a property, and constants as they are.
void PushMembers(lua_State* L, const ClassInfo& info) {
  std::vector<const ClassInfo*> nested;
  const auto records = [&] {
    nested = NestedTypesOf(info);
    const size_t entries = nested.size() + info.members.size() + info.enumerators.size();
    return static_cast<int>(entries * c_TableRoom);
  };
  PushCachedTable(L, &info.members, [&] { AddMembers(L, info, nested); }, records);
}

[[noreturn]] void NoSuchMember(lua_State* L, const ClassInfo& info) {
  const bool named = lua_type(L, 2) == LUA_TSTRING;
  throw Error("{0} has no member {1}", info, named ? Format("'{0}'", ToText(L, 2)) : NameOf(L, 2));
}

/// A key that names no member goes to the class's indexer, when it describes one.
int CallIndexer(lua_State* L, const ClassInfo& info, std::string_view indexer, int arguments) {
  const Member* method = info.FindMember(indexer);
  if (!method) NoSuchMember(L, info);
  lua_settop(L, arguments);
  return InvokeMethod(L, *method);
}

[[gnu::noinline]] int IndexMissing(lua_State* L) {
  Box& box = Self(L);
  if (!RefreshClass(L, 1, box)) return CallIndexer(L, *box.info, "get_Item", 2);
  lua_settop(L, 2);
  lua_gettable(L, 1);
  return 1;
}

/// The property whose member is on top of the stack.
int GetFoundProperty(lua_State* L) { return GetProperty(L, MemberAt(L, -1)); }

// Out of line, so that a lookup that finds a method saves no registers for them.
[[gnu::noinline]] int IndexProperty(lua_State* L) { return Border<GetFoundProperty>(L); }
[[gnu::noinline]] int IndexAbsent(lua_State* L) { return Border<IndexMissing>(L); }

/// A method or a constant is found with no host code run, so it needs no Border; a property or a
/// key that names no member crosses it.
int IndexInstance(lua_State* L) {
  lua_pushvalue(L, 2);
  const int found = lua_rawget(L, lua_upvalueindex(1));
  if (found == LUA_TLIGHTUSERDATA) return IndexProperty(L);
  return found == LUA_TNIL ? IndexAbsent(L) : 1;
}

/// The property that the key at index 2 names, or null.
const Member* FindProperty(lua_State* L, const ClassInfo& info) {
  const StackGuard guard(L);
  PushMembers(L, info);
  lua_pushvalue(L, 2);
  const int found = lua_rawget(L, -2);
  if (found != LUA_TLIGHTUSERDATA && found != LUA_TNIL)
    throw Error("{0}.{1} cannot be assigned", info, ToText(L, 2));
  return found == LUA_TNIL ? nullptr : &MemberAt(L, -1);
}

int AssignInstance(lua_State* L) {
  Box& box = Self(L);
  RefreshClass(L, 1, box);
  const Member* property = FindProperty(L, *box.info);
  return property ? SetProperty(L, *property) : CallIndexer(L, *box.info, "set_Item", 3);
}

int CompareInstances(lua_State* L) {
  const Box* a = Box::At(L, 1);
  const Box* b = Box::At(L, 2);
  bool equal = false;
  if (a && b && a->info && b->isInstanceOf(*a->info) && a->isInstanceOf(*b->info)) {
    const void* first = Resolve(L, 1, *a);
    const void* second = Resolve(L, 2, *b);
    const auto equals = a->info->recordType->equals;
    equal = first == second || (equals && equals(first, second));
  }
  lua_pushboolean(L, equal);
  return 1;
}

int PrintInstance(lua_State* L) {
  const Box& box = Self(L);
  const Member* toString = box.info->FindMember("ToString");
  if (box.form == Box::Form::Object) {
    const Object* object = static_cast<const ObjectBox&>(box).handle.object();
    PushText(L, Format("{0} ({1})", object ? object->name() : "destroyed", *box.info));
  } else if (toString && toString->isMethod() && toString->overloads.front().takesInstance) {
    return InvokeMethod(L, *toString);
  } else {
    lua_pushfstring(L, "%s: %p", box.info->name.c_str(), Resolve(L, 1, box));
  }
  return 1;
}

const Member& RequireStatic(const Member& property) {
  if (!property.isStatic()) throw Error("{0}.{1} belongs to an instance", *property.owner, property.name);
  return property;
}

int IndexClass(lua_State* L) {
  const ClassInfo& info = *Self(L).info;
  PushMembers(L, info);
  lua_pushvalue(L, 2);
  const int found = lua_rawget(L, -2);
  if (found == LUA_TNIL) NoSuchMember(L, info);
  return found == LUA_TLIGHTUSERDATA ? GetProperty(L, RequireStatic(MemberAt(L, -1))) : 1;
}

int AssignClass(lua_State* L) {
  const ClassInfo& info = *Self(L).info;
  const Member* property = FindProperty(L, info);
  if (!property) NoSuchMember(L, info);
  return SetProperty(L, RequireStatic(*property));
}

int Construct(lua_State* L) {
  const ClassInfo& info = *Self(L).info;
  if (info.constructor.overloads.empty()) throw Error("scripts cannot construct a {0}", info);
  lua_remove(L, 1);
  return InvokeMethod(L, info.constructor);
}

int PrintClass(lua_State* L) {
  PushText(L, Self(L).info->path);
  return 1;
}

/// A method named as a metamethod, such as "__add", which the metatable serves.
bool IsOperator(std::string_view name, const Member& member) {
  return name.starts_with("__") && member.isMethod();
}

/// The most fields of an instance metatable besides its operators.
constexpr size_t c_MetatableFields = 7;

/// A box needs a finalizer when it counts an asset or holds a shared_ptr.
bool NeedsFinalizer(const ClassInfo& info) {
  return !info.isObject || info.IsA(*Registry::Instance().Find("Engine.Asset"));
}

}  // namespace

void PushInstanceMetatable(lua_State* L, const ClassInfo& info) {
  const auto fill = [&] {
    // First: every index of an instance looks it up, and so finds it at once.
    PushMembers(L, info);
    lua_pushcclosure(L, IndexInstance, 1);
    lua_setfield(L, -2, "__index");
    constexpr luaL_Reg c_Functions[] = {
        {"__newindex", Border<AssignInstance>}, {"__tostring", Border<PrintInstance>}, {}};
    SealMetatable(L, c_Functions);
    PushText(L, info.name);
    lua_setfield(L, -2, "__name");
    if (!info.isObject) {
      lua_pushcfunction(L, Border<CompareInstances>);
      lua_setfield(L, -2, "__eq");
    }
    if (!info.isValue && NeedsFinalizer(info)) {
      lua_pushcfunction(L, Border<CollectBox>);
      lua_setfield(L, -2, "__gc");
    }
    for (const auto& [name, member] : info.members) {
      if (IsOperator(name, *member)) {
        PushMember(L, *member);
        lua_setfield(L, -2, name.c_str());
      }
    }
  };
  const auto records = [&] {
    const auto operators = std::ranges::count_if(
        info.members, [](const auto& entry) { return IsOperator(entry.first, *entry.second); });
    return static_cast<int>((c_MetatableFields + operators) * c_TableRoom);
  };
  PushCachedTable(L, &info, fill, records);
}

void PushClassMetatable(lua_State* L) {
  constexpr luaL_Reg c_Functions[] = {{"__index", Border<IndexClass>},
                                      {"__newindex", Border<AssignClass>},
                                      {"__call", Border<Construct>},
                                      {"__tostring", Border<PrintClass>},
                                      {}};
  PushCachedTable(L, &c_ClassMetatable, [&] { SealMetatable(L, c_Functions); });
}

}  // namespace waystone::lua
