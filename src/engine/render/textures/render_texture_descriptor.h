#pragma once

#include "engine/render/textures/render_texture.h"

namespace waystone {

/// What a render texture is to be made of, copied whole. A description that is all zero but for its
/// size stands for the usual one: colour, depth with stencil, no multisampling.
struct RenderTextureDescriptor {
  static constexpr int c_UsualDepthBits = 24;

  int width = 0;
  int height = 0;
  RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
  /// 0, 16 or 24 (which brings a stencil buffer).
  int depthBufferBits = 0;
  /// 1, 2, 4 or 8; 0 counts as 1.
  int msaaSamples = 0;

  /// Apart from its size.
  bool isUnset() const {
    return colorFormat == RenderTextureFormat::ARGB32 && depthBufferBits == 0 && msaaSamples == 0;
  }
  /// From the pool of temporaries; none for a size that is not positive.
  Ref<RenderTexture> GetTemporary() const {
    if (width <= 0 || height <= 0) return nullptr;
    if (isUnset()) return RenderTexture::GetTemporary(width, height, c_UsualDepthBits);
    return RenderTexture::GetTemporary(width, height, depthBufferBits, colorFormat,
                                       msaaSamples < 1 ? 1 : msaaSamples);
  }
};

}  // namespace waystone
