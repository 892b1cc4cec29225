/*
 * Turns C++ types into constant TypeInfo records and C++ functions into Overloads, at compile time
 * as far as possible. TypeOf leads to MakeTypeInfo, which picks a kind with KindOf and attaches
 * the operations for it. MakeOverload finds the matching Function, whose Make stores the
 * function's bytes beside a Thunk that reads arguments into typed slots, calls, and returns the
 * results through a Call. Signatures of simple types also get a road that passes Words and needs
 * no Call. Callable goes the other way and wraps a foreign function as a C++ callback or event
 * listener.
 */
#pragma once

#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/registry.h"

// From C++ types and functions to TypeInfo and Overload.
namespace waystone {

// Naming the type is enough for KindOf. Code that asks for its TypeInfo needs the full definition,
// because of sizeof.
class LuaValue;

// Declared ahead because the templates below and the definition at the end need each other.
template <class T>
constexpr const TypeInfo& TypeOf();

namespace detail {

// Matches templates with type parameters only, so std::array is none of them. A const or reference
// type does not match either: strip it first.
template <class T, template <class...> class Template>
inline constexpr bool c_Is = false;
template <template <class...> class Template, class... Args>
inline constexpr bool c_Is<Template<Args...>, Template> = true;

// Asking for a true reference leaves out std::vector<bool>, whose operator[] gives a proxy, and
// data() leaves out std::deque. std::array qualifies, though it cannot be resized; see c_List.
template <class T>
concept ListLike = requires(T& list) {
  typename T::value_type;
  { list[0] } -> std::same_as<typename T::value_type&>;
  list.data();
};

// Needs operator[] and erase by key, so std::map and std::unordered_map fit while sets and
// multimaps do not.
template <class T>
concept MapLike = requires(T& map, const typename T::key_type& key) {
  { map[key] } -> std::same_as<typename T::mapped_type&>;
  map.erase(key);
};

/// The slot of a parameter that takes an instance by pointer or reference.
template <class T, bool Nullable>
struct Borrowed {
  using Target = T;
  // Its mere presence is how KindOf and Plain recognize a borrowed slot.
  static constexpr bool c_Nullable = Nullable;
  // For a class derived from Object this is the address of its Object part, otherwise that of the
  // instance itself. FromInstance relies on it.
  void* instance = nullptr;
};

// The order of the tests matters: bool is also an integral type, and std::string would pass as
// ListLike, so both are asked about earlier. What fits no test is a Record, which MakeTypeInfo
// then requires to be a class.
template <class T>
consteval Kind KindOf() {
  // clang-format off
  if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
  else if constexpr (std::is_enum_v<T>) return Kind::Enum;
  else if constexpr (std::is_integral_v<T>) return std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
  else if constexpr (std::is_same_v<T, float>) return Kind::Float;
  else if constexpr (std::is_same_v<T, double>) return Kind::Double;
  else if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
  else if constexpr (std::is_same_v<T, std::string_view>) return Kind::TextView;
  else if constexpr (std::is_same_v<T, std::filesystem::path>) return Kind::Path;
  else if constexpr (std::is_same_v<T, Bytes>) return Kind::Bytes;
  else if constexpr (std::is_same_v<T, Json>) return Kind::Json;
  else if constexpr (std::is_same_v<T, LuaValue>) return Kind::Script;
  else if constexpr (std::is_same_v<T, const ClassInfo*>) return Kind::Class;
  else if constexpr (c_Is<T, std::optional>) return Kind::Optional;
  else if constexpr (c_Is<T, std::shared_ptr>) return Kind::Shared;
  else if constexpr (c_Is<T, Handle>) return Kind::Handle;
  else if constexpr (c_Is<T, Ref>) return Kind::Ref;
  else if constexpr (c_Is<T, Callback>) return Kind::Callback;
  else if constexpr (c_Is<T, Event>) return Kind::Event;
  else if constexpr (requires { T::c_Nullable; }) return std::is_same_v<typename T::Target, ClassInfo> ? Kind::Class : Kind::Borrowed;
  else if constexpr (MapLike<T>) return Kind::Map;
  else if constexpr (ListLike<T>) return Kind::List;
  else return Kind::Record;
  // clang-format on
}

// Drops const and checks nothing: the caller must know that a T lies there, and that it may be
// written if it will be.
template <class T>
T& Cast(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

// A void pointer carries no offsets. With several bases the Object part need not lie at the start
// of T, so the way back has to pass through Object*, which adjusts the address.
template <class T>
T* FromInstance(void* instance) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(static_cast<Object*>(instance));
  } else {
    return static_cast<T*>(instance);
  }
}

/// What is handed over in place of a C++ value: an Object as its handle, and so on.
template <class T>
decltype(auto) Exposed(T&& value) {
  using Plain = std::remove_cvref_t<T>;
  using Pointee = std::remove_cv_t<std::remove_pointer_t<Plain>>;
  // Objects are never copied out. A reference and a pointer to one both become a handle, and const
  // is dropped on the way.
  if constexpr (std::is_base_of_v<Object, Plain>) {
    return Handle<Plain>(const_cast<Plain*>(&value));
  } else if constexpr (std::is_base_of_v<Object, Pointee>) {
    return Handle<Pointee>(const_cast<Pointee*>(value));
  } else if constexpr (std::is_same_v<Plain, ClassInfo>) {
    return static_cast<const ClassInfo*>(&value);
  } else if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
    return Handle<Object>();
  } else if constexpr (std::is_convertible_v<Plain, const char*> && !std::is_class_v<Plain>) {
    // Covers string literals and char pointers. The view copies no text and measures it up to the
    // terminator, so the pointer must not be null.
    return std::string_view(value);
  } else if constexpr (std::is_lvalue_reference_v<T> && requires { value.shared_from_this(); }) {
    // Scripts then share ownership of the existing instance. This is for lvalues alone, since a
    // temporary belongs to no shared_ptr. An instance that no shared_ptr owns makes
    // shared_from_this throw.
    return std::static_pointer_cast<Plain>(const_cast<Plain&>(value).shared_from_this());
  } else if constexpr (c_Is<Plain, Callback> || !requires {
                         typename Plain::element_type;
                         value.subspan(0);
                       }) {
    // Under decltype(auto) this stays a reference: an lvalue remains one and an rvalue becomes
    // T&&. Return reads the lifetime from that difference.
    return std::forward<T>(value);
  } else {
    // A span owns nothing, so its elements are copied into a vector that can outlast the storage
    // behind it.
    return std::vector<typename Plain::value_type>(value.begin(), value.end());
  }
}

