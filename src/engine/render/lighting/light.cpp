/*
 * Keeps the list of enabled lights, picks from it the one light for a layer, and writes that
 * light's direction and colour for shaders.
 */
#include "engine/render/lighting/light.h"

#include "engine/render/lighting/render_settings.h"

namespace waystone {
namespace {

std::vector<Handle<Light>> s_Enabled;

}  // namespace

void Light::OnEnable() { s_Enabled.emplace_back(this); }
void Light::OnDisable() { std::erase(s_Enabled, this); }

std::span<const Handle<Light>> Light::enabled() { return s_Enabled; }

Light* Light::Reaching(int layer) {
  const Handle<Light> sun = RenderSettings::active().sun;
  Light* brightest = nullptr;
  // The sun wins at once, however dim. Otherwise only a greater intensity replaces the choice, so
  // of two lights at 1 the one enabled first stays.
  for (const Handle<Light>& light : s_Enabled) {
    if ((light->cullingMask & Bit(layer)) == 0) continue;
    if (light == sun) return light.Get();
    if (!brightest || light->intensity > brightest->intensity) brightest = light.Get();
  }
  return brightest;
}

const MaterialPropertyBlock& Light::UpdateUniforms(bool receivesShadows) {
  static const PropertyId c_Direction("_LightDirection"), c_Color("_LightColor");
  // Only direction and colour are written, so shadow values already in m_Uniforms stay.
  MaterialPropertyBlock& uniforms = receivesShadows ? m_Uniforms : m_Unshadowed;
  uniforms.SetVector(c_Direction, Vector4(-transform().forward()));
  uniforms.SetColor(c_Color, color * intensity);
  return uniforms;
}

}  // namespace waystone
