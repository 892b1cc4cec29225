/*
 * Describes the lights, the render settings and their enums to the registry, under names given as
 * text. Each render setting is registered twice from one line, on RenderSettings and on Scene, and
 * both lead to the same value.
 */
#include "engine/objects/scene.h"
#include "engine/reflect/describe.h"
#include "engine/render/lighting/render_settings.h"

namespace waystone {
namespace {

/// A setting is also a stored member of its scene, which is how a scene file gives it.
template <auto field>
void DescribeSetting(Registry& registry, std::string_view name) {
  using Value = std::remove_reference_t<decltype(std::declval<RenderSettings&>().*field)>;
  registry.Extend<RenderSettings>().Field(name, field);
  // The scene keeps no copy: both functions go through RenderSettings::Of, so even a read creates
  // the settings of a scene that has none yet. The getter returns a copy, and changing that copy
  // does not change the setting.
  registry.Extend<Scene>().Property(
      name, [](Scene& scene) { return RenderSettings::Of(scene).*field; },
      [](Scene& scene, Value value) { RenderSettings::Of(scene).*field = std::move(value); }, Stored);
}

}  // namespace

// The names are plain text, independent of the C++ identifiers. Renaming a member in C++ leaves
// its described name alone, while changing the text changes the name by which it is looked up.
BINDINGS(Lighting) {
  registry.Enum<LightType>("Engine.LightType").Value("Directional", LightType::Directional);

  registry.Enum<LightShadowResolution>("Engine.LightShadowResolution")
      .Value("FromQualitySettings", LightShadowResolution::FromQualitySettings)
      .Value("Low", LightShadowResolution::Low)
      .Value("Medium", LightShadowResolution::Medium)
      .Value("High", LightShadowResolution::High)
      .Value("VeryHigh", LightShadowResolution::VeryHigh);

  registry.Enum<LightShadows>("Engine.LightShadows")
      .Value("None", LightShadows::None)
      .Value("Hard", LightShadows::Hard)
      .Value("Soft", LightShadows::Soft);

  registry.Enum<AmbientMode>("Engine.AmbientMode")
      .Value("Flat", AmbientMode::Flat)
      .Value("Trilight", AmbientMode::Trilight);

  // A public field added to Light is not described until it gets a line here.
  registry.Class<Light, Component>("Engine.Light")
      .Field("type", &Light::type, Stored)
      .Field("color", &Light::color, Stored)
      .Field("intensity", &Light::intensity, Stored)
      .Field("cullingMask", &Light::cullingMask, Stored)
      .Field("shadows", &Light::shadows, Stored)
      .Field("shadowStrength", &Light::shadowStrength, Stored)
      .Field("shadowResolution", &Light::shadowResolution, Stored)
      .Field("shadowBias", &Light::shadowBias, Stored)
      .Field("shadowNormalBias", &Light::shadowNormalBias, Stored);

  registry.Class<RenderSettings, Asset>("Engine.RenderSettings")
      .StaticProperty("active", &RenderSettings::active)
      .Static("Of", &RenderSettings::Of);
  // The field is a template argument because the two functions in DescribeSetting capture nothing
  // and must know it at compile time. A new setting needs its own line here to appear on either
  // type.
  DescribeSetting<&RenderSettings::sun>(registry, "sun");
  DescribeSetting<&RenderSettings::skybox>(registry, "skybox");
  DescribeSetting<&RenderSettings::fog>(registry, "fog");
  DescribeSetting<&RenderSettings::fogColor>(registry, "fogColor");
  DescribeSetting<&RenderSettings::fogStartDistance>(registry, "fogStartDistance");
  DescribeSetting<&RenderSettings::fogEndDistance>(registry, "fogEndDistance");
  DescribeSetting<&RenderSettings::ambientMode>(registry, "ambientMode");
  DescribeSetting<&RenderSettings::ambientLight>(registry, "ambientLight");
  DescribeSetting<&RenderSettings::ambientEquatorColor>(registry, "ambientEquatorColor");
  DescribeSetting<&RenderSettings::ambientGroundColor>(registry, "ambientGroundColor");
}

}  // namespace waystone
