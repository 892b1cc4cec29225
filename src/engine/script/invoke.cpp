/*
 * Carries method calls, property reads and writes, and callback calls from Lua to described C++
 * members. On the general road an overload is chosen, and a LuaCall reads its arguments from the
 * stack and pushes its results. A method with one overload and a direct form can get a shorter
 * road from DirectFormOf: its arguments go straight into words, and the call falls back to
 * InvokeMethod as soon as one is not plain. The slots behind that road are shared by all Lua
 * states and are filled when a method is first asked for.
 */
#include "engine/script/invoke.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/reflect/event_dropping.h"
#include "engine/script/convert.h"

namespace waystone::lua {
namespace {

using detail::Cast;

/// Takes arguments from the bottom of the stack and leaves results on top of it.
class LuaCall final : public Call {
 public:
  // The count may be smaller than the stack: a property read passes what its getter takes, so that
  // other entries are not read as arguments.
  LuaCall(lua_State* L, int count) : L(L), m_Count(count) {}

  // The commonest arguments and results take a short cut past the general conversion.
  void ReadArguments(const Overload& overload, void* const* slots) override {
    const Parameter* parameters = overload.parameters.data();
    // The quick loop takes parameter i from index i + 1. An out parameter uses no index and would
    // break that match, so ReadRest then does all the work.
    const int plain = overload.maxArguments == std::ssize(overload.parameters) ? m_Count : 0;
    int done = 0;
    while (done < plain && ReadQuickly(done + 1, *parameters[done].type, slots[done])) ++done;
    // The quick loop stops at the first argument it cannot take. Up to there parameters and
    // indexes run in step, so ReadRest can go on from the same number.
    if (done < std::ssize(overload.parameters)) ReadRest(overload, slots, done);
  }

  void Return(const TypeInfo& type, const void* value, Lifetime lifetime) override {
    // Only the first result may skip PushResult, which checks for stack room from the second one
    // on; Lua itself grants a C function some free slots at entry.
    if (++results == 1 && type.kind == Kind::Signed && type.size >= sizeof(int)) {
      lua_pushinteger(L, type.size == sizeof(int) ? Cast<int>(value) : Cast<int64_t>(value));
    } else {
      PushResult(type, value, lifetime);
    }
  }

  /// When a property is read: what it returns by reference becomes a view.
  const Member* property = nullptr;
  /// When a callback or event is called: itself.
  void* callable = nullptr;
  int results = 0;

 private:
  /// A live object, an int or a string as a view. False, doing nothing, for everything else.
  bool ReadQuickly(int index, const TypeInfo& type, void* slot) const {
    if (type.kind == Kind::TextView) {
      // A number must not pass here, since lua_tolstring would turn it into a string in place. The
      // view points into Lua's own string and copies nothing.
      if (lua_type(L, index) != LUA_TSTRING) return false;
      size_t size = 0;
      const char* text = lua_tolstring(L, index, &size);
      Cast<std::string_view>(slot) = {text, size};
      return true;
    }
    if (type.kind == Kind::Borrowed) {
      const Box* box = Box::At(L, index);
      if (!box || box->form != Box::Form::Object || !box->info->IsA(type.classInfo())) return false;
      // The assigned pointer is also the answer: an object that is gone gives null, hence false,
      // and the general conversion deals with it.
      return Cast<void*>(slot) = static_cast<const ObjectBox*>(box)->handle.object();
    }
    if (type.kind != Kind::Signed || type.size != sizeof(int) || !lua_isinteger(L, index)) return false;
    const lua_Integer number = lua_tointeger(L, index);
    // Written before the range is tested. For 3000000000 the test fails, and ReadRest reads the
    // same argument into the same slot again.
    Cast<int>(slot) = static_cast<int>(number);
    return std::in_range<int>(number);
  }

  [[gnu::noinline]] void ReadRest(const Overload& overload, void* const* slots, int done) const {
    // Counts Lua arguments while i counts parameters. With parameters (a, out b, c), a is read
    // from index 1 and c from index 2.
    int index = done;
    for (size_t i = done; i < overload.parameters.size(); ++i) {
      const auto [type, isOut] = overload.parameters[i];
      if (isOut) continue;
      const void* fallback = overload.DefaultOf(i);
      if (++index == 1 && callable) {
        // The first argument is the callback or event itself, already resolved by InvokeCallable,
        // so its box is not converted again.
        Cast<void*>(slots[i]) = callable;
      } else if (fallback && (index > m_Count || lua_isnil(L, index))) {
        // An explicit nil counts as left out where there is a default, so a script can skip a
        // middle argument and still give a later one.
        type->assign(slots[i], fallback);
      } else if (index <= m_Count) {
        ReadArgument(index, overload.takesInstance, *type, slots[i]);
      }
    }
  }

