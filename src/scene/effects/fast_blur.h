#pragma once

#include "engine/render/effects/post_effects_base.h"
#include "scene/shaders/xshader.h"

namespace waystone {

/// Blurs with the shader bundle's blur, or copies while that is not to be had.
class FastBlur {
 public:
  void operator()(RenderTexture& source, RenderTexture& destination, BlurSettings settings);

 private:
  Ref<Material> m_BlurMaterial;
};

}  // namespace waystone
