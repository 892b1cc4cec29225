/*
 * Lets scripts index, assign, measure and iterate host lists and maps, and subscribe to or fire
 * events. A handler that needs the container resolves the box at index 1 through Self, or through
 * Writable when it changes a list or map, then works on the raw value through the operations in
 * its TypeInfo. Reading a key tries method names and Count first, then an element or entry.
 * Failures are thrown as exceptions, which Border turns into Lua errors.
 */
#include "engine/base/checked.h"
#include "engine/script/convert.h"
#include "engine/script/invoke.h"
#include "engine/script/metatables.h"

// Lists, maps and events as scripts see them. The container is at index 1 throughout.
namespace waystone::lua {
namespace {

// Made for a single call: box and type are references, not copies, and value is resolved anew each
// time, so a Container is not something to keep.
struct Container {
  const PlaceBox& box;
  const TypeInfo& type;
  void* value;
};

// The hint in the error is for `list.Add(x)`, which puts x at index 1, where `list:Add(x)` puts
// the list.
Container Self(lua_State* L, Kind kind) {
  const PlaceBox* box = ContainerAt(L, 1, kind);
  if (!box) throw Error("expected a host container, got {0} (call a method with ':')", NameOf(L, 1));
  return {*box, *box->type, Resolve(L, 1, *box)};
}

Container Writable(lua_State* L, Kind kind) {
  const Container self = Self(L, kind);
  if (self.box.readOnly) throw Error("this {0} is read-only", NameOf(self.type));
  return self;
}

/// Converted before the container is touched, so that a wrong argument changes nothing.
std::shared_ptr<void> ReadArgument(lua_State* L, int index, const TypeInfo& type) {
  if (lua_gettop(L) < index) throw Error("expected {0}, got nothing", NameOf(type));
  if (!type.assign) throw Error("a {0} cannot be copied", NameOf(type));
  std::shared_ptr<void> value = type.New();
  Read(L, index, type, value.get());
  return value;
}

/// Pushes the method, or the count, that the key at index 2 names. False for any other key.
bool PushNamed(lua_State* L, std::span<const luaL_Reg> methods, size_t count) {
  // The type is tested first because lua_tolstring would turn a number on the stack into a string
  // in place. A method name or Count comes before a map entry with the same key.
  const std::string_view key = lua_type(L, 2) == LUA_TSTRING ? ToText(L, 2) : "";
  const auto method = std::ranges::find(methods, key, &luaL_Reg::name);
  if (method != methods.end()) lua_pushcfunction(L, method->func);
  if (key == "Count") lua_pushinteger(L, static_cast<lua_Integer>(count));
  return method != methods.end() || key == "Count";
}

// Lists.

size_t ReadIndex(lua_State* L, const Container& list) {
  int64_t index = 0;
  Read(L, 2, TypeOf<int64_t>(), &index);
  CheckIndex(index, static_cast<int64_t>(list.type.list->size(list.value)));
  return index;
}

void PushElement(lua_State* L, const Container& list, size_t index) {
  const TypeInfo& element = *list.type.element;
  if (!IsViewed(element)) return Push(L, element, list.type.list->at(list.value, index));
  PushView(L, Box::Form::Element, element, 1, false).index = index;
}

void Resize(const Container& list, size_t size) {
  if (!list.type.list->resize || !list.type.element->assign) throw Error("this list has a fixed length");
  list.type.list->resize(list.value, size);
}

int AddElement(lua_State* L) {
  const Container list = Writable(L, Kind::List);
  const std::shared_ptr<void> element = ReadArgument(L, 2, *list.type.element);
  // With 3 elements the list grows to 4 and the value goes into slot 3. The address is taken after
  // the resize, since growing a container can move its elements.
  const size_t size = list.type.list->size(list.value);
  Resize(list, size + 1);
  list.type.element->assign(list.type.list->at(list.value, size), element.get());
  return 0;
}

int RemoveElement(lua_State* L) {
  const Container list = Writable(L, Kind::List);
  const ListOperations& operations = *list.type.list;
  const size_t size = operations.size(list.value);
  // Resizing to the present size keeps the count; it makes a list of fixed length throw here,
  // before the loop has shifted anything.
  Resize(list, size);
  // RemoveAt(1) on 4 elements copies 2 into 1 and 3 into 2, then the size drops to 3. ReadIndex
  // checks the index before the first copy.
  for (size_t i = ReadIndex(L, list) + 1; i < size; ++i) {
    list.type.element->assign(operations.at(list.value, i - 1), operations.at(list.value, i));
  }
  Resize(list, size - 1);
  return 0;
}

int ClearList(lua_State* L) {
  Resize(Writable(L, Kind::List), 0);
  return 0;
}

int ListLength(lua_State* L) {
  const Container list = Self(L, Kind::List);
  lua_pushinteger(L, static_cast<lua_Integer>(list.type.list->size(list.value)));
  return 1;
}

int IndexList(lua_State* L) {
  constexpr luaL_Reg c_Methods[] = {
      {"Add", Border<AddElement>}, {"RemoveAt", Border<RemoveElement>}, {"Clear", Border<ClearList>}};
  const Container list = Self(L, Kind::List);
  if (!PushNamed(L, c_Methods, list.type.list->size(list.value))) PushElement(L, list, ReadIndex(L, list));
  return 1;
}

int AssignElement(lua_State* L) {
  const Container list = Writable(L, Kind::List);
  // Replaces the element in place without Resize, so a list of fixed length takes this too.
  Assign(L, 3, *list.type.element, list.type.list->at(list.value, ReadIndex(L, list)));
  return 0;
}

int NextElement(lua_State* L) {
  const Container list = Self(L, Kind::List);
  // The first call gets -1 from PairsOfList, which wraps to 0 once 1 is added. The size is read
  // again at each step, so a list that shrinks during the loop ends it early.
  const size_t index = static_cast<size_t>(lua_tointeger(L, 2)) + 1;
  if (index >= list.type.list->size(list.value)) return 0;
  lua_pushinteger(L, static_cast<lua_Integer>(index));
  PushElement(L, list, index);
  return 2;
}

int PairsOfList(lua_State* L) {
  lua_pushcfunction(L, Border<NextElement>);
  lua_pushvalue(L, 1);
  lua_pushinteger(L, -1);
  return 3;
}

// Maps.

/// Pushes the value under the key at index 2. False, pushing nothing, when there is none.
bool PushEntry(lua_State* L, const Container& map) {
  std::shared_ptr<void> key = ReadArgument(L, 2, *map.type.key);
  const void* entry = map.type.map->find(map.value, key.get());
  if (!entry) return false;
  if (IsViewed(*map.type.element)) {
    // The key moves into the view only after the lookup has used it.
    PushView(L, Box::Form::Entry, *map.type.element, 1, false).owned = std::move(key);
  } else {
    Push(L, *map.type.element, entry);
  }
  return true;
}

int ContainsKey(lua_State* L) {
  const Container map = Self(L, Kind::Map);
  lua_pushboolean(L, map.type.map->find(map.value, ReadArgument(L, 2, *map.type.key).get()) != nullptr);
  return 1;
}

int RemoveEntry(lua_State* L) {
  const Container map = Writable(L, Kind::Map);
  map.type.map->erase(map.value, ReadArgument(L, 2, *map.type.key).get());
  return 0;
}

int AssignEntry(lua_State* L) {
  // Assigning nil removes the entry, as in a Lua table. In `map:Add(key)` the value is absent
  // rather than nil, so it gets past this line and ReadArgument throws.
  if (lua_isnil(L, 3)) return RemoveEntry(L);
  const Container map = Writable(L, Kind::Map);
  const std::shared_ptr<void> value = ReadArgument(L, 3, *map.type.element);
  const std::shared_ptr<void> key = ReadArgument(L, 2, *map.type.key);
  // Both conversions come before findOrAdd, so a bad key or value leaves no blank entry behind. A
  // key that exists has its value overwritten, also through Add.
  map.type.element->assign(map.type.map->findOrAdd(map.value, key.get()), value.get());
  return 0;
}

int ClearMap(lua_State* L) {
  const Container map = Writable(L, Kind::Map);
  map.type.map->clear(map.value);
  return 0;
}

int IndexMap(lua_State* L) {
  constexpr luaL_Reg c_Methods[] = {{"Add", Border<AssignEntry>},
                                    {"ContainsKey", Border<ContainsKey>},
                                    {"Remove", Border<RemoveEntry>},
                                    {"Clear", Border<ClearMap>}};
  const Container map = Self(L, Kind::Map);
  // The bool serves as the number of results: 0 for a missing key, which the script sees as nil.
  return PushNamed(L, c_Methods, map.type.map->size(map.value)) || PushEntry(L, map);
}

/// Its upvalues are the keys that are left, last first. Entries removed meanwhile are skipped.
int NextEntry(lua_State* L) {
  const Container map = Self(L, Kind::Map);
  const int keys = lua_upvalueindex(1);
  for (auto left = static_cast<lua_Integer>(lua_rawlen(L, keys)); left > 0; --left) {
    // Drops the control value, and the leftovers of a skipped key, so that the next key lands at
    // index 2, where PushEntry reads it.
    lua_settop(L, 1);
    lua_rawgeti(L, keys, left);
    // Clearing the slot shortens the table by one, so the next call starts at the key that
    // follows.
    lua_pushnil(L);
    lua_rawseti(L, keys, left);
    if (PushEntry(L, map)) return 2;
  }
  return 0;
}

int PairsOfMap(lua_State* L) {
  const Container map = Self(L, Kind::Map);
  std::vector<std::shared_ptr<void>> keys;
  // The loop works on a snapshot of cloned keys, so a script may change the map while it iterates;
  // keys that are new since then are not visited.
  map.type.map->forEach(map.value, [&](const void* key, void*) { keys.push_back(map.type.key->Clone(key)); });
  lua_newtable(L);
  // Keys a, b, c are stored as c, b, a, so NextEntry can take them off the end in the map's own
  // order without shifting the rest.
  for (; !keys.empty(); keys.pop_back()) {
    Push(L, *map.type.key, keys.back().get());
    lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2)) + 1);
  }
  lua_pushcclosure(L, Border<NextEntry>, 1);
  lua_pushvalue(L, 1);
  return 2;
}