/// Where the field that `getter` reads lies in an instance of T, with no call through the getter.
template <class T, class Field>
void* FieldIn(const Overload& getter, void* instance) {
  // Field must be exactly the pointer-to-member type whose bytes the overload holds, and T the
  // class that `instance` was given as; neither can be checked here.
  Field field;
  std::memcpy(&field, getter.function.data(), sizeof field);
  return const_cast<void*>(static_cast<const void*>(std::addressof(FromInstance<T>(instance)->*field)));
}

// The result points at `value` and owns nothing, so it must not outlive it. Const is dropped
// because CallForeign has its result written through the same type.
template <class T>
TypedValue Typed(const T& value) {
  return {&TypeOf<T>(), const_cast<T*>(&value)};
}

template <class T>
void Return(Call& call, T&& value) {
  if constexpr (c_Is<std::remove_cvref_t<T>, std::tuple> || c_Is<std::remove_cvref_t<T>, std::pair>) {
    // The comma fold runs from left to right, so the elements are returned in their order in the
    // tuple.
    std::apply([&](auto&... each) { (Return(call, std::move(each)), ...); }, value);
  } else {
    using Result = decltype(Exposed(std::forward<T>(value)));
    // A function returning `const std::string&` gives ConstReference and one returning
    // `std::string&` gives Reference. A std::string by value, or a handle or view made by Exposed,
    // is Temporary: it is gone after the call, so the receiver cannot keep its address.
    constexpr Lifetime c_Lifetime = !std::is_lvalue_reference_v<Result> ? Lifetime::Temporary
                                    : std::is_const_v<std::remove_reference_t<Result>>
                                        ? Lifetime::ConstReference
                                        : Lifetime::Reference;
    // Binding to a const reference keeps a value made by Exposed alive until call.Return is done
    // with it.
    const auto& exposed = Exposed(std::forward<T>(value));
    call.Return(TypeOf<std::remove_cvref_t<Result>>(), &exposed, c_Lifetime);
  }
}

template <class R>
constexpr const TypeInfo* ResultType() {
  using Plain = std::remove_cvref_t<R>;
  // Null stands for "no single result": nothing at all for void, and several for a tuple or pair,
  // which c_Results lists one by one.
  if constexpr (std::is_void_v<R> || c_Is<Plain, std::tuple> || c_Is<Plain, std::pair>) {
    return nullptr;
  } else {
    // Asks Exposed with the same value category as Return does, so the type announced is the type
    // handed over.
    return &TypeOf<std::remove_cvref_t<decltype(Exposed(std::declval<R>()))>>();
  }
}

