#pragma once

#include <vector>

#include "engine/render/shading/material.h"

namespace waystone {

/// Stencil variants of materials, shared and counted: each base material, stencil reference and
/// comparison has one copy, which lives until its last user removes it. Main thread only.
class ModelStencilMaterial {
 public:
  struct MatEntry {
    Ref<Material> baseMat;
    Ref<Material> customMat;
    int count = 0;
    int stencilId = 0;
    CompareFunction compareFunction = CompareFunction::Always;
  };

  /// The copy of `baseMat` that tests against `stencilID`; `baseMat` itself for an id of 0 or less.
  static Ref<Material> Add(Handle<Material> baseMat, int stencilID, CompareFunction compareFunction);
  /// Takes one use of the copy away and gives its base material; the last use destroys the copy.
  /// Empty for a material that is no copy.
  static Ref<Material> Remove(Handle<Material> customMat);
  static void ClearAll();

  static std::vector<MatEntry>& m_List();
};

}  // namespace waystone
