#include "engine/reflect/describe.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/reflective_water.h"

namespace waystone {

BINDINGS(ImageEffects) {
  registry.Class<PostEffectsBase, Component>("Engine.PostEffectsBase")
      .Field("shader", &PostEffectsBase::shader, Stored);

  registry.Class<BloomBase, PostEffectsBase>("Engine.BloomBase")
      .Field("threshold", &BloomBase::threshold, Stored)
      .Field("intensity", &BloomBase::intensity, Stored)
      .Field("blurSize", &BloomBase::blurSize, Stored)
      .Field("blurIterations", &BloomBase::blurIterations, Stored);

  registry.Class<Bloom, BloomBase>("Engine.Bloom");

  registry.Class<BloomPlus, BloomBase>("Engine.BloomPlus")
      .Field("tonemappingEnabled", &BloomPlus::tonemappingEnabled, Stored)
      .Field("tonemapping", &BloomPlus::tonemapping, Stored);

  registry.Class<ReflectiveWater, Component>("Engine.ReflectiveWater")
      .Field("textureSize", &ReflectiveWater::textureSize, Stored)
      .Field("reflectLayers", &ReflectiveWater::reflectLayers, Stored)
      .Field("clipPlaneOffset", &ReflectiveWater::clipPlaneOffset, Stored);
}

}  // namespace waystone
