#pragma once

#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {

/// Tells the water on its object where the main camera looks, for its highlight. Only the water that
/// started last is told.
class WaterSpecular final : public Component {
 public:
  static void SetSpecularDot();

 private:
  void OnStart() override { meshRenderer = GetComponent<MeshRenderer>(); }

  static inline Handle<MeshRenderer> meshRenderer;
};

}  // namespace waystone
