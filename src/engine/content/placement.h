#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "engine/objects/scene_object.h"

// The short ways in which a template places an object: "position", "rotation" and "scale", and for
// a rectangle "anchor", "pivot", "size" and "margin".
namespace waystone {

bool IsPlacementKey(std::string_view key);
/// Reads those keys of an object's JSON. One that speaks of a rectangle gives the object one.
void ReadPlacement(const Json& json, SceneObject& object);

}  // namespace waystone
