#pragma once

#include "engine/render/effects/bloom.h"

namespace waystone {

/// The look a volume gives the cameras that take it: a bloom. Read from `.asset` records, and shared
/// by every volume that holds it.
class PostProcessProfile final : public Asset {
 public:
  bool bloomEnabled = true;
  float bloomIntensity = 0.75f;
  float bloomThreshold = 0.25f;
  float bloomBlurSize = 1;
  int bloomBlurIterations = 1;
};

/// Holds the profile that the post-processing layer on the same object draws with.
class PostProcessVolume final : public Component {
 public:
  Ref<PostProcessProfile> profile;
};

/// On a camera: draws its picture through the profile of the enabled volume on the same object, and
/// passes it on unchanged without one. Main thread only.
class PostProcessLayer final : public BloomBase {
 private:
  void Apply(RenderTexture& source, RenderTexture& destination, Material& material) override;
};

}  // namespace waystone