  [[gnu::noinline]] void PushResult(const TypeInfo& type, const void* value, Lifetime lifetime) const {
    if (results > 1 && !lua_checkstack(L, LUA_MINSTACK)) throw Error("the Lua stack is full");
    if (type.kind == Kind::Event && EventDropping::IsDropped(Cast<EventBase>(value))) {
      lua_pushnil(L);
    } else if (property && lifetime != Lifetime::Temporary && IsViewed(type)) {
      // A view is read-only if either the getter returned a const reference or the property is
      // described as such. It is tied to the instance at index 1, or to index 0 for a static
      // property.
      const bool readOnly = lifetime == Lifetime::ConstReference || (property->flags & ReadOnly);
      PushView(L, Box::Form::Member, type, property->isStatic() ? 0 : 1, readOnly).member = property;
    } else {
      Push(L, type, value);
    }
  }

  void ReadArgument(int index, bool takesInstance, const TypeInfo& type, void* slot) const {
    try {
      Read(L, index, type, slot);
    } catch (const Error& error) {
      // The instance is not counted as an argument: in a method call, index 2 is reported as
      // argument 1, and the instance gets position 0.
      const int position = index - takesInstance;
      if (position > 0) throw Error("argument {0}: {1}", position, error.what());
      // If the type does fit, the instance failed for another reason, and a hint about ':' would
      // mislead, so the error goes on unchanged.
      if (Match(L, index, type) != NoFit) throw;
      throw Error("{0} as the instance (call a method with ':')", error.what());
    }
  }

