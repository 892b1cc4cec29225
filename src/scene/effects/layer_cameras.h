#pragma once

#include "engine/render/effects/post_effects_base.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace waystone {

// Two components that add a second camera, to draw some layers apart from the rest.

/// Keeps a camera's post effect to some layers: while the effect is enabled the camera draws only
/// those, and an added camera draws everything else on top.
class BloomLayer : public Component, public CameraListener {
 public:
  /// A mask.
  int layer = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPreRender() override;
  void OnDisable() override;

  Handle<Camera> m_Camera;
  Handle<Camera> m_PPECamera;
  Handle<PostEffectsBase> m_PostEffectsBase;
  int m_LastLayer = 0;
};

/// Dims the world behind a sprite, and draws the layer "HighLight" over it with a camera of its own.
class CameraHighLight : public Component {
 public:
  /// Does nothing without a `mask`.
  void SetHighLight(bool isHigh);
  void SetMaskScale(Vector3 scale);
  void MaskDoFade(float time, float lastAlpha);

  Ref<Sprite> mask;
  Handle<SpriteRenderer> maskRenderer;
  Handle<Camera> highLightCamera;

 private:
  void OnUpdate() override;
  void CreateCamera(const Camera& own);
  void CreateMask();

  Vector3 maskScale{35, 35, 15};
  bool m_isInMaskFade = false;
  float m_maskFadeTime = 0.5f;
  float m_afterMaskAlpha = 0;
  float m_startAlpha = 0;
  /// Since the fade began.
  float m_startTime = 0;
};

}  // namespace waystone
