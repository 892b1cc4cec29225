#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// The hidden object "AssetManager" that carries the managers of the asset system. It is made on
/// first use; once the game is shutting down that is an error.
SceneObject& AssetServiceObject();

}  // namespace waystone
