/*
 * Carries values between the Lua stack and host memory, guided by a TypeInfo. Push makes a Lua
 * value from a host one, Read fills host memory or throws, Match grades beforehand how well a
 * value would do, and Assign reads a table aside first so that a failure leaves the target as it
 * was. Lists, maps, records and optionals go back through these functions for their parts, with
 * Nesting bounding the depth of tables. Match and Read follow the same conventions, such as nil
 * standing for empty text, so a change to one usually belongs in the other.
 */
#include "engine/script/convert.h"

#include "engine/reflect/type_name.h"
#include "engine/script/invoke.h"

namespace waystone::lua {
namespace {

using detail::Cast;

constexpr int c_MaxNesting = 100;
int s_Nesting = 0;

[[noreturn]] void Mismatch(lua_State* L, int index, const TypeInfo& type) {
  throw Error("expected {0}, got {1}", NameOf(type), NameOf(L, index));
}

// A table can stand for a record only if one can be made empty, copied into its place, and has
// stored members to fill.
bool IsBuiltFromTables(const ClassInfo& info) {
  return info.recordType && info.recordType->create && info.recordType->assign && !info.stored.empty();
}

Fit MatchInstance(lua_State* L, int index, const ClassInfo& wanted) {
  if (lua_istable(L, index)) return IsBuiltFromTables(wanted) ? LooseFit : NoFit;
  Box* box = Box::At(L, index);
  // The object may have changed class since its box was made, so the box is brought up to date
  // before it is graded.
  if (box) RefreshClass(L, index, *box);
  if (!box || !box->isInstanceOf(wanted)) return NoFit;
  return box->info == &wanted ? ExactFit : GoodFit;
}

Fit MatchContainer(lua_State* L, int index, const TypeInfo& type) {
  const PlaceBox* box = ContainerAt(L, index, type.kind);
  // Types are compared by address. A list of another element type still fits loosely, because
  // ReadList can convert it element by element; ReadMap has no such path.
  if (box) return box->type == &type ? ExactFit : type.kind == Kind::List ? LooseFit : NoFit;
  if (!lua_istable(L, index)) return NoFit;
  if (type.kind != Kind::List || lua_rawlen(L, index) == 0) return GoodFit;
  const Nesting nesting;
  const StackGuard guard(L);
  lua_rawgeti(L, index, 1);
  // The first element speaks for the whole list: {1, "x"} grades as ExactFit for a list of
  // integers, and ReadList then throws at [2].
  return Match(L, lua_gettop(L), *type.element);
}

void ReadInteger(lua_State* L, int index, const TypeInfo& type, void* value) {
  int isInteger = 0;
  // The type is tested first because lua_tointegerx would also convert the text "5". A float with
  // a whole value passes, so 3.0 reads as 3 while 3.5 is a mismatch.
  const lua_Integer number = lua_type(L, index) == LUA_TNUMBER ? lua_tointegerx(L, index, &isInteger) : 0;
  if (!isInteger) Mismatch(L, index, type);
  if (!type.StoreInteger(value, number)) throw Error("{0} is out of range for {1}", number, type.cppName);
}

lua_Number ReadNumber(lua_State* L, int index, const TypeInfo& type) {
  if (lua_type(L, index) != LUA_TNUMBER) Mismatch(L, index, type);
  return lua_tonumber(L, index);
}

/// Nil reads as the empty text.
std::string_view ReadText(lua_State* L, int index, const TypeInfo& type) {
  if (lua_isnil(L, index)) return "";
  // lua_isstring accepts numbers too, so 12 reads as "12".
  if (!lua_isstring(L, index)) Mismatch(L, index, type);
  return ToText(L, index);
}

/// Runs `read` on the value at the top of the stack, adding `where` to its error.
void ReadPart(lua_State* L, FormatArgument where, const auto& read) {
  // Errors gather their path on the way out: a bad field x in the second element of a list reads
  // "at [2]: at [x]: expected ...".
  const int top = lua_gettop(L);
  try {
    read(top);
  } catch (const Error& error) {
    throw Error("at [{0}]: {1}", where, error.what());
  }
  // Drops the part and whatever `read` left above it, such as the box ReadInstance makes from a
  // table. In the loops over lua_next this brings the key back to the top, where the next step
  // needs it.
  lua_settop(L, top - 1);
}

void FillRecord(lua_State* L, int table, Instance record) {
  const Nesting nesting;
  const StackGuard guard(L);
  const ClassInfo& info = *record.type;
  for (lua_pushnil(L); lua_next(L, table);) {
    // The key's type is tested before ToText, which would turn a number key into text in place and
    // make lua_next lose its way.
    const Member* member = lua_type(L, -2) == LUA_TSTRING ? info.FindMember(ToText(L, -2)) : nullptr;
    const lua_Integer position = info.isValue && lua_isinteger(L, -2) ? lua_tointeger(L, -2) : 0;
    // Value classes also take fields by position, counted from 1 as in Lua: {5, 6} fills stored[0]
    // with 5 and stored[1] with 6.
    if (position > 0 && position <= std::ssize(info.stored)) member = info.stored[position - 1];
    if (!member || !member->isWritable() || (member->flags & Private)) {
      throw Error("{0} has no field for the key {1}", info, NameOf(L, lua_gettop(L) - 1));
    }
    ReadPart(L, member->name,
             [&](int at) { member->Edit(record, [&](void* value) { Read(L, at, member->type(), value); }); });
  }
}

/// The instance at `index`; one made from a table is left on the stack, which keeps it alive.
void* ReadInstance(lua_State* L, int index, const TypeInfo& type) {
  const ClassInfo& wanted = type.classInfo();
  if (Box* box = Box::At(L, index)) {
    // The class noted in the box is tried first; only when it does not fit is the object asked for
    // its present class, and the test repeated.
    if (!box->isInstanceOf(wanted) && !(RefreshClass(L, index, *box) && box->isInstanceOf(wanted)))
      Mismatch(L, index, type);
    return Instance{box->info, Resolve(L, index, *box)}.AddressAs(wanted);
  }
  if (!lua_istable(L, index) || !IsBuiltFromTables(wanted)) Mismatch(L, index, type);
  const std::shared_ptr<void> record = wanted.recordType->New();
  FillRecord(L, index, {&wanted, record.get()});
  // Each instance built from a table stays on the stack, so a call with many of them could use up
  // the slots Lua grants.
  if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("the Lua stack is full");
  // `record` dies on return, so the pointer handed out is to the copy inside the pushed box.
  Push(L, *wanted.recordType, record.get());
  return Resolve(L, lua_gettop(L), *Box::At(L, -1));
}

/// A destroyed object reads as a handle to it, which is empty.
HandleBase ReadHandle(lua_State* L, int index, const TypeInfo& type) {
  if (lua_isnil(L, index)) return {};
  if (MatchInstance(L, index, type.classInfo()) == NoFit) Mismatch(L, index, type);
  return static_cast<ObjectBox*>(Box::At(L, index))->handle;
}

// A nullable object goes through its handle, so a destroyed one arrives as null. Otherwise
// ReadInstance resolves the box, which throws for a destroyed object.
void* ReadBorrowed(lua_State* L, int index, const TypeInfo& type) {
  if (type.nullable && type.classInfo().isObject) return ReadHandle(L, index, type).object();
  return type.nullable && lua_isnil(L, index) ? nullptr : ReadInstance(L, index, type);
}

void ReadShared(lua_State* L, int index, const TypeInfo& type, void* value) {
  if (lua_isnil(L, index)) return type.shared->set(value, nullptr);
  void* instance = ReadInstance(L, index, type);
  // For a table, the box that ReadInstance has just made is on top of the stack.
  const Box* box = Box::At(L, lua_istable(L, index) ? -1 : index);
  // An Owned box shares its instance: the new pointer joins the same ownership but holds the
  // address as the wanted class. Values in other forms have no shared owner to join, so they are
  // cloned, and later changes to the clone do not reach the original.
  if (box->form == Box::Form::Owned)
    return type.shared->set(value, {static_cast<const PlaceBox*>(box)->owned, instance});
  type.shared->set(value, type.classInfo().recordType->Clone(instance));
}

void CopyInto(const TypeInfo& type, void* to, const void* from) {
  if (!type.assign) throw Error("a {0} cannot be copied", NameOf(type));
  type.assign(to, from);
}

void ReadList(lua_State* L, int index, const TypeInfo& type, void* list) {
  const PlaceBox* box = ContainerAt(L, index, Kind::List);
  if (!box && !lua_istable(L, index)) Mismatch(L, index, type);
  // Equal types need no conversion, so the whole list is copied in one assignment.
  if (box && box->type == &type) return CopyInto(type, list, Resolve(L, index, *box));
  const Nesting nesting;
  const StackGuard guard(L);
  const size_t count = box ? box->type->list->size(Resolve(L, index, *box)) : lua_rawlen(L, index);
  // A list without `resize` has a fixed length and must be matched exactly: three elements given
  // two throw. The target is already resized when the elements are read, so an error among them
  // leaves it partly filled.
  if (type.list->resize) type.list->resize(list, count);
  if (type.list->size(list) != count)
    throw Error("expected {0} elements, got {1}", type.list->size(list), count);
  for (size_t i = 0; i < count; ++i) {
    if (box) {
      // The source is resolved again for each element, so no pointer into it is kept across a
      // conversion.
      Push(L, *box->type->element, box->type->list->at(Resolve(L, index, *box), i));
    } else {
      lua_rawgeti(L, index, static_cast<lua_Integer>(i) + 1);
    }
    ReadPart(L, i + 1, [&](int at) { Read(L, at, *type.element, type.list->at(list, i)); });
  }
}

void ReadMap(lua_State* L, int index, const TypeInfo& type, void* map) {
  if (MatchContainer(L, index, type) == NoFit) Mismatch(L, index, type);
  // MatchContainer has turned away maps of other types, so a box here has exactly this one.
  if (const Box* box = Box::At(L, index)) return CopyInto(type, map, Resolve(L, index, *box));
  const Nesting nesting;
  const StackGuard guard(L);
  const std::shared_ptr<void> key = type.key->New();
  type.map->clear(map);
  for (lua_pushnil(L); lua_next(L, index);) {
    lua_pushvalue(L, -2);  // a copy: reading a number as text would change the key
    ReadPart(L, "key", [&](int at) { Read(L, at, *type.key, key.get()); });
    // Keys that differ in Lua may read alike: with text keys, 1 and "1" both become "1" and share
    // an entry, which keeps whichever lua_next brings last.
    ReadPart(L, "value", [&](int at) { Read(L, at, *type.element, type.map->findOrAdd(map, key.get())); });
  }
}

void ReadCallback(lua_State* L, int index, const TypeInfo& type, void* value) {
  if (Match(L, index, type) == NoFit) Mismatch(L, index, type);
  type.callback->assign(value, lua_isnil(L, index) ? nullptr : std::make_shared<Function>(L, index));
}

void PushCallback(lua_State* L, const TypeInfo& type, const void* value) {
  const auto& callback = Cast<CallbackBase>(value);
  if (!callback) return lua_pushnil(L);
  // A callback that came from a script goes back as the function it was, so scripts can compare it
  // with their own.
  if (const auto* function = dynamic_cast<Function*>(callback.target()))
    return PushReference(L, &function->reference);
  // A host callback is copied into an Owned box that the closure holds as its upvalue, so the copy
  // lives as long as the closure.
  PushOwned(L, type, type.Clone(value));
  lua_pushcclosure(L, Border<CallHostCallback>, 1);
}

}  // namespace

Nesting::Nesting() {
  // Stops a table that contains itself from recursing without end: 100 levels pass and the next
  // throws. The throw comes before the count is raised, since no destructor runs for an object
  // whose constructor failed.
  if (s_Nesting == c_MaxNesting) throw Error("tables nested deeper than {0} levels", c_MaxNesting);
  ++s_Nesting;
}

Nesting::~Nesting() { --s_Nesting; }

void Push(lua_State* L, const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return lua_pushboolean(L, Cast<bool>(value));
    case Kind::Signed:
    case Kind::Unsigned:
    case Kind::Enum:
      return lua_pushinteger(L, type.LoadInteger(value));
    case Kind::Float:
      return lua_pushnumber(L, Cast<float>(value));
    case Kind::Double:
      return lua_pushnumber(L, Cast<double>(value));
    case Kind::Text:
      return PushText(L, Cast<std::string>(value));
    case Kind::TextView:
      return PushText(L, Cast<std::string_view>(value));
    case Kind::Path:
      return PushText(L, Cast<std::filesystem::path>(value).native());
    case Kind::Bytes:
      return PushText(L, AsText(Cast<Bytes>(value)));
    case Kind::Optional:
      // An optional is handled as a list of at most one element, here and in Read.
      if (type.list->size(value) == 0) return lua_pushnil(L);
      return Push(L, *type.element, type.list->at(const_cast<void*>(value), 0));
    case Kind::Record:
      if (type.classInfo().isValue) return PushInline(L, type.classInfo(), value);
      // Other records are pushed like containers, as a copy in an Owned box; scripts that change
      // it do not change the original. PushView is the way to hand out a part in place.
      [[fallthrough]];
    case Kind::List:
    case Kind::Map:
    case Kind::Event:
      return PushOwned(L, type, type.Clone(value));
    case Kind::Shared:
      return PushShared(L, type.classInfo(), type.shared->get(value));
    case Kind::Handle:
    case Kind::Ref:
      return PushObject(L, Cast<HandleBase>(value).object());
    case Kind::Class:
      return PushClass(L, Cast<const ClassInfo*>(value));
    case Kind::Callback:
      return PushCallback(L, type, value);
    case Kind::Json:
      return PushJson(L, Cast<Json>(value));
    case Kind::Script:
      return PushValue(L, Cast<LuaValue>(value));
    case Kind::Borrowed:
      throw Error("a borrowed {0} cannot be handed to scripts", type.cppName);
  }
}