/// What a function that returns R gives back, as Overload::results lists it.
template <class R>
inline constexpr auto c_Results = [] {
  // For void the list is empty.
  if constexpr (ResultType<R>() != nullptr) {
    return std::array{ResultType<R>()};
  } else {
    return std::array<const TypeInfo*, 0>{};
  }
}();
// A function returning std::tuple<int, std::string> lists two types, of the kinds Signed and Text.
template <class... T>
inline constexpr std::array<const TypeInfo*, sizeof...(T)> c_Results<std::tuple<T...>>{ResultType<T>()...};
template <class A, class B>
inline constexpr std::array<const TypeInfo*, 2> c_Results<std::pair<A, B>>{ResultType<A>(), ResultType<B>()};

/// Stands for the callback or event that is itself being called.
template <class T>
struct Itself {};

/// How a parameter of type P is received: by value in a slot of its own type...
template <class P>
struct Argument {
  using Slot = std::remove_cvref_t<P>;
  // True for a non-const reference alone: `int&` is an out value, while `int` and `const int&` are
  // read from the caller.
  static constexpr bool c_IsOut = std::is_same_v<P, Slot&>;
  // The reference collapses with P. A by-value parameter is moved out of its slot, a reference
  // binds to the slot itself. A slot therefore serves a single call.
  static P Pass(Slot& slot) { return static_cast<P&&>(slot); }
  // Converts to the slot's type first, so a default of 5 for a double is kept as 5.0. A
  // string_view keeps just address and length: its text must live as long as the overload, as a
  // literal does.
  static std::shared_ptr<void> Default(const auto& value) {
    const Slot slot(value);
    return TypeOf<Slot>().Clone(&slot);
  }
};

/// A record that scripts hold as a value, as a vector or a colour: what a function fills in through a
/// non-const reference to one is an out value, as for a number. Registry checks that the class is
/// described as a value.
template <class P, class T = std::remove_cvref_t<P>>
inline constexpr bool c_IsValueOut =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
    std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> &&
    !std::is_base_of_v<Object, T>;

/// The instance of a method or a field, borrowed as T&, also where T is a value.
template <class T>
struct Receiver {};

/// An instance of a class, borrowed from the caller.
template <class P>
struct BorrowedArgument {
  using Target = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
  using Slot = Borrowed<Target, std::is_pointer_v<P>>;
  // What the function changes, it changes in the caller's instance, so there is nothing to hand
  // back.
  static constexpr bool c_IsOut = false;

  static P Pass(Slot& slot) {
    if constexpr (std::is_pointer_v<P>) {
      // A null instance stays null through the casts. The reference below has no such case: its
      // slot is marked as not nullable, and the instance must be there.
      return FromInstance<Target>(slot.instance);
    } else {
      return *FromInstance<Target>(slot.instance);
    }
  }

  static std::shared_ptr<void> Default([[maybe_unused]] const auto& value) {
    if constexpr (std::is_pointer_v<P>) {
      // The value given is not looked at: a pointer parameter defaults to a new slot, whose
      // instance is null.
      return TypeOf<Slot>().New();
    } else {
      // Slot and target share one allocation. The slot can point at its neighbour only once both
      // lie at their final address, hence the second step.
      const auto holder = std::make_shared<std::pair<Slot, Target>>(Slot(), value);
      holder->first.instance = &holder->second;
      // Points at the slot but owns the whole holder, so the target lives as long as the default
      // does.
      return {holder, &holder->first};
    }
  }
};

/// ...or, an instance of a class, borrowed from the caller, unless it is a value filled in.
template <class P>
  requires(KindOf<std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>>() == Kind::Record &&
           !requires(std::remove_cvref_t<P> view) { view.subspan(0); } && !c_IsValueOut<P>)
struct Argument<P> : BorrowedArgument<P> {};

template <class T>
struct Argument<Receiver<T>> : BorrowedArgument<T&> {};

// The slot is a vector, which converts to the span at the call and outlives it. The const
// reference keeps it from counting as an out value.
template <class T>
struct Argument<std::span<const T>> : Argument<const std::vector<T>&> {};

// Uses Cast and not FromInstance, since the instance here is the address of the callback or event
// itself.
template <class T>
struct Argument<Itself<T>> {
  using Slot = Borrowed<T, false>;
  static constexpr bool c_IsOut = false;
  static T& Pass(Slot& slot) { return Cast<T>(slot.instance); }
};