  lua_State* L;
  int m_Count;
};

bool TakesCount(const Overload& overload, int count) {
  return count >= overload.minArguments && count <= overload.maxArguments;
}

/// Negative when an argument does not fit.
int Score(lua_State* L, const Overload& overload, int count) {
  // Adds up the Fit values: an exact and a loose match give 3 + 1 = 4, the same as two good ones.
  // Parameters beyond the given arguments add nothing, so a call without arguments scores 0.
  int score = 0;
  int index = 0;
  for (size_t i = 0; i < overload.parameters.size() && index < count; ++i) {
    if (overload.parameters[i].isOut) continue;
    const bool defaulted = lua_isnil(L, ++index) && overload.DefaultOf(i);
    const Fit fit = defaulted ? GoodFit : Match(L, index, *overload.parameters[i].type);
    if (fit == NoFit) return -1;
    score += fit;
  }
  return score;
}

// Leaves out the instance and out parameters and puts those with a default in brackets, as in "(A,
// [B])".
std::string Signature(const Overload& overload) {
  std::vector<std::string> names;
  for (size_t i = overload.takesInstance; i < overload.parameters.size(); ++i) {
    const auto [type, isOut] = overload.parameters[i];
    if (!isOut) names.push_back(Format(overload.DefaultOf(i) ? "[{0}]" : "{0}", NameOf(*type)));
  }
  return Format("({0})", Join(names, ", "));
}

[[noreturn]] void NoOverloadFits(lua_State* L, std::span<const Overload> overloads, int count) {
  // The first overload speaks for all of them here, so the list must not be empty.
  const bool hasInstance = overloads.front().takesInstance;
  const TypeInfo* instance = hasInstance ? overloads.front().parameters.front().type : nullptr;
  if (instance && *instance->classSlot && (count == 0 || Match(L, 1, *instance) == NoFit)) {
    throw Error("expected {0} as the instance (call a method with ':')", NameOf(*instance));
  }
  std::vector<std::string> expected, given;
  for (const Overload& overload : overloads) expected.push_back(Signature(overload));
  for (int index = 1 + hasInstance; index <= count; ++index) given.push_back(NameOf(L, index));
  throw Error("expected the arguments {0}, got ({1})", Join(expected, " or "), Join(given, ", "));
}

/// By count, then by type; of equals, the first described.
const Overload& ChooseBest(lua_State* L, std::span<const Overload> overloads, int count) {
  const Overload* best = nullptr;
  int bestScore = -1;
  for (const Overload& overload : overloads) {
    const int score = TakesCount(overload, count) ? Score(L, overload, count) : -1;
    // Starting from -1, a score of 0 can still win but a misfit cannot. On a tie the earlier
    // overload stays.
    if (score <= bestScore) continue;
    best = &overload;
    bestScore = score;
  }
  if (!best) NoOverloadFits(L, overloads, count);
  return *best;
}

const Overload& Choose(lua_State* L, std::span<const Overload> overloads, int count) {
  // With a single candidate the types are not scored. A wrong one then fails in ReadArgument,
  // whose message points to the argument instead of listing signatures.
  const bool isOnlyChoice = overloads.size() == 1 && TakesCount(overloads.front(), count);
  return isOnlyChoice ? overloads.front() : ChooseBest(L, overloads, count);
}

[[gnu::always_inline]] inline int Naming(const Member& member, const auto& body) {
  try {
    return body();
  } catch (const ScriptError&) {
    // Passed on as it is, without the member's name in front; other standard exceptions are thrown
    // anew as an Error with that prefix.
    throw;
  } catch (const std::exception& error) {
    throw Error("{0}.{1}: {2}", *member.owner, member.name, error.what());
  }
}

// Expects the instance's box at index 1, unless the field is static, and the new value at index 3.
// Assign is used because the target is the live field, which a table that fails half-way must not
// leave partly changed.
void SetField(lua_State* L, const Member& field) {
  Instance instance;
  if (!field.isStatic()) {
    const Box& box = *Box::At(L, 1);
    instance = {box.info, Resolve(L, 1, box)};
  }
  Assign(L, 3, field.type(), field.AddressIn(instance));
}

// Sizes the array of words in CallDirectMethod. DirectFormOf turns away methods with more
// parameters, which keeps the reads within it.
constexpr size_t c_MostDirectArguments = 8;

// Turns a kind known at run time into the matching ReadWordOf. Float and Double share a reader, as
// both travel as a double in the word; any kind not listed sends the call down the general road.
bool ReadWord(lua_State* L, int index, const TypeInfo& type, Word& word) {
  switch (type.kind) {
    case Kind::Signed:
      return ReadWordOf<Kind::Signed>(L, index, type, word);
    case Kind::Float:
    case Kind::Double:
      return ReadWordOf<Kind::Double>(L, index, type, word);
    case Kind::Bool:
      return ReadWordOf<Kind::Bool>(L, index, type, word);
    case Kind::TextView:
      return ReadWordOf<Kind::TextView>(L, index, type, word);
    case Kind::Borrowed:
      return ReadWordOf<Kind::Borrowed>(L, index, type, word);
    default:
      return false;
  }
}

/// A shaped form for each of Returns.
constexpr size_t c_ReturnForms = 5;

int CallDirectMethod(lua_State* L) {
  const Member& method = *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)));
  const Overload& overload = method.overloads.front();
  const int count = lua_gettop(L);
  std::array<Word, c_MostDirectArguments> arguments;
  const Parameter* parameters = overload.parameters.data();
  bool plain = count == std::ssize(overload.parameters);
  for (int index = 1; plain && index <= count; ++index)
    plain = ReadWord(L, index, *parameters[index - 1].type, arguments[index - 1]);
  // The words read so far are simply dropped: the arguments are still unchanged on the stack, and
  // InvokeMethod reads them from the start. It names its own errors, so it stays outside Naming.
  if (!plain) return InvokeMethod(L, method);
  Word result;
  // The comma gives Naming the int it returns; the real result leaves through the captured
  // variable.
  Naming(method, [&] { return result = overload.direct(overload, arguments.data()), 0; });
  return PushWord(L, overload.result, result);
}

/// What a shaped call reads of its method, gathered when the method is first handed to scripts, so
/// that a call follows no chain of pointers from the member to its function and parameter types.
struct Shaped {
  // Must cover the longest entry of c_Shapes; CallShaped asserts this when it is compiled.
  static constexpr size_t c_MostArguments = 3;

  explicit Shaped(const Member& method)
      : method(&method), overload(&method.overloads.front()), direct(overload->direct) {
    for (size_t i = 0; i < std::min(c_MostArguments, overload->parameters.size()); ++i)
      types[i] = overload->parameters[i].type;
  }

  // These pointers are kept in s_Slots, so the member and its overload must stay at the same
  // address while scripts can call them.
  const Member* method;
  const Overload* overload;
  Word (*direct)(const Overload&, const Word*);
  std::array<const TypeInfo*, c_MostArguments> types{};
};

