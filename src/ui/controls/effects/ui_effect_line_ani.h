#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

/// Stretches the first child of its object between two points, and repeats the child's texture along
/// the stretched length. The child and the renderer are found when the component starts.
class UIEffectLineAni final : public Component {
 public:
  /// Does nothing while either end is missing. `rate` scales the length into the child's y scale
  /// and the texture's tiling.
  void CreateLine(Handle<Transform> start, Handle<Transform> end, float rate);

  Handle<Renderer> m_renderer;
  Handle<Transform> childTran;
  Vector4 tempVec4;
  MaterialPropertyBlock m_materialPropertyBlock;

 protected:
  void OnStart() override;

 private:
  bool m_HasBlock = false;
};

}  // namespace waystone
