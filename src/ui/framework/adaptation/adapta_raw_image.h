#pragma once

#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// Shows what a camera sees in a raw image, through a texture of the image's size, which it owns.
class AdaptaRawImage final : public Component {
 public:
  /// The one that woke last.
  static Handle<AdaptaRawImage> instance() { return m_instance; }

  /// Keeps a texture that has this size already. A size of 0 only releases it.
  void SetRenderTexture(int width, int height);

  Handle<Camera> PreviewCamera;
  Handle<RawImage> PreviewImage;

 private:
  void OnWake() override { m_instance = this; }
  void OnStart() override;
  void OnDestroy() override { ReleaseTexture(); }

  void ReleaseTexture();

  static inline Handle<AdaptaRawImage> m_instance;

  Ref<RenderTexture> renderTexture;
};

}  // namespace waystone
