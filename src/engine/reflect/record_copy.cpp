#include "engine/reflect/record.h"

namespace waystone {
namespace {

using Remap = std::function<Object*(Object*)>;

void Detach(const TypeInfo& type, void* value, const Remap& remap);

void DetachMembers(Instance record, const Remap& remap) {
  for (const Member* member : record.type->stored) {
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

}  // namespace

void CopyStored(Object& from, Object& to, const Remap& remap) {
  const ClassInfo& info = from.type();
  for (const Member* member : info.stored) {
    if (member->isField) {
      // A field is copied in place, with no accessor call around it.
      void* value = member->AddressIn({&info, &to});
      member->type().assign(value, member->AddressIn({&info, &from}));
      Detach(member->type(), value, remap);
      continue;
    }
    // A property: the original's value, copied and detached, goes through the setter.
    std::shared_ptr<void> copy;
    member->Read({&info, &from}, [&](const void* original) { copy = member->type().Clone(original); });
    Detach(member->type(), copy.get(), remap);
    member->Set({&info, &to}, copy.get());
  }
}

}  // namespace waystone
