/*
 * Changes the light, fog and sky of the running scene for a story. The blends share one pattern:
 * note the old values and the start time, then in each update mix old and new by Progress and
 * write the result, until the curve or the clock says it is done. They write to shared state,
 * namely RenderSettings, the height fog, global shader values and materials, so the old values
 * must be taken before the first write.
 */
#include "story/actions/weather_actions.h"

#include "engine/base/math.h"
#include "engine/objects/time.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shading/shader.h"
#include "scene/environment/fog.h"
#include "story/bridge/xs_interface.h"

namespace waystone {

namespace {

constexpr std::string_view c_RimColor = "_GlobalRimColor";

/// The share of a blend of `total` seconds begun at `began`; a blend of no length is done at once.
float Progress(const AnimationCurve& curve, float began, float total) {
  const float elapsed = Time::time() - began;
  // A blend of 2 seconds begun at 10 reads the curve at 0.5 when the time is 11. A total of zero
  // must not be divided by and reads the curve's end.
  return curve.Evaluate(total > 0 ? elapsed / total : 1);
}

// Goes by the clock and not the curve, so a blend whose curve stays below 1 still ends.
bool Done(float began, float total) { return total <= 0 || Time::time() - began >= total; }

Vector2 LerpPair(Vector2 from, Vector2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

void SetEngineFog(Vector2 fog) {
  RenderSettings& settings = RenderSettings::active();
  settings.fogStartDistance = fog.x;
  settings.fogEndDistance = fog.y;
}

Vector2 EngineFog() {
  const RenderSettings& settings = RenderSettings::active();
  return {settings.fogStartDistance, settings.fogEndDistance};
}

void SetHeightFog(HighFog& fog, Vector2 value) {
  fog.start = value.x;
  fog.end = value.y;
}

bool IsSkybox(const Material* material) {
  return material != nullptr && material->HasProperty("_Exposure") && material->HasProperty("_Tint");
}

}  // namespace

// Lightning ---------------------------------------------------------------------------------------

void XSFlashLight::OnWake() {
  if (!thunderLight) thunderLight = RenderSettings::active().sun;
  oldColor = Shader::globals().GetColor(c_RimColor);
  if (!thunderLight) return;
  // Taken once on waking, before a flash has touched the light, and put back whenever the
  // component is disabled.
  oldIntensity = thunderLight->intensity;
  thunderLight->color = colorLight;
}

void XSFlashLight::OnEnable() {
  if (mFlashMode == FlashMode::once) {
    StartFlash();
  } else {
    // The first flash comes after startTime and the others follow every repeatTime; the once mode
    // uses neither.
    m_Repeating = CallRepeatedly(startTime, repeatTime, {this, &XSFlashLight::StartFlash});
  }
}

void XSFlashLight::StartFlash() {
  // Only one sequence may drive the light. In a loop, steps that add up to 5 seconds are cut off
  // by a repeatTime of 4.
  StopRoutines("flash");
  if (isActiveAndEnabled()) StartRoutine("flash", Flash());
}

Routine XSFlashLight::Flash() {
  co_await Seconds(waitTime);
  for (size_t i = 0; i < intensityArray.size(); ++i) {
    const Vector2 step = intensityArray[i];
    if (thunderLight) thunderLight->intensity = step.x;
    // The intensities set the number of steps. With fewer colours the last one set stays for the
    // remaining steps, and surplus colours are not used.
    if (i < colors.size()) Shader::globals().SetColor(c_RimColor, colors[i]);
    co_await Seconds(step.y);
  }
  // Switching the object off leads to OnDisable, which gives back the intensity and the rim
  // colour. A loop holds its last step until the next round.
  if (mFlashMode == FlashMode::once) sceneObject().SetActive(false);
}

void XSFlashLight::OnDisable() {
  if (thunderLight) thunderLight->intensity = oldIntensity;
  StopRoutines("flash");
  if (m_Repeating) m_Repeating.Stop();
  m_Repeating = {};
  Shader::globals().SetColor(c_RimColor, oldColor);
}

// Fog ---------------------------------------------------------------------------------------------

void XSRenderFog::OnUpdate() {
  RenderSettings& settings = RenderSettings::active();
  settings.fogColor = color;
  settings.fogStartDistance = start;
  settings.fogEndDistance = end;
}

void XSSceneFog::OnStart() {
  // This is the look that leaving returns to, so it is taken before a blend changes the fog.
  oldSysFog = EngineFog();
  if (const Handle<HighFog> fog = HighFog::Insatnce) oldHeightFog = {fog->start, fog->end};
}

void XSSceneFog::StartUpdate(bool enter, Vector2 sys, Vector2 height) {
  sysFog = sys;
  heightFog = height;
  isEnter = enter;
  m_Blending = true;
  m_BlendStart = Time::time();
}

void XSSceneFog::OnUpdate() {
  if (!m_Blending) return;
  const float p = Progress(curve, m_BlendStart, totalTime);
  const Handle<HighFog> height = HighFog::Insatnce;
  if (isEnter) {
    // Remembers how far entering has come, so that leaving can start there without a jump. With an
    // end distance going from 300 to 100, leaving halfway starts at 200 and returns to 300. The
    // leaving branch must not change these values, since they are its starting point.
    curSysFog = LerpPair(oldSysFog, sysFog, p);
    SetEngineFog(curSysFog);
    if (height) {
      curheightFog = LerpPair(oldHeightFog, heightFog, p);
      SetHeightFog(*height, curheightFog);
    }
  } else {
    SetEngineFog(LerpPair(curSysFog, oldSysFog, p));
    if (height) SetHeightFog(*height, LerpPair(curheightFog, oldHeightFog, p));
  }
  if (p >= 1 || Done(m_BlendStart, totalTime)) m_Blending = false;
}

// Weather -----------------------------------------------------------------------------------------

void XSWeather::OnStart() {
  m_Blending = true;
  m_Recorded = false;
  m_BlendStart = Time::time();
  // Takes the first step at once, which records the old look before this blend writes to it.
  OnUpdate();
}

void XSWeather::Record() {
  m_Recorded = true;
  RenderSettings& settings = RenderSettings::active();
  oldSumIntensity = settings.sun ? settings.sun->intensity : 1;
  m_UseSkybox = IsSkybox(settings.skybox.Get());
  if (m_UseSkybox) {
    oldskyExposure = settings.skybox->GetFloat("_Exposure");
    oldskyTint = settings.skybox->GetColor("_Tint");
  } else {
    oldskyExposure = 1;
    oldskyTint = Color::white;
  }
  oldfogColor = settings.fogColor;
  oldsysFogValue = EngineFog();
  // Distances given by content win: {0, 0} is filled from the scene, while {20, 80} is kept as the
  // start of the blend and as the value to restore.
  if (const Handle<HighFog> fog = HighFog::Insatnce;
      fog && oldhightFogValue.x <= 0 && oldhightFogValue.y <= 0) {
    oldhightFogValue = {fog->start, fog->end};
  }
  if (const auto& game = XSInterface::gameInterface) {
    const Handle<Renderer> sky =
        game->FindXSceneObject(&ClassOf<Renderer>(), "Background/skybox").As<Renderer>();
    if (sky && sky->sharedMaterial()) {
      // This material is shared, so a tint written to it shows on everything that uses it, and
      // stays until it is written back.
      oldSyk2Material = sky->sharedMaterial();
      if (oldSyk2Material->HasProperty("_TintColor"))
        oldSyk2TintColor = oldSyk2Material->GetColor("_TintColor");
    }
  }
}

void XSWeather::OnUpdate() {
  if (!m_Blending) return;
  if (!m_Recorded) Record();
  const float p = Progress(curve, m_BlendStart, totalTime);
  RenderSettings& settings = RenderSettings::active();
  // With an old intensity of 1 and a new one of 0, a share of 0.25 gives 0.75. The old value stays
  // fixed during the blend; reading the current one would compound the steps.
  if (settings.sun) settings.sun->intensity = Lerp(oldSumIntensity, sumIntensity, p);
  if (m_UseSkybox && settings.skybox) {
    settings.skybox->SetFloat("_Exposure", Lerp(oldskyExposure, skyExposure, p));
    settings.skybox->SetColor("_Tint", Lerp(oldskyTint, skyColor, p));
  }
  if (oldSyk2Material && oldSyk2Material->HasProperty("_TintColor")) {
    oldSyk2Material->SetColor("_TintColor", Lerp(oldSyk2TintColor, oldSykColor, p));
  }
  if (sysFogChange) {
    settings.fogColor = Lerp(oldfogColor, sysFogColor, p);
    SetEngineFog(LerpPair(oldsysFogValue, sysFog, p));
  }
  if (const Handle<HighFog> fog = HighFog::Insatnce; heightFogChange && fog) {
    SetHeightFog(*fog, LerpPair(oldhightFogValue, heightFog, p));
  }
  if (p >= 1 || Done(m_BlendStart, totalTime)) m_Blending = false;
}

void XSWeather::OnDisable() {
  // Without restore the new look stays, and a blend cut short stays where it stopped until the
  // component is enabled again.
  if (!restore) return;
  m_Blending = false;
  if (const Handle<HighFog> fog = HighFog::Insatnce) SetHeightFog(*fog, oldhightFogValue);
  RenderSettings& settings = RenderSettings::active();
  if (settings.sun) settings.sun->intensity = oldSumIntensity;
  settings.fogColor = oldfogColor;
  SetEngineFog(oldsysFogValue);
  // Asks the present skybox again, since it may have been exchanged since the recording.
  if (IsSkybox(settings.skybox.Get())) {
    settings.skybox->SetFloat("_Exposure", oldskyExposure);
    settings.skybox->SetColor("_Tint", oldskyTint);
  }
  if (oldSyk2Material && oldSyk2Material->HasProperty("_TintColor")) {
    oldSyk2Material->SetColor("_TintColor", oldSyk2TintColor);
  }
}

void XSWeatherSys::OnWake() {
  if (const auto& game = XSInterface::gameInterface) {
    // None is passed on as -1 and not held back here.
    game->ChangeWeather(static_cast<int>(weather), static_cast<int>(skylight));
  }
}

void XSStoryChangeWeather::OnStart() {
  const Handle<SceneObject> scene = SceneObject::Find("XScene");
  if (!scene) return;
  setting = scene->GetComponent<XEnvironmentSetting>();
  // The number is cast as it stands, so it must be one of the values of WeatherType.
  if (setting) setting->weatherType = static_cast<XEnvironmentSetting::WeatherType>(weatherType);
}

}  // namespace waystone
