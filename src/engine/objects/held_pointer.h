#pragma once

#include <cstdint>

#include "engine/reflect/handle.h"

namespace waystone {

/// The object of a handle, kept as a plain pointer for a step that reads the same objects frame
/// after frame. Reading a handle looks its id up in the object table; over hundreds of owners, each
/// with a few handles, those reads are a cache miss each, where the held pointer sits beside its
/// owner's other fields.
///
/// `Get` takes the pointer again once the handle names another object or any object was destroyed
/// since it was taken (`Object::destroyedCount`); otherwise it costs two compares and reads only
/// itself, the handle and that count. It never outlives the check: an object that is destroyed
/// stops being held at the next `Get`. Main thread only.
///
///     HeldPointer<Transform> m_HeldRoot;
///     if (Transform* root = m_HeldRoot.Get(transform)) root->set_position(at);
template <class T>
class HeldPointer {
 public:
  /// Null when the handle is empty or its object destroyed.
  T* Get(const Handle<T>& handle) const {
    if (handle.instanceId() != m_Instance || m_DestroyedCount != Object::destroyedCount()) Take(handle);
    return m_Object;
  }

 private:
  void Take(const Handle<T>& handle) const {
    m_Object = handle.Get();
    m_Instance = handle.instanceId();
    m_DestroyedCount = Object::destroyedCount();
  }

  mutable T* m_Object = nullptr;
  // Starts behind the count, which a first Get therefore never matches.
  mutable uint64_t m_DestroyedCount = UINT64_MAX;
  mutable int m_Instance = 0;
};

}  // namespace waystone
