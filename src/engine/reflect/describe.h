#pragma once

#include <tuple>

#include "engine/reflect/registry.h"
#include "engine/reflect/type_of.h"

/// Opens a block of class descriptions, in a bindings.cpp and inside namespace waystone. The block
/// runs by itself when the registry is first used.
///
///     BINDINGS(Timers) {
///       registry.Class<XFPSListener, Component>("XFPSListener")
///           .Field("triggerDuration", &XFPSListener::triggerDuration, Stored)
///           .Method("StartListen", &XFPSListener::StartListen);
///     }
///
/// A class opens its private members to such blocks with `template <class> friend struct Bindings;`.
/// docs/components.md tells which C++ types may appear and what scripts see of them.
#define BINDINGS(topic)                                                                        \
  namespace {                                                                                  \
  struct topic##Topic;                                                                         \
  }                                                                                            \
  template <>                                                                                  \
  void Bindings<topic##Topic>::Describe(Registry& registry);                                   \
  static const bool c_##topic##Enlisted = Registry::Enlist(&Bindings<topic##Topic>::Describe); \
  template <>                                                                                  \
  void Bindings<topic##Topic>::Describe(Registry& registry)

namespace waystone {

template <class Topic>
struct Bindings {
  static void Describe(Registry& registry);
};

/// The values of a method's last parameters when a script leaves them out or passes nil.
template <class... Values>
struct Defaults {
  Defaults(Values... values) : values(values...) {}
  std::tuple<Values...> values;
};

/// Picks one of several C++ overloads by its parameters: `Taking<int, bool>(&Class::Method)`.
template <class... P>
struct OverloadPicker {
  // clang-format off
  template <class R> constexpr auto operator()(R (*function)(P...)) const { return function; }
  template <class R, class C> constexpr auto operator()(R (C::*method)(P...)) const { return method; }
  template <class R, class C> constexpr auto operator()(R (C::*method)(P...) const) const { return method; }
  // clang-format on
};
template <class... P>
inline constexpr OverloadPicker<P...> Taking;

class ClassBuilderBase {
 protected:
  ClassBuilderBase(Registry& registry, ClassInfo& info) : m_Registry(registry), m_Info(info) {}

  void AddProperty(std::string_view name, Overload getter, Overload setter, MemberFlags flags);
  void AddField(std::string_view name, Overload getter, decltype(Member::fieldIn) fieldIn, bool isConst,
                MemberFlags flags);
  void AddMethod(std::string_view name, Overload overload, MemberFlags flags);
  void AddExtension(std::string_view name, Overload overload, MemberFlags flags);
  void AddRequired(ClassInfo*& slot, std::string_view cppName);

  Registry& m_Registry;
  ClassInfo& m_Info;

 private:
  static Member& Declare(ClassInfo& info, std::string_view name, bool isMethod, MemberFlags flags);
};

/// Describes a class, a line a member. Wherever a function is wanted, a method, a free function or
/// a lambda without captures will do; for an instance member the last two take the instance first.
/// Naming a method again adds an overload.
template <class T>
class ClassBuilder : ClassBuilderBase {
 public:
  ClassBuilder(Registry& registry, ClassInfo& info) : ClassBuilderBase(registry, info) {}

  template <class F, class C>
  ClassBuilder& Field(std::string_view name, F C::* field, MemberFlags flags = NoFlags) {
    AddField(name, detail::Function<F C::*, F&, detail::Receiver<T>>::Make(field, true),
             &detail::FieldIn<T, F C::*>, std::is_const_v<F>, flags);
    return *this;
  }

  template <class F>
  ClassBuilder& StaticField(std::string_view name, F* field, MemberFlags flags = NoFlags) {
    AddField(name, detail::Function<Variable<F>, F&>::Make({field}, false), nullptr, std::is_const_v<F>,
             flags);
    return *this;
  }

  ClassBuilder& Property(std::string_view name, auto getter, MemberFlags flags = NoFlags) {
    AddProperty(name, Bind<true>(getter, true), {}, flags);
    return *this;
  }
  ClassBuilder& Property(std::string_view name, auto getter, auto setter, MemberFlags flags = NoFlags)
    requires(!std::is_enum_v<decltype(setter)>)
  {
    AddProperty(name, Bind<true>(getter, true), Bind<true>(setter, true), flags);
    return *this;
  }

  ClassBuilder& StaticProperty(std::string_view name, auto getter, MemberFlags flags = NoFlags) {
    AddProperty(name, Bind(getter, false), {}, flags);
    return *this;
  }
  ClassBuilder& StaticProperty(std::string_view name, auto getter, auto setter, MemberFlags flags = NoFlags)
    requires(!std::is_enum_v<decltype(setter)>)
  {
    AddProperty(name, Bind(getter, false), Bind(setter, false), flags);
    return *this;
  }

