/*
 * Copies the enabled volume's profile into the bloom's fields before each draw, so that a change
 * to the shared profile shows in the next picture, and blits the picture unchanged when no profile
 * asks for bloom.
 */
#include "engine/render/effects/post_process.h"

#include "engine/objects/scene_object.h"
#include "engine/render/graphics.h"

namespace waystone {

void PostProcessLayer::Apply(RenderTexture& source, RenderTexture& destination, Material& material) {
  const Handle<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
  const PostProcessProfile* profile = volume && volume->enabled() ? volume->profile.Get() : nullptr;
  if (!profile || !profile->bloomEnabled) return Graphics::Blit(source, destination);
  threshold = profile->bloomThreshold;
  intensity = profile->bloomIntensity;
  blurSize = profile->bloomBlurSize;
  blurIterations = profile->bloomBlurIterations;
  BloomBase::Apply(source, destination, material);
}

}  // namespace waystone
