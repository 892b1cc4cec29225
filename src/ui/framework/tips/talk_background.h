#pragma once

#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// On a camera: draws the world, without projected shadows, into a raw image behind a dialogue. The
/// picture is a still one, taken each time it is enabled, unless `isUpdate`.
class TalkBackground final : public Component, public CameraListener {
 public:
  Handle<RawImage> rawImage;
  RenderTextureFormat format = RenderTextureFormat::ARGB4444;
  bool isUpdate = false;

 private:
  void OnWake() override { camera = GetComponent<Camera>(); }
  void OnEnable() override;
  void OnUpdate() override { camera->set_enabled(isUpdate || m_AwaitsPicture); }
  void OnPreRender() override;
  void OnPostRender() override;
  void OnDestroy() override;

  Handle<Camera> camera;
  bool m_shadowVisibleTemp = false;
  /// An update may come between enabling and the first render.
  bool m_AwaitsPicture = false;
};

}  // namespace waystone