  // Each of the three takes, after the function, optional Defaults and then optional flags.
  ClassBuilder& Method(std::string_view name, auto function, const auto&... options) {
    AddMethod(name, Bind<true>(function, true, options...), FlagsIn(options...));
    return *this;
  }
  ClassBuilder& Static(std::string_view name, auto function, const auto&... options) {
    AddMethod(name, Bind(function, false, options...), FlagsIn(options...));
    return *this;
  }
  /// A static method that is also a method of its first argument.
  ClassBuilder& Extension(std::string_view name, auto function, const auto&... options) {
    AddExtension(name, Bind<true>(function, false, options...), FlagsIn(options...));
    return *this;
  }

  /// Lets scripts call the class. `Factory` does it with a function that returns the instance.
  template <class... P>
  ClassBuilder& Constructor(const auto&... options) {
    static_assert(!std::is_base_of_v<Object, T>, "an object is made by a Factory, as its owner makes it");
    if constexpr (std::is_trivially_copyable_v<T>) {
      return Factory([](P... arguments) { return T(std::forward<P>(arguments)...); }, options...);
    } else {
      return Factory([](P... arguments) { return std::make_shared<T>(std::forward<P>(arguments)...); },
                     options...);
    }
  }
  ClassBuilder& Factory(auto function, const auto&... options) {
    m_Info.constructor.overloads.push_back(Bind(function, false, options...));
    m_Info.constructor.flags = m_Info.constructor.flags | FlagsIn(options...);
    return *this;
  }

  /// Adding a T first adds a Required, unless the object has one.
  template <class Required>
  ClassBuilder& Requires() {
    AddRequired(detail::g_ClassOf<Required>, CppName<Required>());
    return *this;
  }

  /// In JSON a text may stand for the record; `Parse` turns it into an optional T.
  template <auto Parse>
  ClassBuilder& ShortForm() {
    m_Info.parse = [](std::string_view text, void* record) {
      const std::optional<T> parsed = Parse(text);
      if (parsed) *static_cast<T*>(record) = *parsed;
      return parsed.has_value();
    };
    return *this;
  }

 private:
  template <class F>
  struct Variable {
    F* address;
    F& operator()() const { return *address; }
  };

  /// `FirstBorrows`: the first parameter is the instance, or the object that an extension extends.
  template <bool FirstBorrows = false>
  static Overload Bind(auto function, bool takesInstance, MemberFlags = NoFlags) {
    return detail::MakeOverload<T, FirstBorrows>(function, takesInstance);
  }
  template <bool FirstBorrows = false, class... Values>
  static Overload Bind(auto function, bool takesInstance, const Defaults<Values...>& defaults,
                       MemberFlags = NoFlags) {
    return std::apply(
        [&](const auto&... values) {
          return detail::MakeOverload<T, FirstBorrows>(function, takesInstance, values...);
        },
        defaults.values);
  }

  static MemberFlags FlagsIn(MemberFlags flags = NoFlags) { return flags; }
  template <class... Values>
  static MemberFlags FlagsIn(const Defaults<Values...>&, MemberFlags flags = NoFlags) {
    return flags;
  }
};

template <class T>
class EnumBuilder {
 public:
  explicit EnumBuilder(ClassInfo& info) : m_Info(info) {}

  EnumBuilder& Value(std::string_view name, T value) {
    m_Info.enumerators.emplace_back(name, static_cast<int64_t>(value));
    return *this;
  }

 private:
  ClassInfo& m_Info;
};

template <class T, class Base>
ClassBuilder<T> Registry::Class(std::string_view path) {
  ClassInfo& info = Declare(detail::g_ClassOf<T>, CppName<T>(), typeid(T), path);
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>);
    info.base = &Open(detail::g_ClassOf<Base>, CppName<Base>());
    info.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    static_assert(std::is_same_v<T, Object> || !std::is_void_v<Base>, "name the base class");
    info.isObject = true;
    info.isInstance = [](Object& object) { return As<T>(&object) != nullptr; };
    if constexpr (requires { new T(); }) info.newObject = []() -> Object* { return new T(); };
  } else if constexpr (detail::KindOf<T>() == Kind::Record) {
    info.recordType = &TypeOf<T>();
  }
  return {*this, info};
}

template <class T>
ClassBuilder<T> Registry::Value(std::string_view path) {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= alignof(void*));
  ClassBuilder<T> builder = Class<T>(path);
  detail::g_ClassOf<T>->isValue = true;
  return builder;
}

template <class T>
EnumBuilder<T> Registry::Enum(std::string_view path) {
  ClassInfo& info = Declare(detail::g_ClassOf<T>, CppName<T>(), typeid(T), path);
  info.isEnum = true;
  return EnumBuilder<T>(info);
}

template <class T>
ClassBuilder<T> Registry::Extend() {
  return {*this, Open(detail::g_ClassOf<T>, CppName<T>())};
}

}  // namespace waystone
