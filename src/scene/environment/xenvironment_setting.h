#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/lighting/light.h"
#include "engine/render/renderers/renderer.h"
#include "scene/shaders/xshader.h"

namespace waystone {

/// A scene's look for each time of day and weather. Write `dayandNightType` or `weatherType`, and it
/// blends fog, sun, tint and materials towards the matching preset, a little every frame. The old
/// weather fades out five times faster than the new one fades in.
class XEnvironmentSetting : public Component {
 public:
  enum class WeatherType { NONE, WATER, SNOW, WATER2, WATER3 };
  enum class DayandNightType { Day, Night, Nightfall, Water };
  enum class MaterialQuality { LOW, MID, HIGH };

  struct ObjectActive {
    Handle<SceneObject> sceneObject;
    bool active = false;
    /// By a fade of its materials rather than at once.
    bool isFadeOut = false;
  };

  /// Carried for the scripts; nothing here applies it.
  struct BloomParameter {
    bool actived = false;
    bool parActived = false;
    float threshold = 0.1f;
    float intensity = 0.9f;
    float blurSize = 3;
    int blurIterations = 1;
    bool tonemappingEnabled = true;
    Vector3 tonemapping{2, -0.1f, 0.35f};
  };

  /// One preset. "h" is the height fog, "l" the linear one.
  struct WeatherDayandnight {
    std::vector<ObjectActive> obejctActives;
    DayandNightType dayandNightType = DayandNightType::Day;
    WeatherType weatherType = WeatherType::NONE;
    float weatherChangeSpeed = 3;
    Ref<Material> skyboxMaterial;
    std::vector<Ref<Material>> otherMaterials;
    Color sunColor = Color::white;
    float sunIntensity = 1;
    float hfogStart = 0.1f;
    float hfogEnd = 0.1f;
    Color hfogColor = Color::white;
    float lfogStart = 0.1f;
    float lfogEnd = 0.1f;
    Color lfogColor = Color::white;
    float lfogPower = 0;
    Color envColor = Color::white;
    BloomParameter bloomParameter;
  };
  using Preset = std::shared_ptr<WeatherDayandnight>;

  // While the player is in a marked area and there is no weather, fog and tint follow these.
  void SetAreaParameter(float lfogStart, float lfogEnd, float hfogStart, float hfogEnd, bool isInArea);
  void SetAreaColorParameter(bool useColor, Color lfogColor, Color hfogColor, Color envColor);
  int GetCurWeatherType() const { return static_cast<int>(weatherType); }
  int GetCurDayandNightType() const { return static_cast<int>(dayandNightType); }
  /// The first preset for this time and weather, else the first for this time, else the default.
  void ChangeCheckEnvParameter();

  /// The one enabled last.
  static inline Handle<XEnvironmentSetting> current;
  static inline std::vector<std::string> shadersName = XShader::SceneShaderNames();

  DayandNightType dayandNightType = DayandNightType::Day;
  WeatherType weatherType = WeatherType::NONE;
  MaterialQuality materialQuality = MaterialQuality::HIGH;

  // The scene's own values, which the blend moves. The materials are changed in place.
  Ref<Material> skyboxMaterial;
  std::vector<Ref<Material>> otherMaterials;
  Handle<Light> sunSource;
  float hfogStart = 0.1f;
  float hfogEnd = 0.1f;
  Color hfogColor = Color::white;
  float lfogPower = 0;
  Color envColor = Color::white;
  BloomParameter bloomParameter;
  /// Applied once, at the start.
  std::vector<ObjectActive> obejctActives;

  /// Without any, nothing blends.
  std::vector<Preset> parameter;
  Preset toParameter;
  /// The scene's own values at the start.
  Preset defaultParameter;
  WeatherDayandnight areaParameter;
  bool isUseAreaParameter = false;
  /// Stored only: the area's colours apply whenever its distances do.
  bool isUseAreaColorParameter = false;

  /// The rate of every blend.
  float weatherFadeSpeed = 3;
  /// How strongly the weather shows, from 0 to 1.
  float weatherFadeValue = 0;

  // The fade of the preset's objects, which is due while `needChange` is set.
  bool needChange = false;
  float fadeOutDuration = 1;
  float OriginAlpha = 1;
  float TargetAlpha = 0;
  float delayTime = 0;
  /// Those faded so far.
  std::vector<Handle<waystone::Renderer>> Renderer;

 private:
  void OnEnable() override { current = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Preset CaptureDefault() const;
  void WriteGlobals() const;
  void BlendToPreset();
  void BlendFog(const WeatherDayandnight& target, float k);
  void SwitchObjects(const WeatherDayandnight& preset);
  /// `recover` is true for an object that is to end inactive.
  void Transparent(waystone::Renderer& renderer, bool recover);
  Routine FadeRoutine(float time, float delay);
  void UpdateWeather();
  void SwitchWeather();
  void UpdateMaterialQuality();

  DayandNightType m_LastdayandNightType = DayandNightType::Day;
  WeatherType m_LastWeatherType = WeatherType::NONE;
  MaterialQuality m_LastmaterialQuality = MaterialQuality::HIGH;
  Routine m_Fade;
};

}  // namespace waystone
