/*
 * Writes fog settings to where drawing reads them: height fog to shader globals, linear fog to the
 * active render settings.
 */
#include "scene/environment/fog.h"

#include "engine/render/lighting/render_settings.h"
#include "engine/render/shading/shader.h"

namespace waystone {

void HighFog::Write(float& start, float end) {
  static const PropertyId c_Start("_HFogStart"), c_End("_HFogEnd");
  start = std::min(start, end);
  Shader::globals().SetFloat(c_Start, start);
  Shader::globals().SetFloat(c_End, end);
}

void HighFog::OnDestroy() {
  // With both ends this low, everything higher lies above the fog, so none stays behind in the
  // globals. It is a variable because Write takes the start by reference.
  float farBelow = -10000;
  Write(farBelow, farBelow);
}

void FogSetting::OnEnable() {
  RenderSettings& settings = RenderSettings::active();
  settings.fogColor = fogColor;
  settings.fogStartDistance = fogStartDistance;
  settings.fogEndDistance = fogEndDistance;
}

}  // namespace waystone
