#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// Merges the enabled mesh renderers from `root` down into one for each material, layer and sorting
/// order, so that they take fewer draws. The originals are disabled; what they drew now moves only
/// with `root`. A renderer with a property block, or with a transparent material, is left alone.
void CombineStaticMeshes(SceneObject& root);

}  // namespace waystone
