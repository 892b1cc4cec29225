/*
 * Registers the environment components, their nested types and their enums under fixed names. Each
 * name is a string apart from the member pointer beside it, so renaming a C++ member leaves the
 * registered name as it was. Nested types carry their owner's name and a dot. Private state, such
 * as the values a camera component saves while it renders, is not registered.
 */
#include "engine/reflect/describe.h"
#include "scene/environment/camera_overrides.h"
#include "scene/environment/fog.h"
#include "scene/environment/god_camera.h"
#include "scene/environment/xenvironment_setting.h"

namespace waystone {

BINDINGS(Environment) {
  using Setting = XEnvironmentSetting;
  using Preset = Setting::WeatherDayandnight;

  // The instance fields without Stored are those the component works out while it runs:
  // toParameter is picked by ChangeCheckEnvParameter, defaultParameter is captured in OnStart,
  // needChange is raised when the time of day changes, and Renderer gathers the renderers that
  // have been faded.
  registry.Class<Setting, Component>("XEnvironmentSetting")
      .StaticField("current", &Setting::current, ReadOnly)
      .StaticField("shadersName", &Setting::shadersName)
      .Field("dayandNightType", &Setting::dayandNightType, Stored)
      .Field("weatherType", &Setting::weatherType, Stored)
      .Field("materialQuality", &Setting::materialQuality, Stored)
      .Field("skyboxMaterial", &Setting::skyboxMaterial, Stored)
      .Field("otherMaterials", &Setting::otherMaterials, Stored)
      .Field("sunSource", &Setting::sunSource, Stored)
      .Field("hfogStart", &Setting::hfogStart, Stored)
      .Field("hfogEnd", &Setting::hfogEnd, Stored)
      .Field("hfogColor", &Setting::hfogColor, Stored)
      .Field("lfogPower", &Setting::lfogPower, Stored)
      .Field("envColor", &Setting::envColor, Stored)
      .Field("bloomParameter", &Setting::bloomParameter, Stored)
      .Field("obejctActives", &Setting::obejctActives, Stored)
      .Field("parameter", &Setting::parameter, Stored)
      .Field("toParameter", &Setting::toParameter)
      .Field("defaultParameter", &Setting::defaultParameter)
      .Field("areaParameter", &Setting::areaParameter, Stored)
      .Field("isUseAreaParameter", &Setting::isUseAreaParameter, Stored)
      .Field("isUseAreaColorParameter", &Setting::isUseAreaColorParameter, Stored)
      .Field("weatherFadeSpeed", &Setting::weatherFadeSpeed, Stored)
      .Field("weatherFadeValue", &Setting::weatherFadeValue, Stored)
      .Field("needChange", &Setting::needChange)
      .Field("fadeOutDuration", &Setting::fadeOutDuration, Stored)
      .Field("OriginAlpha", &Setting::OriginAlpha, Stored)
      .Field("TargetAlpha", &Setting::TargetAlpha, Stored)
      .Field("delayTime", &Setting::delayTime, Stored)
      .Field("Renderer", &Setting::Renderer, ReadOnly)
      .Method("SetAreaParameter", &Setting::SetAreaParameter)
      .Method("SetAreaColorParameter", &Setting::SetAreaColorParameter)
      .Method("GetCurWeatherType", &Setting::GetCurWeatherType)
      .Method("GetCurDayandNightType", &Setting::GetCurDayandNightType)
      .Method("ChangeCheckEnvParameter", &Setting::ChangeCheckEnvParameter);

  // SwitchWeather accepts the range from NONE to WATER3, so the order of the enum matters. The
  // three WATER values turn on the same wetness keyword; there they differ only in the preset they
  // match.
  registry.Enum<Setting::WeatherType>("XEnvironmentSetting.WeatherType")
      .Value("NONE", Setting::WeatherType::NONE)
      .Value("WATER", Setting::WeatherType::WATER)
      .Value("SNOW", Setting::WeatherType::SNOW)
      .Value("WATER2", Setting::WeatherType::WATER2)
      .Value("WATER3", Setting::WeatherType::WATER3);

  // This outranks the weather when a preset is picked: one with the right time and another weather
  // is still accepted, but one with the right weather and another time is not.
  registry.Enum<Setting::DayandNightType>("XEnvironmentSetting.DayandNightType")
      .Value("Day", Setting::DayandNightType::Day)
      .Value("Night", Setting::DayandNightType::Night)
      .Value("Nightfall", Setting::DayandNightType::Nightfall)
      .Value("Water", Setting::DayandNightType::Water);

  // Each value caps the level of detail of the shaders listed in shadersName. The cap is written
  // when the value changes, not on every update.
  registry.Enum<Setting::MaterialQuality>("XEnvironmentSetting.MaterialQuality")
      .Value("LOW", Setting::MaterialQuality::LOW)
      .Value("MID", Setting::MaterialQuality::MID)
      .Value("HIGH", Setting::MaterialQuality::HIGH);

  // With isFadeOut unset, the object is switched at once. With it set, its renderers fade first,
  // and `active` is applied when the fade routine ends.
  registry.Class<Setting::ObjectActive>("XEnvironmentSetting.ObjectActive")
      .Field("sceneObject", &Setting::ObjectActive::sceneObject, Stored)
      .Field("active", &Setting::ObjectActive::active, Stored)
      .Field("isFadeOut", &Setting::ObjectActive::isFadeOut, Stored);

  // The setting and each preset hold one of these, and capturing the default preset copies the
  // setting's whole.
  registry.Class<Setting::BloomParameter>("XEnvironmentSetting.BloomParameter")
      .Field("actived", &Setting::BloomParameter::actived, Stored)
      .Field("parActived", &Setting::BloomParameter::parActived, Stored)
      .Field("threshold", &Setting::BloomParameter::threshold, Stored)
      .Field("intensity", &Setting::BloomParameter::intensity, Stored)
      .Field("blurSize", &Setting::BloomParameter::blurSize, Stored)
      .Field("blurIterations", &Setting::BloomParameter::blurIterations, Stored)
      .Field("tonemappingEnabled", &Setting::BloomParameter::tonemappingEnabled, Stored)
      .Field("tonemapping", &Setting::BloomParameter::tonemapping, Stored);

  // Preset here is the struct itself, whereas XEnvironmentSetting::Preset is a pointer to it that
  // may be null. It is plain data, so it is registered without Component as a base. Its
  // weatherChangeSpeed paces the change to another weather, and 0 makes that change immediate.
  registry.Class<Preset>("XEnvironmentSetting.WeatherDayandnight")
      .Field("obejctActives", &Preset::obejctActives, Stored)
      .Field("dayandNightType", &Preset::dayandNightType, Stored)
      .Field("weatherType", &Preset::weatherType, Stored)
      .Field("weatherChangeSpeed", &Preset::weatherChangeSpeed, Stored)
      .Field("skyboxMaterial", &Preset::skyboxMaterial, Stored)
      .Field("otherMaterials", &Preset::otherMaterials, Stored)
      .Field("sunColor", &Preset::sunColor, Stored)
      .Field("sunIntensity", &Preset::sunIntensity, Stored)
      .Field("hfogStart", &Preset::hfogStart, Stored)
      .Field("hfogEnd", &Preset::hfogEnd, Stored)
      .Field("hfogColor", &Preset::hfogColor, Stored)
      .Field("lfogStart", &Preset::lfogStart, Stored)
      .Field("lfogEnd", &Preset::lfogEnd, Stored)
      .Field("lfogColor", &Preset::lfogColor, Stored)
      .Field("lfogPower", &Preset::lfogPower, Stored)
      .Field("envColor", &Preset::envColor, Stored)
      .Field("bloomParameter", &Preset::bloomParameter, Stored);

  // OnWake overwrites Insatnce, so with several of these the last to wake is the one found there.
  // An update may also lower `start` to `end` in the component itself.
  registry.Class<HighFog, Component>("HighFog")
      .StaticField("Insatnce", &HighFog::Insatnce)
      .Field("start", &HighFog::start, Stored)
      .Field("end", &HighFog::end, Stored);

  // These are read in OnEnable alone, so a new value shows the next time the component is enabled.
  registry.Class<FogSetting, Component>("FogSetting")
      .Field("fogColor", &FogSetting::fogColor, Stored)
      .Field("fogStartDistance", &FogSetting::fogStartDistance, Stored)
      .Field("fogEndDistance", &FogSetting::fogEndDistance, Stored);

  // No fields, because its only state is the fog switch it remembers from pre-render to
  // post-render.
  registry.Class<CameraNotFog, Component>("CameraNotFog");

  // Static, so one colour serves every CameraNotFlash. CameraRendererAmbient has a separate colour
  // under the same name.
  registry.Class<CameraNotFlash, Component>("CameraNotFlash")
      .StaticField("GlobalRimColor", &CameraNotFlash::GlobalRimColor);

  // Both fields are read at each pre-render, so a change takes effect the next time the camera
  // renders.
  registry.Class<CameraGIParameter, Component>("CameraGIParameter")
      .Field("ambientLightColor", &CameraGIParameter::ambientLightColor, Stored)
      .Field("shadowsEnabled", &CameraGIParameter::shadowsEnabled, Stored);

  // s_useShadows counts only from the quality level Middle up, since shadows are off below it.
  // With flashColorEnabled set, the rim colour in force is left alone and GlobalRimColor is not
  // used.
  registry.Class<CameraRendererAmbient, Component>("CameraRendererAmbient")
      .StaticField("s_useShadows", &CameraRendererAmbient::s_useShadows)
      .StaticField("GlobalRimColor", &CameraRendererAmbient::GlobalRimColor)
      .Field("flashColorEnabled", &CameraRendererAmbient::flashColorEnabled, Stored);

  // OnUpdate hands these to the shaders each time, so changes need no further call. godFogColor
  // counts only while sysFogColor is off, and `cam` is filled in by OnStart when it is not set.
  registry.Class<GodCamera, Component>("GodCamera")
      .Field("godEnabled", &GodCamera::godEnabled, Stored)
      .Field("godTex", &GodCamera::godTex, Stored)
      .Field("godFogIntensity", &GodCamera::godFogIntensity, Stored)
      .Field("godFogColor", &GodCamera::godFogColor, Stored)
      .Field("sysFogColor", &GodCamera::sysFogColor, Stored)
      .Field("godFogTarget", &GodCamera::godFogTarget, Stored)
      .Field("godFogTargetRadius", &GodCamera::godFogTargetRadius, Stored)
      .Field("godFogTargetIntensity", &GodCamera::godFogTargetIntensity, Stored)
      .Field("cam", &GodCamera::cam, Stored)
      .Field("tarCam", &GodCamera::tarCam, Stored);
}

}  // namespace waystone