/// CallDirectMethod for one order of kinds and one form of result, known when it is compiled: it
/// reads each argument and pushes the result with no loop and no test of their kinds.
template <Returns R, Kind... Kinds>
[[gnu::always_inline]] inline int CallShaped(lua_State* L, const Shaped& shaped) {
  static_assert(sizeof...(Kinds) <= Shaped::c_MostArguments);
  // One word more than needed, so that the shape without arguments does not get an array of size
  // zero.
  std::array<Word, sizeof...(Kinds) + 1> arguments;
  // The count is compared first, so no index past the top is read, and the fold stops at the first
  // argument that does not fit.
  const bool plain = lua_gettop(L) == sizeof...(Kinds) && [&]<size_t... I>(std::index_sequence<I...>) {
    return (ReadWordOf<Kinds>(L, I + 1, *shaped.types[I], arguments[I]) && ...);
  }(std::index_sequence_for<decltype(Kinds)...>());
  if (!plain) return InvokeMethod(L, *shaped.method);
  Word result;
  Naming(*shaped.method, [&] { return result = shaped.direct(*shaped.overload, arguments.data()), 0; });
  return PushWordAs<R>(L, result);
}

/// The form for a method that found no free slot: it reads its member from its upvalue.
template <Returns R, Kind... Kinds>
int CallShapedMethod(lua_State* L) {
  // Gathers the Shaped anew at each call, which is the price of having no slot to keep it in.
  return CallShaped<R, Kinds...>(L,
                                 Shaped(*static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1)))));
}

/// CallShaped with the work of Border.
template <Returns R, Kind... Kinds>
int CrossShaped(lua_State* L, const Shaped& shaped) {
  return Crossing(L, [&] { return CallShaped<R, Kinds...>(L, shaped); });
}

using ShapedBody = int (*)(lua_State*, const Shaped&);

/// A C function that knows its method by a number fixed when it is compiled, so that a call reads no
/// upvalue, which costs as much as the rest of a short call. The methods that find no free slot
/// read theirs.
struct Slot {
  ShapedBody body = nullptr;
  std::optional<Shaped> shaped;
};
constexpr size_t c_Slots = 4096;
std::array<Slot, c_Slots> s_Slots;
// The next free slot. It only grows: a method keeps its slot, and none is given back.
size_t s_UsedSlots = 0;

template <size_t I>
int CallSlot(lua_State* L) {
  // Needs a filled slot. SlotFor fills it before it hands out the function with this number.
  return s_Slots[I].body(L, *s_Slots[I].shaped);
}

// Element n is CallSlot<n>, so a slot's number also finds its function.
constexpr auto c_SlotFunctions = []<size_t... I>(std::index_sequence<I...>) {
  return std::array<lua_CFunction, c_Slots>{CallSlot<I>...};
}(std::make_index_sequence<c_Slots>());

/// The slot of the method, taken at its first use; null when they are all taken.
lua_CFunction SlotFor(const Member& method, ShapedBody body) {
  static std::unordered_map<const Member*, size_t> slotOf;
  auto [at, added] = slotOf.try_emplace(&method, s_UsedSlots);
  // A known method gets its earlier slot back, and the body passed in is then ignored.
  if (added) {
    if (s_UsedSlots == c_Slots) {
      // The entry just added holds 4096, one past the last slot. Left in the map, it would be
      // taken for a valid slot at the next request.
      slotOf.erase(at);
      return nullptr;
    }
    s_Slots[s_UsedSlots].body = body;
    s_Slots[s_UsedSlots++].shaped.emplace(method);
  }
  return c_SlotFunctions[at->second];
}

/// The forms for one order of kinds, one for each form of result.
struct Shape {
  // Refers to the static array c_Kinds, so the span stays valid. The two arrays below are indexed
  // by the value of Returns.
  std::span<const Kind> kinds;
  std::array<ShapedBody, c_ReturnForms> bodies;
  std::array<lua_CFunction, c_ReturnForms> closures;
};

/// The commonest orders of kinds, the instance first where there is one.
template <Kind... Kinds>
constexpr std::array<Kind, sizeof...(Kinds)> c_Kinds{Kinds...};
template <Kind... Kinds>
constexpr Shape ShapeOf() {
  // R runs from 0 to 4 and is cast to Returns, so a new enumerator there needs a larger
  // c_ReturnForms as well.
  return []<size_t... R>(std::index_sequence<R...>) {
    return Shape{c_Kinds<Kinds...>,
                 {CrossShaped<static_cast<Returns>(R), Kinds...>...},
                 {Border<CallShapedMethod<static_cast<Returns>(R), Kinds...>>...}};
  }(std::make_index_sequence<c_ReturnForms>());
}
// The whole list of kinds must match: a method taking an instance and a Double does not use the
// Float shape but goes to CallDirectMethod.
constexpr std::array c_Shapes{
    ShapeOf<>(),
    ShapeOf<Kind::Signed>(),
    ShapeOf<Kind::TextView>(),
    ShapeOf<Kind::Borrowed>(),
    ShapeOf<Kind::Borrowed, Kind::Signed>(),
    ShapeOf<Kind::Borrowed, Kind::Float>(),
    ShapeOf<Kind::Borrowed, Kind::Bool>(),
    ShapeOf<Kind::Borrowed, Kind::TextView>(),
    ShapeOf<Kind::Borrowed, Kind::Borrowed>(),
    ShapeOf<Kind::Borrowed, Kind::Signed, Kind::Signed>(),
    ShapeOf<Kind::Borrowed, Kind::Float, Kind::Float>(),
};

}  // namespace

