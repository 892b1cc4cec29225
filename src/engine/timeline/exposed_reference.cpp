/*
 * Converts between a scene object and its components, so a reference to one can serve where the
 * other is wanted.
 */
#include "engine/timeline/exposed_reference.h"

namespace waystone {

Object* ObjectAs(Object* object, const ClassInfo& type) {
  if (!object || object->type().IsA(type)) return object;
  SceneObject* owner = As<SceneObject>(object);
  // A component leads to the scene object holding it.
  if (auto* component = As<Component>(object)) owner = &component->sceneObject();
  if (!owner) return nullptr;
  if (&type == &ClassOf<SceneObject>()) return owner;
  return type.IsA(ClassOf<Component>()) ? owner->GetComponent(type).Get() : nullptr;
}

}  // namespace waystone
