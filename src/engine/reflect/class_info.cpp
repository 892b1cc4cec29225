/*
 * Reads, copies and changes C++ values through run-time descriptions. Member works on an Instance
 * by invoking its getter or setter with an AccessorCall, which fills the parameter slots on the
 * way in and takes the result on the way out. An Edit of a property joins the pieces: Read shows
 * the value, TypeInfo::Clone copies it, the callback changes the copy, and Set passes it through
 * Pass to the setter. Integers travel as int64_t whatever their width.
 */
#include "engine/reflect/class_info.h"

#include <cstring>
#include <utility>

#include "engine/base/error.h"

namespace waystone {
namespace {

// Copies through memcpy, so `value` needs no particular alignment.
template <class T>
int64_t Load(const void* value) {
  T number;
  std::memcpy(&number, value, sizeof number);
  return static_cast<int64_t>(number);
}

// The range check comes before the write, so a number that does not fit leaves `value` as it was:
// 300 for a uint8_t returns false, 255 is stored.
template <class T>
bool Store(void* value, int64_t number) {
  if (!std::in_range<T>(number)) return false;
  const auto narrow = static_cast<T>(number);
  std::memcpy(value, &narrow, sizeof narrow);
  return true;
}

bool IsReference(const TypeInfo& type) { return type.kind == Kind::Handle || type.kind == Kind::Ref; }

/// Hands what a getter returned to a setter, whose parameter may spell the type differently.
void Pass(const TypeInfo& from, void* value, const TypeInfo& to, void* slot) {
  // Read as a handle only for the two reference kinds; another kind's bytes are no HandleBase.
  Object* object = IsReference(from) ? static_cast<HandleBase*>(value)->object() : nullptr;
  if (&from == &to) {
    to.assign(slot, value);
  } else if (IsReference(from) && IsReference(to)) {
    to.StoreObject(slot, object);
  } else if (IsReference(from) && to.kind == Kind::Borrowed) {
    // A borrowed parameter that is not nullable refuses an empty handle here, before the setter
    // runs.
    if (!object && !to.nullable) throw Error("a {0} is required", to.cppName);
    *static_cast<void**>(slot) = object;
  } else if (from.kind == Kind::Record && to.kind == Kind::Borrowed && from.classSlot == to.classSlot) {
    *static_cast<void**>(slot) = value;
  } else if (from.kind == Kind::Text && to.kind == Kind::TextView) {
    *static_cast<std::string_view*>(slot) = *static_cast<std::string*>(value);
  } else {
    throw Error("the getter gives {0} but the setter takes {1}", from.cppName, to.cppName);
  }
}

/// Calls a getter or a setter from C++.
class AccessorCall final : public Call {
 public:
  explicit AccessorCall(Instance instance) : m_Instance(instance) {}

  // The instance, if there is one, takes slot 0, so the value for a setter goes to slot 1, or to
  // slot 0 for a static one. A getter call leaves `argument.type` null and passes no value.
  void ReadArguments(const Overload& overload, void* const* slots) override {
    if (overload.takesInstance) {
      *static_cast<void**>(slots[0]) = m_Instance.AddressAs(overload.parameters[0].type->classInfo());
    }
    if (argument.type) {
      const size_t index = overload.takesInstance;
      Pass(*argument.type, argument.address, *overload.parameters[index].type, slots[index]);
    }
  }

  void Return(const TypeInfo&, const void* value, Lifetime lifetime) override {
    // The address of a temporary would dangle after the call, so it stays null; `read` still sees
    // the value, as it runs before Return ends.
    if (lifetime != Lifetime::Temporary) address = const_cast<void*>(value);
    if (read) (*read)(value);
  }

  TypedValue argument;
  const std::function<void(const void*)>* read = nullptr;
  void* address = nullptr;

