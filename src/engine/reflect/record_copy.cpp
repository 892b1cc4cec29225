#include <array>

#include "engine/reflect/record.h"

namespace waystone {
namespace {

using Remap = std::function<Object*(Object*)>;

void Detach(const TypeInfo& type, void* value, const Remap& remap);

void DetachMembers(Instance record, const Remap& remap) {
  for (const Member* member : record.type->stored) {
    if (!member->type().copyShares) continue;
    member->Edit(record, [&](void* value) { Detach(member->type(), value, remap); });
  }
}

/// Makes a fresh copy independent of its original.
void Detach(const TypeInfo& type, void* value, const Remap& remap) {
  switch (type.kind) {
    case Kind::Handle:
    case Kind::Ref:
      if (Object* object = static_cast<HandleBase*>(value)->object()) type.StoreObject(value, remap(object));
      break;
    case Kind::Optional:
    case Kind::List:
      for (size_t i = 0; i < type.list->size(value); ++i)
        Detach(*type.element, type.list->at(value, i), remap);
      break;
    case Kind::Map:
      type.map->forEach(value, [&](const void*, void* entry) { Detach(*type.element, entry, remap); });
      break;
    case Kind::Record:
      if (!type.classInfo().isValue) DetachMembers({&type.classInfo(), value}, remap);
      break;
    case Kind::Shared:
      if (const std::shared_ptr<void> shared = type.shared->get(value).pointer) {
        const std::shared_ptr<void> copy = type.classInfo().recordType->Clone(shared.get());
        DetachMembers({&type.classInfo(), copy.get()}, remap);
        type.shared->set(value, copy);
      }
      break;
    default:
      break;
  }
}

/// Hands a property's value from one instance to the other as a script's call would, one Word each
/// way: for a getter and a setter of the same plain type, which then need no copy on the heap.
/// False, doing nothing, for any other property.
bool PassPlain(const Member& property, Instance from, Instance to) {
  const Overload& getter = property.getter;
  const Overload& setter = property.setter;
  if (!getter.direct || !setter.direct || !getter.takesInstance || !setter.takesInstance ||
      setter.parameters.size() != 2 || setter.parameters[1].type != getter.result)
    return false;
  const Word instance{.instance = from.AddressAs(getter.parameters[0].type->classInfo())};
  std::array<Word, 2> arguments{Word{.instance = to.AddressAs(setter.parameters[0].type->classInfo())}};
  arguments[1] = getter.direct(getter, &instance);
  setter.direct(setter, arguments.data());
  return true;
}

}  // namespace

void CopyStored(Object& from, Object& to, const Remap& remap) {
  const ClassInfo& info = from.type();
  for (const Member* member : info.stored) {
    const TypeInfo& type = member->type();
    if (member->isField) {
      // A field is copied in place, with no accessor call around it.
      void* value = member->AddressIn({&info, &to});
      type.assign(value, member->AddressIn({&info, &from}));
      if (type.copyShares) Detach(type, value, remap);
      continue;
    }
    if (!type.copyShares && PassPlain(*member, {&info, &from}, {&info, &to})) continue;
    // A property: the original's value, copied and detached, goes through the setter.
    std::shared_ptr<void> copy;
    member->Read({&info, &from}, [&](const void* original) { copy = type.Clone(original); });
    if (type.copyShares) Detach(type, copy.get(), remap);
    member->Set({&info, &to}, copy.get());
  }
}

}  // namespace waystone
