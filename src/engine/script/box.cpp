/*
 * Makes the userdata in which scripts hold host values, and finds the value behind one again.
 * Objects, classes and shared instances that are not plain values go through an identity cache in
 * the Lua registry, so pushing one twice gives the same box while the first still lives. Views
 * keep no address: they hold their owner as user value, and Resolve climbs the chain of owners at
 * every use. CreateIdentityCache has to run before the first cached push. CollectBox gives back
 * what a box holds, since Lua runs no C++ destructors.
 */
#include "engine/script/box.h"

#include <cstring>
#include <new>

#include "engine/base/checked.h"
#include "engine/script/metatables.h"

namespace waystone::lua {
namespace {

// Only its address counts, as a registry key that nothing else can have.
const char c_IdentityCache = 0;

// Leans on the order of Form: Owned, Member, Element and Entry stand together, and they are the
// forms made as a PlaceBox.
bool IsPlace(const Box& box) { return box.form >= Box::Form::Owned && box.form <= Box::Form::Entry; }

template <class T>
T& NewBox(lua_State* L, Box::Form form, const ClassInfo* info, size_t extra = 0) {
  T& box = *new (lua_newuserdata(L, sizeof(T) + extra)) T();
  box.form = form;
  box.info = info;
  return box;
}

void SetMetatable(lua_State* L, int index, const ClassInfo& info) {
  index = lua_absindex(L, index);
  PushInstanceMetatable(L, info);
  lua_setmetatable(L, index);
}

PlaceBox& NewPlace(lua_State* L, Box::Form form, const TypeInfo& type) {
  const ClassInfo* info = type.kind == Kind::Record ? &type.classInfo() : nullptr;
  info ? PushInstanceMetatable(L, *info) : PushContainerMetatable(L, type.kind);
  PlaceBox& box = NewBox<PlaceBox>(L, form, info);
  box.type = &type;
  // The box was pushed above its metatable; swapping them lets lua_setmetatable pop the metatable
  // and leave the box.
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  return box;
}

/// Replaces the key on the stack by the box cached under it, making one when none `fits`.
void PushCached(lua_State* L, const auto& fits, const auto& make) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &c_IdentityCache);
  lua_pushvalue(L, -2);
  lua_rawget(L, -2);
  // A miss leaves nil, which Box::At turns into null, so a miss and a misfit both lead to a new
  // box, stored over any old entry.
  if (Box* cached = Box::At(L, -1); !cached || !fits(*cached)) {
    lua_pop(L, 1);
    make();
    lua_pushvalue(L, -3);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
  }
  // Key, cache, box becomes the box alone: it takes the key's slot, then the cache is popped.
  lua_replace(L, -3);
  lua_pop(L, 1);
}

void* ResolveView(lua_State* L, int index, const PlaceBox& view) {
  if (view.member && view.member->isStatic()) return view.member->AddressIn({});
  const StackGuard guard(L);
  lua_getuservalue(L, index);
  const Box* parent = Box::At(L, -1);
  if (!parent) throw Error("the view has lost its owner");
  // The owner may itself be a view, so this climbs until a box holds its own value or a static
  // member is reached.
  void* whole = Resolve(L, lua_gettop(L), *parent);
  if (view.member) return view.member->AddressIn({parent->info, whole});

  const TypeInfo& container = *static_cast<const PlaceBox*>(parent)->type;
  if (view.form == Box::Form::Element) {
    CheckIndex(static_cast<int64_t>(view.index), static_cast<int64_t>(container.list->size(whole)));
    return container.list->at(whole, view.index);
  }
  void* entry = container.map->find(whole, view.owned.get());
  if (!entry) throw Error("the entry has been removed from its map");
  return entry;
}

}  // namespace

PlaceBox* ContainerAt(lua_State* L, int index, Kind kind) {
  Box* box = Box::At(L, index);
  auto* place = box && IsPlace(*box) ? static_cast<PlaceBox*>(box) : nullptr;
  return place && place->type->kind == kind ? place : nullptr;
}

void* Resolve(lua_State* L, int index, const Box& box) {
  switch (box.form) {
    case Box::Form::Object:
      if (Object* object = static_cast<const ObjectBox&>(box).handle.object()) return object;
      throw Error("the {0} has been destroyed", *box.info);
    case Box::Form::Inline:
      // The value lies inside the userdata, so this pointer is good only while Lua keeps the box.
      return const_cast<Box*>(&box + 1);
    case Box::Form::Owned:
      return static_cast<const PlaceBox&>(box).owned.get();
    case Box::Form::Class:
      throw Error("the class {0} is no instance", *box.info);
    default:
      return ResolveView(L, index, static_cast<const PlaceBox&>(box));
  }
}