// Events.

std::shared_ptr<Function> ReadListener(lua_State* L) {
  if (!lua_isfunction(L, 2)) throw Error("expected function, got {0}", NameOf(L, 2));
  return std::make_shared<Function>(L, 2);
}

int AddListener(lua_State* L) {
  const Container event = Self(L, Kind::Event);
  event.type.callback->assign(event.value, ReadListener(L));
  return 0;
}

int RemoveListener(lua_State* L) {
  auto& event = detail::Cast<EventBase>(Self(L, Kind::Event).value);
  // The Function built here has a registry slot of its own; what it shares with the one that was
  // added is `identity`, taken from the Lua function's address.
  event.RemoveListener(Callback<void()>::FromTarget(ReadListener(L), nullptr));
  return 0;
}

int ClearEvent(lua_State* L) {
  detail::Cast<EventBase>(Self(L, Kind::Event).value).Clear();
  return 0;
}

int InvokeEvent(lua_State* L) { return InvokeCallable(L, Self(L, Kind::Event).box); }

int IndexEvent(lua_State* L) {
  constexpr luaL_Reg c_Methods[] = {{"Add", Border<AddListener>},
                                    {"Remove", Border<RemoveListener>},
                                    {"Clear", Border<ClearEvent>},
                                    {"Invoke", Border<InvokeEvent>}};
  const auto& event = detail::Cast<EventBase>(Self(L, Kind::Event).value);
  // An event has no elements to look up, so a key that is neither a method nor Count throws, where
  // a map would give nil.
  if (!PushNamed(L, c_Methods, event.count())) throw Error("an event has no member for {0}", NameOf(L, 2));
  return 1;
}