// `index` must count from the bottom of the stack: a negative one would point elsewhere once the
// readers push values of their own.
void Read(lua_State* L, int index, const TypeInfo& type, void* value) {
  switch (type.kind) {
    case Kind::Borrowed:
      Cast<void*>(value) = ReadBorrowed(L, index, type);
      return;
    case Kind::Bool:
      // lua_toboolean takes every value, with 0 as true, so anything but a boolean or nil is
      // turned away first.
      if (Match(L, index, type) == NoFit) Mismatch(L, index, type);
      Cast<bool>(value) = lua_toboolean(L, index);
      return;
    case Kind::Signed:
    case Kind::Unsigned:
    case Kind::Enum:
      return ReadInteger(L, index, type, value);
    case Kind::Float:
      Cast<float>(value) = static_cast<float>(ReadNumber(L, index, type));
      return;
    case Kind::Double:
      Cast<double>(value) = ReadNumber(L, index, type);
      return;
    case Kind::Text:
      Cast<std::string>(value) = ReadText(L, index, type);
      return;
    case Kind::TextView:
      // The view points into Lua's own text, so the value has to stay reachable in Lua while the
      // view is used.
      Cast<std::string_view>(value) = ReadText(L, index, type);
      return;
    case Kind::Path:
      Cast<std::filesystem::path>(value) = ReadText(L, index, type);
      return;
    case Kind::Bytes:
      Cast<Bytes>(value) = ToBytes(ReadText(L, index, type));
      return;
    case Kind::Optional:
      // The flag becomes a size of 0 or 1. Nil never reaches the element, so an optional text
      // stays unset rather than becoming empty.
      type.list->resize(value, !lua_isnil(L, index));
      if (!lua_isnil(L, index)) Read(L, index, *type.element, type.list->at(value, 0));
      return;
    case Kind::List:
      return ReadList(L, index, type, value);
    case Kind::Map:
      return ReadMap(L, index, type, value);
    case Kind::Record:
      return CopyInto(type, value, ReadInstance(L, index, type));
    case Kind::Shared:
      return ReadShared(L, index, type, value);
    case Kind::Handle:
      Cast<HandleBase>(value) = ReadHandle(L, index, type);
      return;
    case Kind::Ref:
      return type.StoreObject(value, ReadHandle(L, index, type).object());
    case Kind::Class:
      if (Match(L, index, type) == NoFit) Mismatch(L, index, type);
      Cast<const ClassInfo*>(value) = lua_isnil(L, index) ? nullptr : Box::At(L, index)->info;
      return;
    case Kind::Callback:
      return ReadCallback(L, index, type, value);
    case Kind::Event:
      throw Error("an event cannot be assigned; use its Add and Remove");
    case Kind::Json:
      return ReadJson(L, index, Cast<Json>(value));
    case Kind::Script:
      Cast<LuaValue>(value) = ToValue(L, index);
      return;
  }
}