 private:
  Instance m_Instance;
};

}  // namespace

// The shared_ptr holds a void pointer, so `destroy` goes along as its deleter.
std::shared_ptr<void> TypeInfo::New() const {
  if (!create) throw Error("a {0} cannot be made from nothing", cppName);
  return {create(), destroy};
}

std::shared_ptr<void> TypeInfo::Clone(const void* value) const {
  if (!clone) throw Error("a {0} cannot be copied", cppName);
  return {clone(value), destroy};
}

int64_t TypeInfo::LoadInteger(const void* value) const {
  if (kind == Kind::Enum) return element->LoadInteger(value);
  const bool isSigned = kind == Kind::Signed;
  switch (size) {
    case 1:
      return isSigned ? Load<int8_t>(value) : Load<uint8_t>(value);
    case 2:
      return isSigned ? Load<int16_t>(value) : Load<uint16_t>(value);
    case 4:
      return isSigned ? Load<int32_t>(value) : Load<uint32_t>(value);
    default:
      // Both signs share this case: the largest uint64_t loads as -1, and storing -1 puts the same
      // bits back.
      return Load<int64_t>(value);
  }
}

bool TypeInfo::StoreInteger(void* value, int64_t number) const {
  if (kind == Kind::Enum) return element->StoreInteger(value, number);
  const bool isSigned = kind == Kind::Signed;
  switch (size) {
    case 1:
      return isSigned ? Store<int8_t>(value, number) : Store<uint8_t>(value, number);
    case 2:
      return isSigned ? Store<int16_t>(value, number) : Store<uint16_t>(value, number);
    case 4:
      return isSigned ? Store<int32_t>(value, number) : Store<uint32_t>(value, number);
    default:
      return Store<int64_t>(value, number);
  }
}

void TypeInfo::StoreObject(void* value, Object* object) const {
  auto& handle = *static_cast<HandleBase*>(value);
  // The old handle is kept aside, as a Ref still has to release its object after the slot is
  // overwritten. Retaining first means that storing the object already held does not release it
  // before it is retained again.
  const HandleBase previous = std::exchange(handle, HandleBase(object));
  if (kind != Kind::Ref) return;
  handle.Retain();
  previous.Release();
}

void TypeInfo::ThrowUndescribed() const { throw Error("{0} has no description", cppName); }

void* Instance::AddressAs(const ClassInfo& base) const {
  void* cast = address;
  if (type->isObject) return cast;
  // `toBase` of a class expects an address of that very class, so the casts go one step at a time
  // from the derived end. `base` must be the type itself or one of its ancestors, since nothing
  // else ends the loop.
  for (const ClassInfo* step = type; step != &base; step = step->base) cast = step->toBase(cast);
  return cast;
}

// Null when the getter returns a temporary.
void* Member::AddressIn(Instance instance) const {
  if (fieldIn) return fieldIn(getter, instance.AddressAs(getter.parameters[0].type->classInfo()));
  AccessorCall call(instance);
  getter.Invoke(call);
  return call.address;
}

void Member::Read(Instance instance, const std::function<void(const void*)>& read) const {
  AccessorCall call(instance);
  call.read = &read;
  getter.Invoke(call);
}

void Member::Edit(Instance instance, const std::function<void(void*)>& edit) const {
  // A const field has `isField` false and no setter, so it ends in the error below.
  if (isField) return edit(AddressIn(instance));
  if (!setter) throw Error("{0}.{1} has no setter", *owner, name);
  std::shared_ptr<void> copy;
  Read(instance, [&](const void* value) { copy = type().Clone(value); });
  // Works on the clone, so if `edit` throws, the setter is never called.
  edit(copy.get());
  Set(instance, copy.get());
}

// For properties: AddField sets no setter, so a field throws here and is changed through Edit.
void Member::Set(Instance instance, void* value) const {
  if (!setter) throw Error("{0}.{1} has no setter", *owner, name);
  AccessorCall call(instance);
  call.argument = {&type(), value};
  setter.Invoke(call);
}

// One lookup suffices for inherited members, which are already folded into `members`.
const Member* ClassInfo::FindMember(std::string_view memberName) const {
  const auto found = members.find(memberName);
  return found == members.end() ? nullptr : found->second;
}

}  // namespace waystone
