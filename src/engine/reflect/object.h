#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace waystone {

class ClassInfo;
class Object;

/// Names one object for good: `instance` is never given to another. 0 names nothing.
struct ObjectId {
  uint32_t slot = 0;
  int32_t instance = 0;
};

/// The base of everything that can be destroyed while others still refer to it: scenes, scene
/// objects, components and assets. Those others hold a Handle or a Ref. Main thread only.
///
/// A destroyed object's storage lasts until the frame ends, so `this` and references on the stack
/// stay usable through a callback that destroys their object. Across frames only handles do.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return m_Id; }
  int instanceId() const { return m_Id.instance; }
  virtual const std::string& name() const = 0;
  virtual void set_name(std::string name) = 0;
  /// The most derived class that has a description.
  const ClassInfo& type() const { return m_Type ? *m_Type : FindType(); }

  bool isDestroyed() const { return Find(m_Id) == nullptr; }
  /// Destroy was called on it, and it ends with this frame.
  bool isAwaitingDestruction() const { return m_AwaitingDestruction; }
  /// Destroys it now. Safe from inside its own callbacks, and a second time.
  virtual void DestroyImmediate() = 0;

  /// Null once the object is destroyed.
  static Object* Find(ObjectId id) {
    const Slot& slot = s_Slots[id.slot];
    return slot.instance == id.instance ? slot.object : nullptr;
  }
  /// Every object that is not destroyed. For diagnostics and teardown.
  static std::vector<Object*> All();
  /// Frees the storage of destroyed objects. The frame calls it when nothing is on the stack.
  static void FreeDestroyed();
  /// How many objects have been destroyed so far: plain pointers taken since it last changed still hold.
  static uint64_t destroyedCount() { return s_DestroyedCount; }

 protected:
  Object();
  virtual ~Object();

  /// The last step of destruction: from here on every handle to the object is empty.
  void Retire();
  void set_type(const ClassInfo& type) { m_Type = &type; }
  /// The last Ref let go.
  virtual void OnUnreferenced() {}

 private:
  friend class HandleBase;
  friend class Destruction;
  struct Slot {
    Object* object = nullptr;
    int32_t instance = 0;
  };
  struct Table;

  static Table& table();
  const ClassInfo& FindType() const;
  void VacateSlot();

  static const Slot c_NoObject;
  static const Slot* s_Slots;
  static inline uint64_t s_DestroyedCount = 0;

  ObjectId m_Id;
  mutable const ClassInfo* m_Type = nullptr;
  int m_References = 0;
  bool m_AwaitingDestruction = false;
};

/// A checked downcast, also to an interface; null when `object` is null or no T.
/// A class that objects can join during their life narrows it with a static `Admits`.
template <class T>
T* As(Object* object) {
  T* cast = dynamic_cast<T*>(object);
  if constexpr (requires { T::Admits(*cast); }) return cast && T::Admits(*cast) ? cast : nullptr;
  return cast;
}

}  // namespace waystone