/// An argument that a Word holds.
template <class T>
concept PlainValue =
    std::is_same_v<T, bool> || std::is_floating_point_v<T> || (std::is_integral_v<T> && std::is_signed_v<T>);
/// A result that a Word holds.
template <class T>
concept PlainResult = PlainValue<T> || std::is_same_v<T, std::string_view>;
/// The slot of a parameter that a Word holds.
template <class T>
concept Plain = PlainResult<T> || (requires { T::c_Nullable; } && KindOf<T>() == Kind::Borrowed);

// Reads the member that belongs to Slot; whoever filled the word must have written the same one.
template <class Slot>
Slot FromWord(const Word& word) {
  if constexpr (std::is_same_v<Slot, bool>) {
    return word.boolean;
  } else if constexpr (std::is_integral_v<Slot>) {
    // Narrows without a check, so the range is for the caller to keep: as an int8_t, 300 would
    // arrive as 44.
    return static_cast<Slot>(word.integer);
  } else if constexpr (std::is_floating_point_v<Slot>) {
    return static_cast<Slot>(word.number);
  } else if constexpr (std::is_same_v<Slot, std::string_view>) {
    return {word.text.data, word.text.size};
  } else {
    Slot slot;
    slot.instance = word.instance;
    return slot;
  }
}

// A text goes out as address and length, so it must outlive the call. That is why a function
// returning std::string is not a PlainResult: its text would die with the temporary.
template <class T>
void ToWord(T value, Word& word) {
  if constexpr (std::is_same_v<T, bool>) {
    word.boolean = value;
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    word.text = {value.data(), value.size()};
  } else if constexpr (std::is_integral_v<T>) {
    word.integer = value;
  } else {
    word.number = value;
  }
}

// The calling code for one signature. F is what gets stored and invoked, R its result, and P its
// parameters as Argument receives them, with the instance of a method in front as a Receiver.
// There are no objects of this type: what differs between two functions of one signature lies in
// the Overload.
template <class F, class R, class... P>
struct Function {
  using Result = R;
  static constexpr std::array<Parameter, sizeof...(P)> c_Parameters{
      Parameter{&TypeOf<typename Argument<P>::Slot>(), Argument<P>::c_IsOut}...};

  static void Thunk(const Overload& overload, Call& call) {
    // The slots are temporaries of this expression, so they live until Run returns, with whatever
    // the function borrows from them.
    Run(overload, call, typename Argument<P>::Slot{}...);
  }

  static void Run(const Overload& overload, Call& call, typename Argument<P>::Slot&&... slots) {
    // Reverses the copy made in Make. F must be the same type there and here, which holds because
    // Make installs its own Thunk.
    F function;
    std::memcpy(&function, overload.function.data(), sizeof function);
    // The closing null keeps the array from having no elements when the function takes no
    // parameters.
    void* const addresses[] = {&slots..., nullptr};
    call.ReadArguments(overload, addresses);
    if constexpr (std::is_void_v<R>) {
      std::invoke(function, Argument<P>::Pass(slots)...);
    } else {
      Return(call, std::invoke(function, Argument<P>::Pass(slots)...));
    }
    // Out values follow the result in the order of the parameters: `bool F(int& x, int& y)`
    // returns the bool, x and y. They are Temporary because the slots end with the call.
    if constexpr ((Argument<P>::c_IsOut || ...)) {
      ((Argument<P>::c_IsOut ? call.Return(*Typed(slots).type, &slots, Lifetime::Temporary) : void()), ...);
    }
  }

  // An out value rules this road out, since a single Word comes back and there is no Call to
  // return more through.
  static constexpr bool c_IsPlain = ((Plain<typename Argument<P>::Slot> && !Argument<P>::c_IsOut) && ...) &&
                                    (std::is_void_v<R> || PlainResult<std::remove_cvref_t<R>>);
  /// How many of the first parameters a Word holds.
  static constexpr size_t c_PlainPrefix = [] {
    // For (int, bool, std::string, float) this is true, true, false, true, and the count stops at
    // 2. The instance of a method counts as well when its slot is plain.
    constexpr std::array<bool, sizeof...(P)> plain{
        (Plain<typename Argument<P>::Slot> && !Argument<P>::c_IsOut)...};
    size_t count = 0;
    while (count < plain.size() && plain[count]) ++count;
    return count;
  }();
  /// Whether a call that gives only the plain first parameters can be made with no Call, the others
  /// copied from their defaults: see ApplyDefaulted.
  static constexpr bool c_CanDefaultRest = !c_IsPlain && c_PlainPrefix > 0 &&
                                           (std::is_copy_constructible_v<typename Argument<P>::Slot> &&
                                            ...) &&
                                           !(Argument<P>::c_IsOut || ...) &&
                                           (std::is_void_v<R> || PlainResult<std::remove_cvref_t<R>>);
  /// Where every parameter behind the plain ones has a default.
  static bool DefaultsRest(const Overload& overload) {
    // Defaults belong to the last parameters. With four parameters and a plain prefix of 2, two
    // defaults cover the rest; one would leave the third parameter without a value.
    return c_CanDefaultRest && overload.defaults.size() + c_PlainPrefix >= sizeof...(P);
  }