lua_CFunction EntryOf(const Member& method) {
  if (method.overloads.size() != 1 || !method.overloads.front().entry) return nullptr;
  const Overload& overload = method.overloads.front();
  // The entry has room for one member, and the first to ask claims it. A second description of the
  // same function gets null, or its errors would carry the first one's name.
  if (!*overload.entryMember) *overload.entryMember = &method;
  return *overload.entryMember == &method ? overload.entry : nullptr;
}

lua_CFunction DirectFormOf(const Member& method) {
  if (method.overloads.size() != 1) return nullptr;
  const Overload& overload = method.overloads.front();
  // Where the two limits differ, arguments may be left out, and the direct forms cannot fill in
  // defaults.
  if (!overload.direct || overload.minArguments != overload.maxArguments ||
      overload.parameters.size() > c_MostDirectArguments)
    return nullptr;
  std::vector<Kind> kinds;
  for (const Parameter& parameter : overload.parameters) kinds.push_back(parameter.type->kind);
  const auto shape = std::ranges::find_if(
      c_Shapes, [&](const Shape& each) { return std::ranges::equal(each.kinds, kinds); });
  if (shape == c_Shapes.end()) return Border<CallDirectMethod>;
  const auto returns = static_cast<size_t>(ReturnsOf(overload.result));
  const lua_CFunction slot = SlotFor(method, shape->bodies[returns]);
  return slot ? slot : shape->closures[returns];
}

int InvokeMethod(lua_State* L, const Member& method) {
  return Naming(method, [&] {
    const int count = lua_gettop(L);
    LuaCall call(L, count);
    Choose(L, method.overloads, count).Invoke(call);
    return call.results;
  });
}

int CallMethod(lua_State* L) {
  return InvokeMethod(L, *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(1))));
}

void ThrowNamed(const Member& method) {
  // Throws the current exception again inside Naming, so that its handlers add the name. With no
  // exception being handled, this would end the program.
  Naming(method, []() -> int { throw; });
  // Not reached, since the body above throws every time; it shows the compiler that this function
  // does not return.
  throw;
}

int GetPropertyGenerally(lua_State* L, const Member& property) {
  return Naming(property, [&] {
    LuaCall call(L, property.getter.maxArguments);
    call.property = &property;
    property.getter.Invoke(call);
    return 1;
  });
}

int SetProperty(lua_State* L, const Member& property) {
  return Naming(property, [&] {
    // The box at index 1 is looked at for static properties too, so it must be there. A read-only
    // box refuses writes to every property reached through it.
    if (!property.isWritable() || Box::At(L, 1)->readOnly) throw Error("it is read-only");
    if (property.isField) {
      SetField(L, property);
    } else {
      // Brings the stack to what a setter takes: instance, key, value becomes instance, value, or
      // just the value when static. The key goes first, as removing index 1 would shift it.
      lua_remove(L, 2);
      if (property.isStatic()) lua_remove(L, 1);
      LuaCall call(L, lua_gettop(L));
      property.setter.Invoke(call);
    }
    return 0;
  });
}

int InvokeCallable(lua_State* L, const PlaceBox& callable) {
  const int count = lua_gettop(L);
  LuaCall call(L, count);
  call.callable = Resolve(L, 1, callable);
  // The callable at index 1 is part of the count: two arguments from the script make a count of 3.
  Choose(L, {&callable.type->callback->invoke(), 1}, count).Invoke(call);
  return call.results;
}

int CallHostCallback(lua_State* L) {
  // Puts the callback below the arguments, as InvokeCallable expects: a call with (a, b) becomes
  // callback, a, b.
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  const PlaceBox* callback = ContainerAt(L, 1, Kind::Callback);
  if (!callback) throw Error("the callback has been collected");
  return InvokeCallable(L, *callback);
}

}  // namespace waystone::lua
