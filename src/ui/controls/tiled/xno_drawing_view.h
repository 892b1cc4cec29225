#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Catches pointer events over its rectangle and draws nothing; it never rebuilds.
class XNoDrawingView final : public Graphic {
 public:
  void SetMaterialDirty() override {}
  void SetVerticesDirty() override {}

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override { mesh.Clear(); }
};

}  // namespace waystone