  // `arguments` must hold one Word for each parameter, the instance included. For a void function
  // nothing is written to the result.
  static Word Direct(const Overload& overload, const Word* arguments) {
    F function;
    std::memcpy(&function, overload.function.data(), sizeof function);
    Word result;
    Apply(function, arguments, &result);
    return result;
  }

  /// Direct with the function at hand.
  [[gnu::always_inline]] static void Apply(const F& function, const Word* arguments, Word* result) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      // The tuple keeps the slots alive through the call, as a borrowed argument or a reference
      // may point into it.
      std::tuple<typename Argument<P>::Slot...> slots{FromWord<typename Argument<P>::Slot>(arguments[I])...};
      if constexpr (std::is_void_v<R>) {
        std::invoke(function, Argument<P>::Pass(std::get<I>(slots))...);
      } else {
        ToWord<std::remove_cvref_t<R>>(std::invoke(function, Argument<P>::Pass(std::get<I>(slots))...),
                                       *result);
      }
    }(std::index_sequence_for<P...>());
  }

  /// Apply for the plain first parameters alone: each of the others is a copy of its default, as the
  /// general road makes it for a script that leaves it out. Only where DefaultsRest.
  [[gnu::always_inline]] static void ApplyDefaulted(const F& function, const Overload& overload,
                                                    const Word* arguments, Word* result) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      // Pass may move out of a slot, so the function gets copies and the defaults stay whole for
      // the next call.
      std::tuple<typename Argument<P>::Slot...> slots{TakeSlot<I>(overload, arguments)...};
      if constexpr (std::is_void_v<R>) {
        std::invoke(function, Argument<P>::Pass(std::get<I>(slots))...);
      } else {
        ToWord<std::remove_cvref_t<R>>(std::invoke(function, Argument<P>::Pass(std::get<I>(slots))...),
                                       *result);
      }
    }(std::index_sequence_for<P...>());
  }

  template <size_t I>
  static auto TakeSlot(const Overload& overload, const Word* arguments) {
    using Slot = typename Argument<__type_pack_element<I, P...>>::Slot;
    if constexpr (I < c_PlainPrefix) {
      return FromWord<Slot>(arguments[I]);
    } else {
      // The cast holds because Argument::Default stored an object of this very Slot type. A copied
      // borrowed slot still points at the target inside the default.
      return Slot(*static_cast<const Slot*>(overload.DefaultOf(I)));
    }
  }

  // Defaults are matched from the right, as in C++. Those for an Itself parameter cannot be given,
  // as it has no Default.
  template <class... D>
  static Overload Make(F function, bool takesInstance, const D&... defaults) {
    static_assert(sizeof...(D) <= sizeof...(P), "more defaults than parameters");
    Overload overload;
    overload.thunk = &Thunk;
    if constexpr (c_IsPlain) overload.direct = &Direct;
    // The overload keeps plain bytes, so F has to be something that may be copied that way, as
    // pointers to functions and members are.
    std::memcpy(overload.function.data(), &function, sizeof function);
    overload.parameters = c_Parameters;
    overload.result = ResultType<R>();
    overload.results = c_Results<R>;
    overload.takesInstance = takesInstance;
    // With three parameters and one default the index is 3 - 1 + 0 = 2, the last parameter.
    [&]<size_t... I>(std::index_sequence<I...>) {
      (overload.defaults.push_back(
           Argument<__type_pack_element<sizeof...(P) - sizeof...(D) + I, P...>>::Default(defaults)),
       ...);
    }(std::index_sequence_for<D...>());
    // Comes last because it reads both the parameters and the defaults.
    CountArguments(overload);
    return overload;
  }
};

/// The first parameter of a function that takes the instance, or the extended object, first.
template <class P>
using FirstParameter = std::conditional_t<c_IsValueOut<P>, Receiver<std::remove_reference_t<P>>, P>;

