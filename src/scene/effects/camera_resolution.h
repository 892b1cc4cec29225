#pragma once

#include "engine/canvas/graphics/raw_image.h"
#include "scene/effects/fast_blur.h"

namespace waystone {

/// Renders its camera at a lower resolution into a texture that a raw image shows. In capture mode
/// the image shows one blurred frame instead, as a backdrop for a screen, and the camera rests.
class CameraResolution : public Component {
 public:
  /// From 0.1 to 1; at 1 the camera draws straight to the screen.
  float scaleFactor() const { return m_ScaleFactor; }
  void set_scaleFactor(float scale) {
    m_ScaleFactor = scale > c_SmallestScale ? std::min(scale, 1.0f) : c_SmallestScale;
  }
  /// Empties the raw image. The blurred texture stays for the next capture.
  void ClearBlur() { Show(nullptr); }

  Handle<RawImage> rawImage;
  Ref<RenderTexture> renderTexture;
  RenderTextureFormat renderTextureFormat = RenderTextureFormat::RGB565;
  /// Otherwise the camera's depth texture is forced off.
  bool isSupportDepth = false;

  bool isCapture = false;
  /// Captures again in every frame.
  bool captureUpdate = false;
  /// The capture's size as a share of the screen's.
  float blurScaleFactor = 0.5f;
  Ref<RenderTexture> blurRenderTexture;
  bool isBlur = true;
  int downsample = 0;
  int blurIterations = 1;
  float blurSize = 3;

 private:
  static constexpr float c_SmallestScale = 0.1f;

  void OnWake() override { m_Camera = GetComponent<Camera>(); }
  void OnLateUpdate() override;
  void OnDestroy() override { DropTarget(); }

  bool IsTargetStale() const;
  void ResizeRT();
  void DropTarget();
  void UpdateCapture();
  void RenderBlur();
  void RenderCopyInto(RenderTexture& target) const;
  void Show(Handle<RenderTexture> texture) const;

  Handle<Camera> m_Camera;
  float m_ScaleFactor = 1;
  float m_OldScaleFactor = 1;
  Vector2 m_OldScreenSize;
  FastBlur m_Blur;
};

/// Scales the buffers of all cameras that allow dynamic resolution, its own among them.
class CameraDynamicResolution : public Component {
 public:
  void SetResolution(float scaleFactor) { m_ScaleFactor = Clamp01(scaleFactor); }

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  Handle<Camera> m_Camera;
  float m_ScaleFactor = 1;
  float m_OldScaleFactor = 1;
};

}  // namespace waystone
