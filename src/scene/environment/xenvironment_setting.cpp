/*
 * Eases a scene's sun, fog, tint, materials and objects towards a preset chosen by time of day and
 * weather. OnStart captures the scene's own look as the default preset and picks a target. Each
 * update then writes the shader globals, moves the live values a step towards toParameter and runs
 * the weather fade. Callers just set dayandNightType or weatherType, as changes are found by
 * comparison with the last value. The capture must come before the first blend, because OnDestroy
 * restores the materials from it.
 */
#include "scene/environment/xenvironment_setting.h"

#include <algorithm>

#include "engine/objects/time.h"
#include "engine/render/lighting/render_settings.h"
#include "scene/environment/fog.h"

namespace waystone {
namespace {

// The old weather leaves five times as fast as the new one arrives: at a speed of 0.5 it fades out
// in 0.4 seconds, and the next fades in over 2.
constexpr float c_FadeOutSpeedUp = 5;
// The blend factors, as materials number them.
constexpr int c_SourceAlpha = 5;
constexpr int c_OneMinusSourceAlpha = 10;

const PropertyId c_HeightFogColor("_HFogColor");
const PropertyId c_Tint("_XEnvColor");
const PropertyId c_LinearFogPower("_lFogPower");
const PropertyId c_WeatherFade("X_GLOBAL_XWEATHER_FADE");

Ref<Material> CopyOf(const Ref<Material>& material) { return material ? material->Clone() : nullptr; }

// Blending writes into the scene's own materials. A preset that pointed at the same ones would
// change along with them, and the default would no longer hold the first look.
void UsePrivateMaterials(XEnvironmentSetting::WeatherDayandnight& preset) {
  preset.skyboxMaterial = CopyOf(preset.skyboxMaterial);
  for (Ref<Material>& material : preset.otherMaterials) material = CopyOf(material);
}

/// Calls `act` for each of the scene's materials that has a counterpart in the preset.
void PairMaterials(const XEnvironmentSetting& own, const XEnvironmentSetting::WeatherDayandnight& preset,
                   const auto& act) {
  if (own.skyboxMaterial && preset.skyboxMaterial) act(*own.skyboxMaterial, *preset.skyboxMaterial);
  // The others are paired by index, so lists of different lengths pair nothing; the skybox has
  // been handled by then.
  if (own.otherMaterials.size() != preset.otherMaterials.size()) return;
  for (size_t i = 0; i < own.otherMaterials.size(); ++i) {
    if (own.otherMaterials[i] && preset.otherMaterials[i])
      act(*own.otherMaterials[i], *preset.otherMaterials[i]);
  }
}

}  // namespace

void XEnvironmentSetting::SetAreaParameter(float linearStart, float linearEnd, float heightStart,
                                           float heightEnd, bool isInArea) {
  areaParameter.lfogStart = linearStart;
  areaParameter.lfogEnd = linearEnd;
  areaParameter.hfogStart = heightStart;
  areaParameter.hfogEnd = heightEnd;
  isUseAreaParameter = isInArea;
}

void XEnvironmentSetting::SetAreaColorParameter(bool useColor, Color linearFog, Color heightFog, Color tint) {
  areaParameter.lfogColor = linearFog;
  areaParameter.hfogColor = heightFog;
  areaParameter.envColor = tint;
  isUseAreaColorParameter = useColor;
}

void XEnvironmentSetting::ChangeCheckEnvParameter() {
  const auto fitsTime = [this](const Preset& preset) {
    return preset && preset->dayandNightType == dayandNightType;
  };
  // Time and weather together win, then the first preset with the right time, then the default.
  // For Night and SNOW, with presets Night/NONE and Day/SNOW, the result is Night/NONE. An empty
  // list gives null, which stops the blending and the weather fade.
  auto found = std::ranges::find_if(parameter, [&](const Preset& preset) {
    return fitsTime(preset) && preset->weatherType == weatherType;
  });
  if (found == parameter.end()) found = std::ranges::find_if(parameter, fitsTime);
  toParameter = found != parameter.end() ? *found : parameter.empty() ? nullptr : defaultParameter;
}

void XEnvironmentSetting::OnStart() {
  defaultParameter = CaptureDefault();
  ChangeCheckEnvParameter();
  for (const Preset& preset : parameter) {
    // The target picked above points to one of these same presets, so it sees the copies too.
    if (preset) UsePrivateMaterials(*preset);
  }
  // Walks a copy, as SetActive can run scripts that change the list.
  for (const auto& [object, active, isFadeOut] : std::vector(obejctActives)) {
    if (!object) continue;
    if (!isFadeOut) {
      object->SetActive(active);
      continue;
    }
    for (const auto& renderer : object->GetComponentsInChildren<waystone::Renderer>())
      Transparent(*renderer, !active);
  }
}

XEnvironmentSetting::Preset XEnvironmentSetting::CaptureDefault() const {
  // The settings of the object's own scene, which need not be the active one yet.
  const RenderSettings& settings = RenderSettings::Of(sceneObject().scene());
  const auto preset = std::make_shared<WeatherDayandnight>(
      WeatherDayandnight{.obejctActives = obejctActives,
                         .skyboxMaterial = skyboxMaterial,
                         .otherMaterials = otherMaterials,
                         .sunColor = sunSource ? sunSource->color : Color::white,
                         .sunIntensity = sunSource ? sunSource->intensity : 1,
                         .hfogStart = hfogStart,
                         .hfogEnd = hfogEnd,
                         .hfogColor = hfogColor,
                         .lfogStart = settings.fogStartDistance,
                         .lfogEnd = settings.fogEndDistance,
                         .lfogColor = settings.fogColor,
                         .lfogPower = lfogPower,
                         .envColor = envColor,
                         .bloomParameter = bloomParameter});
  UsePrivateMaterials(*preset);
  return preset;
}

void XEnvironmentSetting::OnUpdate() {
  // May lower the hfogStart field itself, if it lies above hfogEnd.
  HighFog::Write(hfogStart, hfogEnd);
  // This comes before the blend, so the shaders get this update's blended colours on the next one.
  // The weather fade is written last and is up to date.
  WriteGlobals();
  BlendToPreset();
  UpdateWeather();
  UpdateMaterialQuality();
  Shader::globals().SetFloat(c_WeatherFade, weatherFadeValue);
}

void XEnvironmentSetting::WriteGlobals() const {
  Shader::globals().SetColor(c_HeightFogColor, hfogColor);
  Shader::globals().SetColor(c_Tint, envColor);
  Shader::globals().SetFloat(c_LinearFogPower, lfogPower);
}

void XEnvironmentSetting::BlendToPreset() {
  if (std::exchange(m_LastdayandNightType, dayandNightType) != dayandNightType) {
    ChangeCheckEnvParameter();
    needChange = true;
  }
  // Holding the pointer keeps the preset alive if a script run by SwitchObjects replaces
  // toParameter.
  const Preset preset = toParameter;
  if (!preset) return;
  // A share of the gap that is left, so steps shrink on the way. At a speed of 2 and a frame of
  // 0.05 seconds k is 0.1, and a sun going from 1 to 2 reaches 1.1, then 1.19. The clamp stops a
  // long frame from overshooting.
  const float k = Clamp01(Time::deltaTime() * weatherFadeSpeed);
  if (sunSource) {
    sunSource->color = Lerp(sunSource->color, preset->sunColor, k);
    sunSource->intensity = Lerp(sunSource->intensity, preset->sunIntensity, k);
  }
  // An area replaces only the fog and tint, and only while there is no weather; sun, materials and
  // objects follow the preset regardless.
  BlendFog(weatherType == WeatherType::NONE && isUseAreaParameter ? areaParameter : *preset, k);
  PairMaterials(*this, *preset, [k](Material& own, const Material& target) { own.Lerp(own, target, k); });
  SwitchObjects(*preset);
}

void XEnvironmentSetting::BlendFog(const WeatherDayandnight& target, float k) {
  hfogColor = Lerp(hfogColor, target.hfogColor, k);
  hfogStart = Lerp(hfogStart, target.hfogStart, k);
  hfogEnd = Lerp(hfogEnd, target.hfogEnd, k);
  lfogPower = Lerp(lfogPower, target.lfogPower, k);
  envColor = Lerp(envColor, target.envColor, k);
  RenderSettings& settings = RenderSettings::active();
  settings.fogColor = Lerp(settings.fogColor, target.lfogColor, k);
  settings.fogStartDistance = Lerp(settings.fogStartDistance, target.lfogStart, k);
  settings.fogEndDistance = Lerp(settings.fogEndDistance, target.lfogEnd, k);
}

// By index: activating an object may run a script that changes the preset.
void XEnvironmentSetting::SwitchObjects(const WeatherDayandnight& preset) {
  for (size_t i = 0; i < preset.obejctActives.size(); ++i) {
    const auto [object, active, isFadeOut] = preset.obejctActives[i];
    if (!object) continue;
    if (!isFadeOut && object->activeInHierarchy() != active) object->SetActive(active);
    if (!isFadeOut || !needChange) continue;
    const auto renderers = object->GetComponentsInChildren<waystone::Renderer>();
    // An object has to be active for its fade to be seen, even one that ends up inactive.
    // FadeRoutine sets the final state.
    object->SetActive(true);
    for (const auto& renderer : renderers) Transparent(*renderer, !active);
  }
  // The test for an empty list comes first, so needChange stays raised until a preset with objects
  // has used it.
  if (preset.obejctActives.empty() || !std::exchange(needChange, false)) return;
  // An earlier routine still waiting would apply the new preset's final states before its fade was
  // over.
  m_Fade.Stop();
  m_Fade = StartRoutine(FadeRoutine(fadeOutDuration, delayTime));
}

// The shaders run the fade from the four numbers: start, end, the alpha to reach, the alpha to leave.
void XEnvironmentSetting::Transparent(waystone::Renderer& renderer, bool recover) {
  for (const Ref<Material>& material : renderer.materials()) {
    if (!material) continue;
    material->DisableKeyword("_ALPHATEST_ON");
    material->EnableKeyword("_ALPHABLEND_ON");
    material->SetInt("_SrcBlend", c_SourceAlpha);
    material->SetInt("_DstBlend", c_OneMinusSourceAlpha);
  }
  const float now = Time::realTime();
  MaterialPropertyBlock block;
  // Starting from the renderer's present block keeps the other properties already set on it.
  renderer.GetPropertyBlock(block);
  // Callers pass `recover` for an object that is to end inactive, which runs from OriginAlpha to
  // TargetAlpha; otherwise it runs back. Starting at 100 with a duration of 2, the times are 100
  // and 102.
  block.SetVector("_FadeParameter", {now, now + fadeOutDuration, recover ? TargetAlpha : OriginAlpha,
                                     recover ? OriginAlpha : TargetAlpha});
  renderer.SetPropertyBlock(&block);
  if (std::ranges::count(Renderer, Handle(&renderer)) == 0) Renderer.emplace_back(renderer);
}

Routine XEnvironmentSetting::FadeRoutine(float time, float delay) {
  // With a duration of 2 and a delay of 1, the objects switch at 3 seconds, one second after the
  // shaders finish. The target is read only then, so a preset picked during the wait is the one
  // applied.
  co_await Seconds(time + delay);
  if (!toParameter) co_return;
  for (const auto& [object, active, isFadeOut] : std::vector(toParameter->obejctActives)) {
    if (object) object->SetActive(active);
  }
}

void XEnvironmentSetting::UpdateWeather() {
  if (!toParameter) return;
  const float speed = toParameter->weatherChangeSpeed;
  if (weatherType != m_LastWeatherType) {
    // The old weather must fade to 0 before the keywords change, or the switch would show as a
    // jump. A speed of 0 skips the fade and switches in the same update.
    if (speed > 0) weatherFadeValue -= Time::deltaTime() * speed * c_FadeOutSpeedUp;
    if (weatherFadeValue <= 0 || speed == 0) SwitchWeather();
  } else if (weatherType != WeatherType::NONE && speed > 0) {
    weatherFadeValue += Time::deltaTime() * speed;
  }
  weatherFadeValue = Clamp01(weatherFadeValue);
}

void XEnvironmentSetting::SwitchWeather() {
  // A value outside the enum leaves the keywords alone but is still recorded below, so it is not
  // tried again on each update. Both keywords go off first, so that at most one is on.
  if (weatherType >= WeatherType::NONE && weatherType <= WeatherType::WATER3) {
    Shader::DisableKeyword("_WEATHER_SNOW");
    Shader::DisableKeyword("_WEATHER_WETNESS");
    if (weatherType != WeatherType::NONE)
      Shader::EnableKeyword(weatherType == WeatherType::SNOW ? "_WEATHER_SNOW" : "_WEATHER_WETNESS");
  }
  ChangeCheckEnvParameter();
  m_LastWeatherType = weatherType;
}

void XEnvironmentSetting::UpdateMaterialQuality() {
  if (std::exchange(m_LastmaterialQuality, materialQuality) == materialQuality) return;
  const int detail = materialQuality == MaterialQuality::LOW   ? XShader::c_LowDetail
                     : materialQuality == MaterialQuality::MID ? XShader::c_MidDetail
                                                               : XShader::c_HighDetail;
  for (const std::string& name : shadersName) {
    // A name with no shader behind it is skipped.
    if (const Ref<Shader> shader = Shader::Find(name)) shader->maximumLOD = detail;
  }
}

void XEnvironmentSetting::OnDisable() {
  // Another setting may have taken the slot by now, and it must keep it.
  if (current == this) current = nullptr;
  // Shader globals outlive the component, so this scene's values are overwritten here.
  Shader::globals().SetColor(c_HeightFogColor, hfogColor.WithAlpha(0));
  Shader::globals().SetColor(c_Tint, Color::white);
  Shader::globals().SetFloat(c_LinearFogPower, 0);
  // If the component is enabled again with its weather still set, the difference makes
  // UpdateWeather switch that weather on anew.
  m_LastWeatherType = WeatherType::NONE;
}

// The materials are shared assets, which the next visit to the scene should find as they were.
void XEnvironmentSetting::OnDestroy() {
  // Null when OnStart never ran; nothing was captured then, so there is nothing to restore.
  if (!defaultParameter) return;
  PairMaterials(*this, *defaultParameter,
                [](Material& own, const Material& first) { own.CopyPropertiesFromMaterial(first); });
}

}  // namespace waystone