// Methods are bound to the described class `Self`, also where an undescribed base declares them.
template <class Self, bool FirstBorrows, class R, class... P>
Function<R (*)(P...), R, P...> FunctionOf(R (*)(P...))
  requires(!FirstBorrows || sizeof...(P) == 0);
// These functions have no body: MakeOverload uses just their return type. When the first parameter
// is borrowed, FirstParameter makes a value taken by non-const reference the instance, where it
// would otherwise count as an out value.
template <class Self, bool FirstBorrows, class R, class P0, class... P>
Function<R (*)(P0, P...), R, FirstParameter<P0>, P...> FunctionOf(R (*)(P0, P...))
  requires FirstBorrows;
// The receiver is Self and not C, so the instance is converted as the described class, and the
// call then reaches the base that declares the method.
template <class Self, bool FirstBorrows, class R, class C, class... P>
Function<R (C::*)(P...), R, Receiver<Self>, P...> FunctionOf(R (C::*)(P...));
template <class Self, bool FirstBorrows, class R, class C, class... P>
Function<R (C::*)(P...) const, R, Receiver<Self>, P...> FunctionOf(R (C::*)(P...) const);

/// Calls F, which it names as a type: a call through it compiles to a call of F itself. A caller
/// that also has `template <class Plain> struct Entry`, with `static int Call(lua_State*)` and
/// `static inline const Member* member`, gives a plain function of its signature (a Function) the
/// C function that scripts call for it: see Overload::entry.
template <auto F>
struct InlineFunction {
  // MakeOverload recognizes an InlineFunction by this member.
  static constexpr auto c_Function = F;
  template <class... A>
  decltype(auto) operator()(A&&... arguments) const {
    return std::invoke(F, std::forward<A>(arguments)...);
  }
};

/// The Function for the same signature that calls through `Caller`.
template <class Caller, class Plain>
struct CallingThrough;
// Keeps the parameter list that FunctionOf worked out, receivers included, and changes only what
// is invoked.
template <class Caller, class F, class R, class... P>
struct CallingThrough<Caller, Function<F, R, P...>> {
  using Type = Function<Caller, R, P...>;
};

/// From a function, a method, a lambda without captures, or an InlineFunction.
template <class Self, bool FirstBorrows = false, class F>
Overload MakeOverload(F function, bool takesInstance, const auto&... defaults) {
  if constexpr (requires { F::c_Function; }) {
    using Through = CallingThrough<F, decltype(FunctionOf<Self, FirstBorrows>(F::c_Function))>::Type;
    Overload overload = Through::Make(function, takesInstance, defaults...);
    // Settles what the types alone can tell. Whether enough defaults were given is known only from
    // the finished overload, so DefaultsRest is asked below.
    if constexpr ((Through::c_IsPlain || Through::c_CanDefaultRest) &&
                  requires { &F::template Entry<Through>::Call; }) {
      if (Through::c_IsPlain || Through::DefaultsRest(overload)) {
        overload.entry = &F::template Entry<Through>::Call;
        overload.entryMember = &F::template Entry<Through>::member;
      }
    }
    return overload;
  } else if constexpr (std::is_class_v<F>) {
    // The unary plus turns a lambda without captures into a function pointer, which then takes the
    // last branch; a lambda with captures does not compile here.
    return MakeOverload<Self, FirstBorrows>(+function, takesInstance, defaults...);
  } else {
    return decltype(FunctionOf<Self, FirstBorrows>(function))::Make(function, takesInstance, defaults...);
  }
}

template <class R, class... Args>
R CallForeign(const auto& function, const Args&... arguments) {
  // The values point at the arguments, which live in the caller until CallWith returns.
  const std::array<TypedValue, sizeof...(Args)> values{Typed(arguments)...};
  if constexpr (std::is_void_v<R>) {
    function.CallWith(values, {});
  } else {
    // CallWith writes into this object through its address, so R must be default constructible.
    R result{};
    function.CallWith(values, Typed(result));
    return result;
  }
}

template <class T>
struct Callable;

template <class R, class... Args>
struct Callable<Callback<R(Args...)>> {
  using Self = Callback<R(Args...)>;

  static Self Wrap(std::shared_ptr<ForeignFunction> function) {
    // The lambda captures nothing: the function is the target itself and comes back as a
    // parameter. The downcast holds because Wrap puts nothing but a ForeignFunction there.
    // Arguments pass through Exposed, so an Object reaches the foreign side as a handle.
    return Self::FromTarget(std::move(function), [](CallbackTarget& target, Args... args) {
      return CallForeign<R>(static_cast<ForeignFunction&>(target), Exposed(args)...);
    });
  }

