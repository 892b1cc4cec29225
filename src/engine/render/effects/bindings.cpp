/*
 * Registers the image effects, the bloom profile and volume, and the reflective water for
 * reflection, each class after its base where that is listed here too. Names are given as strings
 * beside the member pointers, so renaming a member does not change the name it is registered
 * under.
 */
#include "engine/reflect/describe.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/effects/reflective_water.h"

namespace waystone {

BINDINGS(ImageEffects) {
  registry.Class<PostEffectsBase, Component>("Engine.PostEffectsBase")
      .Field("shader", &PostEffectsBase::shader, Stored);

  // These four settings are registered once here and shared by the three classes below that name
  // BloomBase as their base.
  registry.Class<BloomBase, PostEffectsBase>("Engine.BloomBase")
      .Field("threshold", &BloomBase::threshold, Stored)
      .Field("intensity", &BloomBase::intensity, Stored)
      .Field("blurSize", &BloomBase::blurSize, Stored)
      .Field("blurIterations", &BloomBase::blurIterations, Stored);

  // Adds no fields, as the class itself is empty.
  registry.Class<Bloom, BloomBase>("Engine.Bloom");

  // Switching tonemappingEnabled off leaves the tonemapping values as they were set.
  registry.Class<BloomPlus, BloomBase>("Engine.BloomPlus")
      .Field("tonemappingEnabled", &BloomPlus::tonemappingEnabled, Stored)
      .Field("tonemapping", &BloomPlus::tonemapping, Stored);

  // Repeats the four bloom settings under prefixed names, with a switch of its own.
  registry.Class<PostProcessProfile, Asset>("Engine.PostProcessProfile")
      .Field("bloomEnabled", &PostProcessProfile::bloomEnabled, Stored)
      .Field("bloomIntensity", &PostProcessProfile::bloomIntensity, Stored)
      .Field("bloomThreshold", &PostProcessProfile::bloomThreshold, Stored)
      .Field("bloomBlurSize", &PostProcessProfile::bloomBlurSize, Stored)
      .Field("bloomBlurIterations", &PostProcessProfile::bloomBlurIterations, Stored);

  registry.Class<PostProcessVolume, Component>("Engine.PostProcessVolume")
      .Field("profile", &PostProcessVolume::profile, Stored);

  registry.Class<PostProcessLayer, BloomBase>("Engine.PostProcessLayer");

  registry.Class<ReflectiveWater, Component>("Engine.ReflectiveWater")
      .Field("textureSize", &ReflectiveWater::textureSize, Stored)
      .Field("reflectLayers", &ReflectiveWater::reflectLayers, Stored)
      .Field("clipPlaneOffset", &ReflectiveWater::clipPlaneOffset, Stored);
}

}  // namespace waystone
