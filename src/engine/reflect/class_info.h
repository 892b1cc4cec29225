#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/reflect/callback.h"

// What a description says, as data. The script binding, the record reader and cloning all work
// from this alone, so that a described class costs little code. Descriptions are written with
// engine/reflect/describe.h.
struct lua_State;

namespace waystone {

class Member;
class Overload;
struct TypeInfo;

enum class Kind : uint8_t {
  Bool,
  Signed,
  Unsigned,
  Enum,
  Float,
  Double,
  Text,      // std::string
  TextView,  // std::string_view
  Path,
  Bytes,
  Optional,
  List,
  Map,
  Record,  // an instance of a described class that is no Object
  Shared,  // a std::shared_ptr to one
  Handle,
  Ref,
  Borrowed,  // a void* to an instance, for the length of a call
  Class,     // a const ClassInfo*
  Callback,
  Event,
  Json,
  Script,  // a LuaValue
};

/// Optional values count as lists of at most one element.
struct ListOperations {
  size_t (*size)(const void* list);
  void* (*at)(void* list, size_t index);
  /// Null for a list of fixed length.
  void (*resize)(void* list, size_t size);
};

struct MapOperations {
  size_t (*size)(const void* map);
  void* (*find)(void* map, const void* key);
  void* (*findOrAdd)(void* map, const void* key);
  void (*erase)(void* map, const void* key);
  void (*clear)(void* map);
  void (*forEach)(void* map, const std::function<void(const void* key, void* value)>& visit);
};

struct SharedInstance {
  std::shared_ptr<void> pointer;  // to the class that the shared_ptr names
  void* mostDerived = nullptr;
  const std::type_info* dynamicType = nullptr;
};

struct SharedOperations {
  SharedInstance (*get)(const void* shared);
  void (*set)(void* shared, const std::shared_ptr<void>& instance);
};

/// A value of a type that is known only at run time.
struct TypedValue {
  const TypeInfo* type = nullptr;
  void* address = nullptr;
};

/// A function of the scripts, as a Callback holds it.
struct ForeignFunction : CallbackTarget {
  /// `result.type` is null when no result is wanted.
  virtual void CallWith(std::span<const TypedValue> arguments, TypedValue result) const = 0;
};

/// Of a callback; for an event, `assign` adds a listener and `invoke` fires it.
struct CallbackOperations {
  void (*assign)(void* callback, std::shared_ptr<ForeignFunction> function);
  /// Takes the callback itself as its first, borrowed, argument.
  const Overload& (*invoke)();
};

struct TypeInfo {
  Kind kind;
  uint32_t size = 0;
  std::string_view cppName;
  /// For Borrowed and Class: whether nil may stand for it.
  bool nullable = false;
  /// Whether a copy made by `assign` may still lead where its original does, to an object that it
  /// refers to or a record that it shares, at any depth: only such a copy needs detaching in a clone.
  bool copyShares = false;

  // Each is null where the type cannot do it.
  void* (*create)() = nullptr;
  void* (*clone)(const void* from) = nullptr;
  void (*destroy)(void* value) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;

  ClassInfo* const* classSlot = nullptr;
  const TypeInfo* element = nullptr;
  const TypeInfo* key = nullptr;
  const ListOperations* list = nullptr;
  const MapOperations* map = nullptr;
  const SharedOperations* shared = nullptr;
  const CallbackOperations* callback = nullptr;

  /// The class or enum that the type names or refers to. Throws when that has no description.
  const ClassInfo& classInfo() const {
    if (!*classSlot) ThrowUndescribed();
    return **classSlot;
  }
  std::shared_ptr<void> New() const;
  std::shared_ptr<void> Clone(const void* value) const;

  // For Signed, Unsigned and Enum. A 64-bit unsigned number travels as its bits.
  int64_t LoadInteger(const void* value) const;
  /// False, storing nothing, when the number does not fit.
  bool StoreInteger(void* value, int64_t number) const;
  /// For Handle and Ref.
  void StoreObject(void* value, Object* object) const;

 private:
  [[noreturn]] void ThrowUndescribed() const;
};

/// How long a returned value lives.
enum class Lifetime : uint8_t { Temporary, Reference, ConstReference };

/// The caller's side of a call to an Overload.
class Call {
 public:
  /// Fills one slot for each parameter, the instance first.
  virtual void ReadArguments(const Overload& overload, void* const* slots) = 0;
  virtual void Return(const TypeInfo& type, const void* value, Lifetime lifetime) = 0;

 protected:
  ~Call() = default;
};

/// One argument or result of a plain call, already converted: see Overload::direct.
union Word {
  bool boolean;
  int64_t integer;
  double number;
  void* instance;
  /// Lives as long as a std::string_view that is passed or returned would.
  struct {
    const char* data;
    size_t size;
  } text;
};

struct Parameter {
  const TypeInfo* type;
  /// Not passed in; its value follows the result.
  bool isOut;
};

/// One C++ function with its signature. An instance method's first parameter is the instance.
class Overload {
 public:
  explicit operator bool() const { return thunk != nullptr; }
  void Invoke(Call& call) const { thunk(*this, call); }

  /// The default of a parameter, or null.
  const void* DefaultOf(size_t parameter) const {
    const size_t first = parameters.size() - defaults.size();
    return parameter >= first ? defaults[parameter - first].get() : nullptr;
  }