  static constexpr CallbackOperations c_Operations{
      [](void* callback, std::shared_ptr<ForeignFunction> function) {
        // Replaces what the callback held before, whereas the event below adds one more listener.
        Cast<Self>(callback) = Wrap(std::move(function));
      },
      []() -> const Overload& {
        // Built on the first call and kept, so the reference stays valid. Itself takes the place
        // of the instance, as the callback is what is being called.
        static const Overload invoke =
            Function<decltype(&Self::operator()), R, Itself<Self>, Args...>::Make(&Self::operator(), true);
        return invoke;
      }};
};

template <class... Args>
struct Callable<Event<Args...>> {
  using Self = Event<Args...>;

  static constexpr CallbackOperations c_Operations{
      [](void* event, std::shared_ptr<ForeignFunction> function) {
        Cast<Self>(event).Add(Callable<typename Self::Listener>::Wrap(std::move(function)));
      },
      []() -> const Overload& {
        // As for a callback, but through Invoke and without a result.
        static const Overload invoke =
            Function<decltype(&Self::Invoke), void, Itself<Self>, Args...>::Make(&Self::Invoke, true);
        return invoke;
      }};
};

template <class T>
inline constexpr ListOperations c_List = [] {
  ListOperations operations{[](const void* list) -> size_t { return Cast<T>(list).size(); },
                            [](void* list, size_t index) -> void* { return &Cast<T>(list)[index]; }, nullptr};
  // Without this, resize stays null: a std::array has a fixed length, and elements with no default
  // constructor could not fill a longer list.
  if constexpr (requires(T list) { list.resize(0); } &&
                std::is_default_constructible_v<typename T::value_type>) {
    operations.resize = [](void* list, size_t size) { Cast<T>(list).resize(size); };
  }
  return operations;
}();

// Treats an optional as a list of at most one element, so its size is 0 or 1. The element may be
// asked for only when the size is 1.
template <class T>
inline constexpr ListOperations c_Optional{
    [](const void* optional) -> size_t { return Cast<T>(optional).has_value(); },
    [](void* optional, size_t) -> void* { return &*Cast<T>(optional); },
    [](void* optional, size_t size) {
      // A size above 0 always makes a fresh value, also where one was held. The cast to void gives
      // both branches the same type.
      size > 0 ? void(Cast<T>(optional).emplace()) : Cast<T>(optional).reset();
    }};

template <class T, class Key = typename T::key_type>
inline constexpr MapOperations c_Map{
    [](const void* map) -> size_t { return Cast<T>(map).size(); },
    [](void* map, const void* key) -> void* {
      // Looks before it indexes, because operator[] would insert a missing key. The next operation
      // does want that, and gives the address of a new element for an unknown key.
      return Cast<T>(map).contains(Cast<Key>(key)) ? &Cast<T>(map)[Cast<Key>(key)] : nullptr;
    },
    [](void* map, const void* key) -> void* { return &Cast<T>(map)[Cast<Key>(key)]; },
    [](void* map, const void* key) { Cast<T>(map).erase(Cast<Key>(key)); },
    [](void* map) { Cast<T>(map).clear(); },
    [](void* map, const std::function<void(const void*, void*)>& visit) {
      // Hands out addresses inside the map, so `visit` may change a value but must not add or
      // erase entries while the loop runs.
      for (auto&& [key, value] : Cast<T>(map)) visit(&key, &value);
    }};

// The first operation reads a shared_ptr as pointer, address and type; the second sets one. Const
// on the pointee is removed in both, so a pointer to const has the same class as any other.
template <class T, class Target = std::remove_const_t<typename T::element_type>>
inline constexpr SharedOperations c_Shared{
    [](const void* shared) {
      auto* instance = const_cast<Target*>(Cast<T>(shared).get());
      SharedInstance result{{Cast<T>(shared), instance}, instance, &typeid(Target)};
      if constexpr (std::is_polymorphic_v<Target>) {
        // Replaces the static type with the dynamic one and the address with that of the complete
        // object, so a derived class behind a base pointer is seen as itself. A null pointer keeps
        // the static type, as typeid of it would throw.
        if (instance) result = {std::move(result.pointer), dynamic_cast<void*>(instance), &typeid(*instance)};
      }
      return result;
    },
    [](void* shared, const std::shared_ptr<void>& instance) {
      // The cast from void* adjusts nothing, so `instance` must already hold the address of a
      // Target. The new pointer shares its ownership.
      Cast<T>(shared) = T(instance, static_cast<Target*>(instance.get()));
    }};