// The empty last entry marks the end, as these arrays are passed on as bare pointers. The
// c_Methods arrays need none, because PushNamed takes a span.
constexpr luaL_Reg c_List[] = {{"__index", Border<IndexList>}, {"__newindex", Border<AssignElement>},
                               {"__len", Border<ListLength>},  {"__pairs", Border<PairsOfList>},
                               {"__gc", Border<CollectBox>},   {}};
constexpr luaL_Reg c_Map[] = {{"__index", Border<IndexMap>},
                              {"__newindex", Border<AssignEntry>},
                              {"__pairs", Border<PairsOfMap>},
                              {"__gc", Border<CollectBox>},
                              {}};
constexpr luaL_Reg c_Event[] = {{"__index", Border<IndexEvent>}, {"__gc", Border<CollectBox>}, {}};
constexpr luaL_Reg c_Callback[] = {{"__gc", Border<CollectBox>}, {}};

}  // namespace

void PushContainerMetatable(lua_State* L, Kind kind) {
  const luaL_Reg* functions = kind == Kind::List    ? c_List
                              : kind == Kind::Map   ? c_Map
                              : kind == Kind::Event ? c_Event
                                                    : c_Callback;
  PushCachedTable(L, functions, [&] { SealMetatable(L, functions); });
}

}  // namespace waystone::lua
