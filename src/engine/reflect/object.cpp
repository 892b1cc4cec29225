#include "engine/reflect/object.h"

#include "engine/base/error.h"
#include "engine/reflect/handle.h"
#include "engine/reflect/registry.h"

namespace waystone {

struct Object::Table {
  std::vector<Slot> slots{1};  // the first stays empty: the null id points at it
  std::vector<uint32_t> vacant;
  std::vector<Object*> destroyed;
  int32_t lastInstance = 0;
};

const Object::Slot Object::c_NoObject;
const Object::Slot* Object::s_Slots = &c_NoObject;

// Never destroyed: handles in statics are looked up until the process ends.
Object::Table& Object::table() {
  static auto* table = new Table;
  return *table;
}

Object::Object() {
  Table& objects = table();
  if (objects.vacant.empty()) {
    objects.vacant.push_back(static_cast<uint32_t>(objects.slots.size()));
    objects.slots.emplace_back();
    s_Slots = objects.slots.data();
  }
  m_Id = {objects.vacant.back(), ++objects.lastInstance};
  objects.vacant.pop_back();
  objects.slots[m_Id.slot] = {this, m_Id.instance};
}

// The slot is still taken only when a derived constructor threw.
Object::~Object() {
  if (!isDestroyed()) VacateSlot();
}

void Object::Retire() {
  if (isDestroyed()) return;
  VacateSlot();
  ++s_DestroyedCount;
  table().destroyed.push_back(this);
}

void Object::VacateSlot() {
  table().slots[m_Id.slot] = {};
  table().vacant.push_back(m_Id.slot);
}

std::vector<Object*> Object::All() {
  std::vector<Object*> objects;
  for (const Slot& slot : table().slots) {
    if (slot.object) objects.push_back(slot.object);
  }
  return objects;
}

void Object::FreeDestroyed() {
  std::vector<Object*>& destroyed = table().destroyed;
  // By index: a destructor that drops the last Ref to an asset lengthens the list.
  for (size_t i = 0; i < destroyed.size(); ++i) delete destroyed[i];
  destroyed.clear();
}

const ClassInfo& Object::FindType() const { return *(m_Type = &Registry::Instance().ClassOfInstance(*this)); }

void HandleBase::ThrowAbsent(std::string_view type) const {
  if (m_Id.instance == 0) throw Error("null reference: the {0} is not set", type);
  throw Error("the {0} has been destroyed", type);
}

}  // namespace waystone