  void (*thunk)(const Overload&, Call&) = nullptr;
  /// Set when every parameter is a bool, a signed integer, a float, a double, a std::string_view
  /// or a borrowed instance, and the result is one of those but the instance, or none: the function
  /// is then called with no Call, every argument checked and converted already, one Word a
  /// parameter. An integer must fit its type. It returns the result, or an unset Word for none: the
  /// call of the function can then be its last step.
  Word (*direct)(const Overload&, const Word* arguments) = nullptr;
  /// Set where the description names the function when it is compiled, and `direct` is set: the C
  /// function that scripts call for the member when this is its only overload, compiled for this
  /// function alone. It has no upvalue: it stands for the one member in `*entryMember`, which the
  /// binding sets the first time that it hands the entry to scripts.
  int (*entry)(lua_State* L) = nullptr;
  const Member** entryMember = nullptr;
  std::array<uintptr_t, 2> function{};
  std::span<const Parameter> parameters;
  /// Null without a result, or with several.
  const TypeInfo* result = nullptr;
  /// Every result in order, the parts of several one by one; the out values follow them.
  std::span<const TypeInfo* const> results;
  /// Of the last parameters.
  std::vector<std::shared_ptr<void>> defaults;
  int minArguments = 0;
  int maxArguments = 0;
  bool takesInstance = false;
};

enum MemberFlags : uint8_t {
  NoFlags = 0,
  /// Templates and records fill it, and a clone copies it.
  Stored = 1,
  /// Scripts do not see it.
  Private = 2,
  /// Scripts cannot assign it.
  ReadOnly = 4,
  /// Its job is to quit, restart, block, change files or use the network: the fuzzer leaves it out.
  Outward = 8,
};
constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) { return static_cast<MemberFlags>(+a | +b); }

/// An instance of a described class. For an Object the address is that of its Object base.
struct Instance {
  const ClassInfo* type = nullptr;
  void* address = nullptr;

  /// The same instance, seen as one of its bases.
  void* AddressAs(const ClassInfo& base) const;
};

/// A field, a property or a method with all its overloads.
class Member {
 public:
  bool isMethod() const { return !getter; }
  bool isStatic() const { return !getter.takesInstance; }
  bool isWritable() const { return (isField || setter) && !(flags & ReadOnly); }
  const TypeInfo& type() const { return *getter.result; }

  /// Where the value of a field, or of a property that returns a reference, lies.
  void* AddressIn(Instance instance) const;
  /// Shows `read` the value, which lives for the length of that call.
  void Read(Instance instance, const std::function<void(const void*)>& read) const;
  /// Lets `edit` change the value: a field in place, a property through a copy and its setter.
  void Edit(Instance instance, const std::function<void(void*)>& edit) const;
  /// Hands `value`, of the member's type, to the setter of a property.
  void Set(Instance instance, void* value) const;

  std::string name;
  const ClassInfo* owner = nullptr;
  MemberFlags flags = NoFlags;
  bool isField = false;
  /// For a field of instances: where it lies in one, as the getter's instance parameter takes it,
  /// found with no call through the getter.
  void* (*fieldIn)(const Overload& getter, void* instance) = nullptr;
  Overload getter;
  Overload setter;
  std::vector<Overload> overloads;
};

/// A described class or enum. Scripts pass it as a type argument.
class ClassInfo {
 public:
  bool IsA(const ClassInfo& other) const {
    const size_t depth = other.lineage.size() - 1;
    return depth < lineage.size() && lineage[depth] == &other;
  }
  /// Its own or an inherited member, or null.
  const Member* FindMember(std::string_view memberName) const;
  const std::string& ToString() const { return name; }

  std::string path;  // "XGUI.XListView"
  std::string name;  // "XListView"
  std::string_view cppName;
  const std::type_info* cppType = nullptr;
  const ClassInfo* base = nullptr;
  /// From the root of its hierarchy down to itself.
  std::vector<const ClassInfo*> lineage;
  void* (*toBase)(void* instance) = nullptr;

  /// With those of the bases folded in.
  std::map<std::string, const Member*, std::less<>> members;
  /// The stored members, those of the bases first.
  std::vector<const Member*> stored;
  Member constructor;

  // Objects.
  bool isObject = false;
  bool (*isInstance)(Object& object) = nullptr;
  /// Null for an abstract class.
  Object* (*newObject)() = nullptr;
  /// Components that are added before this one.
  std::vector<const ClassInfo*> required;

  // Records.
  const TypeInfo* recordType = nullptr;
  /// Scripts get copies of it, as of a vector or a colour.
  bool isValue = false;
  /// Reads the short form that JSON may hold in place of the record. False for a malformed text.
  bool (*parse)(std::string_view text, void* record) = nullptr;

  // Enums.
  bool isEnum = false;
  std::vector<std::pair<std::string, int64_t>> enumerators;

 private:
  friend class Registry;
  friend class ClassBuilderBase;

  std::deque<Member> m_Declared;
  /// Each of m_Declared by its name, so that describing a class takes time in step with its members.
  std::unordered_map<std::string_view, Member*> m_DeclaredByName;
  std::deque<Member> m_Merged;
};

}  // namespace waystone
