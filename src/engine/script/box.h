#pragma once

#include <cstdint>
#include <memory>

#include "engine/script/runtime.h"

// Private to this folder: the userdata through which scripts hold host values.
namespace waystone::lua {

/// The head of every userdata of ours. It is known by its tag, which is cheaper than comparing
/// metatables.
struct Box {
  enum class Form : uint8_t {
    Object,   // a handle
    Inline,   // a small value, which follows the head
    Owned,    // a shared_ptr
    Member,   // a view of a member of its user value, or of a static one
    Element,  // a view of an element of the list that is its user value
    Entry,    // a view of an entry of the map that is its user value
    Class,    // a class or enum itself
  };
  static constexpr uint64_t c_Tag = 0xB0C5'57A1'0E5E'ED11;

  /// Null for any other value.
  static Box* At(lua_State* L, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    return box && box->tag == c_Tag ? box : nullptr;
  }

  bool isInstanceOf(const ClassInfo& wanted) const {
    return info && form != Form::Class && info->IsA(wanted);
  }

  uint64_t tag = c_Tag;
  Form form;
  bool readOnly = false;
  /// Null for a list, map, event or callback.
  const ClassInfo* info = nullptr;
};

struct ObjectBox : Box {
  HandleBase handle;
};

/// The forms from Owned to Entry. A view finds its value anew at each use, so it cannot dangle.
struct PlaceBox : Box {
  const TypeInfo* type = nullptr;
  /// The value when Owned, the key of an Entry.
  std::shared_ptr<void> owned;
  const Member* member = nullptr;
  size_t index = 0;
};

/// Null unless the value at `index` is a list, map or event of that kind.
PlaceBox* ContainerAt(lua_State* L, int index, Kind kind);

/// Where the value of the box at `index` lies now. Throws when it, or what it is a view of, is gone.
void* Resolve(lua_State* L, int index, const Box& box);

// Each pushes one Lua value for one object, and nil for none.
void PushObject(lua_State* L, Object* object);
void PushShared(lua_State* L, const ClassInfo& declared, SharedInstance shared);
void PushClass(lua_State* L, const ClassInfo* info);

void PushInline(lua_State* L, const ClassInfo& info, const void* value);
void PushOwned(lua_State* L, const TypeInfo& type, std::shared_ptr<void> value);
/// `parent` is a stack index, or 0 for a static member. The caller says which part is viewed.
PlaceBox& PushView(lua_State* L, Box::Form form, const TypeInfo& type, int parent, bool readOnly);
/// Whether a part of this type is handed out as a view rather than a copy.
bool IsViewed(const TypeInfo& type);

/// Gives the box at `index` the class that its object has now. False when nothing changed.
bool RefreshClass(lua_State* L, int index, Box& box);

void CreateIdentityCache(lua_State* L);
int CollectBox(lua_State* L);

}  // namespace waystone::lua