void Assign(lua_State* L, int index, const TypeInfo& type, void* value) {
  // A table can fail halfway: assigning {1, 2, "x"} to a list of integers throws at [3], and
  // because it was read into `whole`, the old list stands. Types that cannot be made or copied are
  // read straight into place.
  if (!lua_istable(L, index) || !type.create || !type.assign) return Read(L, index, type, value);
  const std::shared_ptr<void> whole = type.New();
  Read(L, index, type, whole.get());
  type.assign(value, whole.get());
}

Fit Match(lua_State* L, int index, const TypeInfo& type) {
  const int given = lua_type(L, index);
  // Tested as a condition below, which relies on NoFit being the zero of Fit.
  const Fit asNil = given == LUA_TNIL ? GoodFit : NoFit;
  switch (type.kind) {
    case Kind::Bool:
      return given == LUA_TBOOLEAN ? ExactFit : given == LUA_TNIL ? LooseFit : NoFit;
    case Kind::Signed:
    case Kind::Unsigned:
    // With 3, an integer type gets ExactFit and a float type GoodFit; with 3.0 it is the other way
    // round, and 3.5 does not fit an integer at all.
    case Kind::Enum: {
      int isWhole = 0;
      if (given == LUA_TNUMBER) lua_tointegerx(L, index, &isWhole);
      return lua_isinteger(L, index) ? ExactFit : isWhole ? GoodFit : NoFit;
    }
    case Kind::Float:
    case Kind::Double:
      return given != LUA_TNUMBER ? NoFit : lua_isinteger(L, index) ? GoodFit : ExactFit;
    case Kind::Text:
    case Kind::TextView:
    case Kind::Path:
    case Kind::Bytes:
      return given == LUA_TSTRING ? ExactFit : given == LUA_TNIL || given == LUA_TNUMBER ? LooseFit : NoFit;
    case Kind::Optional:
      return asNil ? asNil : Match(L, index, *type.element);
    case Kind::List:
    case Kind::Map:
      return MatchContainer(L, index, type);
    case Kind::Record:
    case Kind::Borrowed:
      return asNil && type.nullable ? asNil : MatchInstance(L, index, type.classInfo());
    case Kind::Shared:
    case Kind::Handle:
    case Kind::Ref:
      return asNil ? asNil : MatchInstance(L, index, type.classInfo());
    case Kind::Class:
      if (const Box* box = Box::At(L, index)) return box->form == Box::Form::Class ? ExactFit : NoFit;
      return type.nullable ? asNil : NoFit;
    case Kind::Callback:
      return given == LUA_TFUNCTION ? ExactFit : asNil;
    // These take any value at all, and never grade it ExactFit, so a type that matches exactly
    // ranks above them.
    case Kind::Json:
    case Kind::Script:
      return given == LUA_TTABLE ? GoodFit : LooseFit;
    case Kind::Event:
      return NoFit;
  }
}

std::string NameOf(const TypeInfo& type) { return ScriptTypeName(type); }

std::string NameOf(lua_State* L, int index) {
  constexpr int c_ShownLength = 40;
  if (const Box* box = Box::At(L, index)) {
    if (box->form == Box::Form::Class) return "the class " + box->info->name;
    // Boxes without a class are containers or callbacks, held in a PlaceBox, so their type names
    // them.
    return box->info ? box->info->name : NameOf(*static_cast<const PlaceBox*>(box)->type);
  }
  if (lua_type(L, index) == LUA_TNUMBER) return Format("number {0}", lua_tonumber(L, index));
  // lua_type tells real text from numbers, and the cut at 40 bytes keeps long text from swamping
  // the message.
  if (lua_type(L, index) == LUA_TSTRING)
    return Format("string \"{0}\"", ToText(L, index).substr(0, c_ShownLength));
  return luaL_typename(L, index);
}

}  // namespace waystone::lua
