#pragma once

#include "engine/render/effects/post_effects_base.h"

namespace waystone {

/// Lets what is brighter than `threshold` glow. Its shader blurs as Blur expects, keeping only the
/// bright parts in pass 0, and adds "_Bloom" to the picture in pass 3.
class BloomBase : public PostEffectsBase {
 public:
  float threshold = 0.25f;
  float intensity = 0.75f;
  float blurSize = 1;
  int blurIterations = 1;

 protected:
  BloomBase() : PostEffectsBase("X_Shader/P_PosEffect/FastBloom") {}
  void Apply(RenderTexture& source, RenderTexture& destination, Material& material) override;
};

class Bloom final : public BloomBase {};

/// A bloom that also grades the result.
class BloomPlus final : public BloomBase {
 public:
  bool tonemappingEnabled = true;
  /// Exposure, an offset, and the share of the graded picture in the result.
  Vector3 tonemapping{2, -0.1f, 0.35f};

 private:
  void Apply(RenderTexture& source, RenderTexture& destination, Material& material) override;
};

}  // namespace waystone
