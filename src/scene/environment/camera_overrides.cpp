/*
 * Swaps global render state around one camera's rendering. Each pre-render hook first saves in the
 * component what its post-render hook will put back, and then writes its own values. The two hooks
 * must therefore run as a pair, or the next camera draws with the wrong state.
 */
#include "scene/environment/camera_overrides.h"

#include "engine/render/shading/shader.h"
#include "scene/quality/quality_manager.h"

namespace waystone {
namespace {

constexpr int c_Samples = 4;
const PropertyId c_RimColor("_GlobalRimColor");

void UseHardShadows() {
  QualitySettings::shadows = ShadowQuality::HardOnly;
  QualitySettings::shadowResolution = ShadowResolution::High;
}

}  // namespace

void CameraNotFlash::OnPreRender() {
  lastGlobalRimColor = Shader::globals().GetColor(c_RimColor);
  Shader::globals().SetColor(c_RimColor, GlobalRimColor);
}

void CameraNotFlash::OnPostRender() { Shader::globals().SetColor(c_RimColor, lastGlobalRimColor); }

void CameraGIParameter::OnPreRender() {
  RenderSettings& settings = RenderSettings::active();
  m_LastAmbientMode = std::exchange(settings.ambientMode, AmbientMode::Flat);
  m_LastAmbientLightColor = std::exchange(settings.ambientLight, ambientLightColor);
  m_LastFogState = std::exchange(settings.fog, false);
  QualitySettings::shadows = ShadowQuality::Disable;
  if (shadowsEnabled) UseHardShadows();
}

void CameraGIParameter::OnPostRender() {
  RenderSettings& settings = RenderSettings::active();
  settings.ambientLight = m_LastAmbientLightColor;
  settings.fog = m_LastFogState;
  settings.ambientMode = m_LastAmbientMode;
}

void CameraRendererAmbient::OnPreRender() {
  m_LastAntiAliasing = std::exchange(QualitySettings::antiAliasing, c_Samples);
  m_LastShadows = QualitySettings::shadows;
  // Below Middle, shadows are off whatever s_useShadows says. From Middle up with s_useShadows
  // false, neither branch runs and the current shadow setting stands.
  if (QualityManager::currentLevel() < QualityManager::QualityLevel::Middle) {
    QualitySettings::shadows = ShadowQuality::Disable;
  } else if (s_useShadows) {
    UseHardShadows();
  }
  // Saved even when the flash is kept, because OnPostRender writes the colour back without
  // checking flashColorEnabled.
  m_LastRimColor = Shader::globals().GetColor(c_RimColor);
  if (!flashColorEnabled) Shader::globals().SetColor(c_RimColor, GlobalRimColor);
}

void CameraRendererAmbient::OnPostRender() {
  QualitySettings::shadows = m_LastShadows;
  QualitySettings::antiAliasing = m_LastAntiAliasing;
  Shader::globals().SetColor(c_RimColor, m_LastRimColor);
}

}  // namespace waystone