void PushObject(lua_State* L, Object* object) {
  if (!object) return lua_pushnil(L);
  const HandleBase handle(object);
  const ClassInfo& info = object->type();
  lua_pushinteger(L, handle.instanceId());
  PushCached(
      L,
      [&](Box& cached) {
        RefreshClass(L, -1, cached);
        return true;
      },
      [&] {
        // First: making the box may run the collector, and with it the asset's last other holder.
        handle.Retain();
        NewBox<ObjectBox>(L, Box::Form::Object, &info).handle = handle;
        SetMetatable(L, -1, info);
      });
}

void PushShared(lua_State* L, const ClassInfo& declared, SharedInstance shared) {
  if (!shared.pointer) return lua_pushnil(L);
  if (declared.isValue) return PushInline(L, declared, shared.pointer.get());
  const ClassInfo* exact =
      *shared.dynamicType == *declared.cppType ? &declared : Registry::Instance().Find(*shared.dynamicType);
  const ClassInfo& info = exact ? *exact : declared;
  // Keyed by the most derived address, so pointers to different bases of one instance share a box.
  // A first member can have the same address as its owner, hence the check of the class on a hit.
  lua_pushlightuserdata(L, shared.mostDerived);
  PushCached(
      L, [&](Box& cached) { return cached.isInstanceOf(info); },
      [&] {
        PushOwned(L, *info.recordType, {shared.pointer, exact ? shared.mostDerived : shared.pointer.get()});
      });
}

void PushClass(lua_State* L, const ClassInfo* info) {
  if (!info) return lua_pushnil(L);
  lua_pushlightuserdata(L, const_cast<ClassInfo*>(info));
  PushCached(
      L, [](Box&) { return true; },
      [&] {
        NewBox<Box>(L, Box::Form::Class, info);
        PushClassMetatable(L);
        lua_setmetatable(L, -2);
      });
}

void PushInline(lua_State* L, const ClassInfo& info, const void* value) {
  const size_t size = info.recordType->size;
  // Copied as bytes, and CollectBox destroys nothing for this form, so a value class has to be
  // plain data.
  std::memcpy(static_cast<void*>(&NewBox<Box>(L, Box::Form::Inline, &info, size) + 1), value, size);
  SetMetatable(L, -1, info);
}

void PushOwned(lua_State* L, const TypeInfo& type, std::shared_ptr<void> value) {
  NewPlace(L, Box::Form::Owned, type).owned = std::move(value);
}

// `parent` must not be a negative index: the new view is pushed before the parent is read, which
// would shift it. A view of a read-only owner is read-only whatever the caller asks.
PlaceBox& PushView(lua_State* L, Box::Form form, const TypeInfo& type, int parent, bool readOnly) {
  PlaceBox& view = NewPlace(L, form, type);
  view.readOnly = readOnly;
  if (parent != 0) {
    view.readOnly |= Box::At(L, parent)->readOnly;
    lua_pushvalue(L, parent);
    lua_setuservalue(L, -2);
  }
  return view;
}

bool IsViewed(const TypeInfo& type) {
  return type.kind == Kind::List || type.kind == Kind::Map || type.kind == Kind::Event ||
         (type.kind == Kind::Record && !type.classInfo().isValue);
}

bool RefreshClass(lua_State* L, int index, Box& box) {
  const Object* object =
      box.form == Box::Form::Object ? static_cast<ObjectBox&>(box).handle.object() : nullptr;
  if (!object || &object->type() == box.info) return false;
  box.info = &object->type();
  SetMetatable(L, index, *box.info);
  return true;
}

// The values are weak, so the cache alone keeps no box alive. Lua drops a dying userdata from weak
// values before its finalizer runs, so PushCached does not find a box already released.
void CreateIdentityCache(lua_State* L) {
  lua_newtable(L);
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &c_IdentityCache);
}

// The tag is cleared because a finalizer of the scripts can bring a collected box back.
int CollectBox(lua_State* L) {
  Box* box = Box::At(L, 1);
  if (!box) return 0;
  box->tag = 0;
  if (box->form == Box::Form::Object) static_cast<ObjectBox*>(box)->handle.Release();
  if (IsPlace(*box)) static_cast<PlaceBox*>(box)->owned.reset();
  return 0;
}

}  // namespace waystone::lua
