#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// A new object that outlasts every scene: a child of the game's root object "vundo", which then
/// does so too, or a root when there is none.
inline SceneObject& CreateUnderGameRoot(std::string name) {
  const Handle<SceneObject> root = SceneObject::Find("/vundo");
  SceneObject& object = SceneObject::Create(std::move(name), root ? &root->transform() : nullptr);
  object.MakePersistent();
  return object;
}

}  // namespace waystone
