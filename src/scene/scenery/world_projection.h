#pragma once

#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// A window onto another place: a hidden camera at `eyepos`, turned as the main camera is, draws
/// into a texture on `targetRenderer`. It draws while the main camera is near and sees the window,
/// and once after each turn wherever that camera is.
class WorldProjection : public Component {
 public:
  Handle<Camera> renderCamera() const { return m_Camera; }
  void UpdateCamera(const Transform& cameraTransform);
  bool HashRendererCheck(const Transform& cameraTransform, const Camera& camera) const;
  static bool IsInView(Vector3 worldPosition, const Transform& cameraTransform, const Camera& camera);
  /// Whether the camera is too far.
  bool CheckDistance(const Transform& cameraTransform) const;

  Handle<Renderer> targetRenderer;
  Vector3 eyepos;
  /// Not applied.
  Vector3 eyerot;
  int cullingMask = -1;
  int textureSize = 256;
  float renderDistance = 2;

 private:
  void OnLateUpdate() override;
  void OnDisable() override { DropTexture(); }

  void CreateTexture();
  void DropTexture();

  Handle<Camera> m_Camera;
  Ref<RenderTexture> m_RenderTexture;
  int m_OldTextureSize = 0;
  bool m_FirstRenderer = false;
};

}  // namespace waystone
