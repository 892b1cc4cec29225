/*
 * Makes the settings of a scene when they are first asked for, drops them once the scene has
 * ended, and turns them into shader values.
 */
#include "engine/render/lighting/render_settings.h"

#include "engine/objects/frame.h"
#include "engine/objects/scene.h"

namespace waystone {
namespace {

std::map<Handle<Scene>, Ref<RenderSettings>> s_OfScene;

void DropThoseOfEndedScenes() {
  // A handle to an ended scene tests as false.
  std::erase_if(s_OfScene, [](const auto& entry) { return !entry.first; });
  if (s_OfScene.empty()) Frame::On(Phase::Destruction).Remove(&DropThoseOfEndedScenes);
}

}  // namespace

RenderSettings& RenderSettings::Of(Scene& scene) {
  // Must come before the lookup below, which inserts an entry: the callback is added only when the
  // map is empty, and removes itself when it has emptied it.
  if (s_OfScene.empty()) Frame::On(Phase::Destruction).Add(&DropThoseOfEndedScenes);
  Ref<RenderSettings>& settings = s_OfScene[scene];
  if (!settings) settings = MakeAsset<RenderSettings>();
  return *settings;
}

RenderSettings& RenderSettings::active() { return Of(Scene::active()); }

void RenderSettings::WriteUniforms(MaterialPropertyBlock& uniforms) const {
  static const PropertyId c_FogColor("_FogColor"), c_FogRange("_FogRange"), c_Sky("_AmbientSky"),
      c_Equator("_AmbientEquator"), c_Ground("_AmbientGround");
  constexpr float c_ShortestFade = 1e-4f;
  // Fog from 10 to 60 gives 1/50 = 0.02. Equal or reversed distances count as 0.0001 apart, which
  // avoids a division by zero or a negative density.
  const float density = fog ? 1 / std::max(fogEndDistance - fogStartDistance, c_ShortestFade) : 0;
  uniforms.SetColor(c_FogColor, fogColor);
  uniforms.SetVector(c_FogRange, {fogStartDistance, fogEndDistance, density, 0});

  // In flat mode all three colours are the same, so a blend between them yields that colour
  // everywhere.
  const bool isFlat = ambientMode == AmbientMode::Flat;
  uniforms.SetColor(c_Sky, ambientLight);
  uniforms.SetColor(c_Equator, isFlat ? ambientLight : ambientEquatorColor);
  uniforms.SetColor(c_Ground, isFlat ? ambientLight : ambientGroundColor);
}

}  // namespace waystone
