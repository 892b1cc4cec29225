#pragma once

#include <string>
#include <string_view>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Looks up the objects that assets name, for the scene that plays them: a director's table.
class ExposedReferenceResolver {
 public:
  /// Empty when the name is not in the table.
  virtual Handle<Object> GetReferenceValue(std::string_view name) const = 0;

 protected:
  ~ExposedReferenceResolver() = default;
};

/// `object` as a `type`: itself, its scene object, or that object's first component of the class.
/// Null when it is none of these.
Object* ObjectAs(Object* object, const ClassInfo& type);
template <class T>
Handle<T> ObjectAs(Object* object) {
  return As<T>(ObjectAs(object, ClassOf<T>()));
}

/// A scene object or component that a shared asset names, and that each director resolves in its
/// own scene. Written in a file as the name alone.
struct ExposedReference {
  std::string exposedName;

  /// Empty without a resolver, or when the name is not in its table or names no T.
  template <class T>
  Handle<T> Resolve(const ExposedReferenceResolver* resolver) const {
    if (!resolver || exposedName.empty()) return {};
    return ObjectAs<T>(resolver->GetReferenceValue(exposedName).Get());
  }
};

}  // namespace waystone
