#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Starts a dissolve now, for all that is drawn with `shared`: a copy of the registry's material, made
/// at first need. Marks `node` as an effect. False while the registry lacks that material.
bool BeginDissolve(Ref<Material>& shared, SceneObject& node);

}  // namespace waystone
