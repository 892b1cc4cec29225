#pragma once

#include <vector>

#include "scene/effects/fast_blur.h"

namespace waystone {

/// A blur away from a point, which eases in and out, and switches itself off when it is gone.
class RadialBlurEffect : public PostEffectsBase {
 public:
  RadialBlurEffect() : PostEffectsBase("X_Shader/P_PosEffect/RadialBlur") {}

  void Show(float lerp);
  void Hide() { targetLerp = 0; }

  float blurFactor = 0.0109f;
  int downSampleFactor = 1;
  /// In fractions of the screen.
  Vector2 blurCenter{0.5f, 0.5f};
  /// The strength now, which moves to the target while `bEnabled`.
  float lerpFactor = 0;
  float targetLerp = 0;
  bool bEnabled = false;

 private:
  void OnUpdate() override;
  void Apply(RenderTexture& source, RenderTexture& destination, Material& material) override;
};

class CameraGrayscale : public PostEffectsBase {
 public:
  CameraGrayscale() : PostEffectsBase("X_Shader/P_PosEffect/Grayscale") {}

  /// From 0, in colour, to 1.
  float grayScaleAmount = 0;

 private:
  void Apply(RenderTexture& source, RenderTexture& destination, Material& material) override;
};

/// A blur of the whole picture that swells and ebbs, by each entry of `trick_parameter` in turn.
class CameraTrick : public Component, public ImageStep {
 public:
  struct TrickBlurParameter {
    /// Seconds to rise, and again to fall.
    float mblurSpeed = 0;
    float mblurMaxSize = 0;
  };

  bool IsDynamicBlur() const { return m_trick_isDynamicBlur; }
  void set_IsDynamicBlur(bool blurs);
  /// Starts over with the first entry. Throws when there is none.
  void ResetParameter();
  float blurSize() const { return trick_blurSize; }

  int trick_downsample = 0;
  int trick_blurIterations = 1;
  float trick_blurSizeMax = 3;
  float trick_blurRate = 2;
  std::vector<TrickBlurParameter> trick_parameter{1};
  /// Resets before the next picture.
  bool trick_isReset = false;

 private:
  template <class>
  friend struct Bindings;

  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
  void BeginPulse(int index);
  void Pulse();

  float trick_totaltime = 0;
  int trick_curBlurIndex = 0;
  float trick_blurSize = 0;
  bool trick_isIncreasing = false;
  bool m_trick_isDynamicBlur = false;
  FastBlur m_Blur;
};

/// Passes the picture on, whatever its flags say.
class XPostProcessing : public Component, public ImageStep {
 public:
  bool trickEnabled = false;
  bool grayscaleEnabled = false;
  bool radialBlurEnabled = false;

 private:
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace waystone