// Has no body; it lets MakeTypeInfo deduce T from a Handle or a Ref.
template <template <class> class Reference, class T>
T* TargetOf(const Reference<T>*);

// Sets only the operations that T supports. A type that cannot be destroyed gets none of them,
// since nothing could free what create or clone makes.
template <class T>
consteval void AddLifeCycle(TypeInfo& type) {
  if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) {
    type.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    // The parentheses make numbers and pointers start as zero.
    if constexpr (std::is_default_constructible_v<T>) type.create = []() -> void* { return new T(); };
    // Asks for both copies at once, so clone and assign are set together or not at all.
    if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
      type.clone = [](const void* from) -> void* { return new T(Cast<const T>(from)); };
      type.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<const T>(from); };
    }
  }
}

// Runs at compile time alone. A list, map or optional takes copyShares from its element: a list of
// handles has it, a list of integers does not. The key of a map is not considered.
template <class T>
consteval TypeInfo MakeTypeInfo() {
  constexpr Kind c_Kind = KindOf<T>();
  TypeInfo type{c_Kind, sizeof(T), CppName<T>()};
  AddLifeCycle<T>(type);
  const auto refersTo = [&]<class Target>(Target*) {
    // Stores the address of the slot, which is a constant. The ClassInfo behind it arrives when
    // the registry runs the descriptions. The name is the target's too, so a handle goes by its
    // class and not by the wrapper.
    type.classSlot = &g_ClassOf<Target>;
    type.cppName = CppName<Target>();
  };
  if constexpr (c_Kind == Kind::Enum) {
    type.classSlot = &g_ClassOf<T>;
    // The underlying integer type tells how wide the value is and whether it has a sign.
    type.element = &TypeOf<std::underlying_type_t<T>>();
  } else if constexpr (c_Kind == Kind::Record) {
    static_assert(std::is_class_v<T> && !std::is_base_of_v<Object, T>,
                  "hold a Handle, a Ref or a shared_ptr");
    type.classSlot = &g_ClassOf<T>;
    // A record without an operator== gets no equals.
    if constexpr (requires(const T& record) { record == record; }) {
      type.equals = [](const void* a, const void* b) -> bool { return Cast<const T>(a) == Cast<const T>(b); };
    }
  } else if constexpr (c_Kind == Kind::Handle || c_Kind == Kind::Ref) {
    refersTo(decltype(TargetOf(static_cast<T*>(nullptr)))());
  } else if constexpr (c_Kind == Kind::Shared) {
    refersTo(static_cast<std::remove_const_t<typename T::element_type>*>(nullptr));
    type.shared = &c_Shared<T>;
  } else if constexpr (std::is_same_v<T, const ClassInfo*>) {
    // Refers to no particular class, so it gets no slot, but it may be null.
    type.nullable = true;
  } else if constexpr (c_Kind == Kind::Borrowed || c_Kind == Kind::Class) {
    refersTo(static_cast<typename T::Target*>(nullptr));
    type.nullable = T::c_Nullable;
  } else if constexpr (c_Kind == Kind::Optional) {
    type.element = &TypeOf<typename T::value_type>();
    type.list = &c_Optional<T>;
  } else if constexpr (c_Kind == Kind::List) {
    type.element = &TypeOf<typename T::value_type>();
    type.list = &c_List<T>;
  } else if constexpr (c_Kind == Kind::Map) {
    type.key = &TypeOf<typename T::key_type>();
    type.element = &TypeOf<typename T::mapped_type>();
    type.map = &c_Map<T>;
  } else if constexpr (c_Kind == Kind::Callback || c_Kind == Kind::Event) {
    type.callback = &Callable<T>::c_Operations;
  }
  // A record may hold either, as its description says: it is looked at when it is copied.
  type.copyShares = c_Kind == Kind::Handle || c_Kind == Kind::Ref || c_Kind == Kind::Shared ||
                    c_Kind == Kind::Record || ((type.list || type.map) && type.element->copyShares);
  return type;
}

// Being inline, there is one such object per type in the whole program, so its address stands for
// the type.
template <class T>
inline constexpr TypeInfo c_TypeInfo = MakeTypeInfo<T>();

}  // namespace detail

// T must come without const or reference, as `const int` would be a type of its own here; callers
// strip both.
template <class T>
constexpr const TypeInfo& TypeOf() {
  return detail::c_TypeInfo<T>;
}

}  // namespace waystone
