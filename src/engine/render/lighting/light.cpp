#include "engine/render/lighting/light.h"

#include "engine/render/lighting/render_settings.h"

namespace waystone {
namespace {

std::vector<Handle<Light>> s_Enabled;

}  // namespace

void Light::OnEnable() { s_Enabled.emplace_back(this); }
void Light::OnDisable() { std::erase(s_Enabled, this); }

Light* Light::Reaching(int layer) {
  const Handle<Light> sun = RenderSettings::active().sun;
  Light* brightest = nullptr;
  for (const Handle<Light>& light : s_Enabled) {
    if ((light->cullingMask & Bit(layer)) == 0) continue;
    if (light == sun) return light.Get();
    if (!brightest || light->intensity > brightest->intensity) brightest = light.Get();
  }
  return brightest;
}

const MaterialPropertyBlock& Light::UpdateUniforms() {
  static const PropertyId c_Direction("_LightDirection"), c_Color("_LightColor");
  m_Uniforms.SetVector(c_Direction, Vector4(-transform().forward()));
  m_Uniforms.SetColor(c_Color, color * intensity);
  return m_Uniforms;
}

}  // namespace waystone
