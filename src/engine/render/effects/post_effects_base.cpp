/*
 * Runs an image effect from source to destination, and offers the temporary textures and the blur
 * that effects build on. OnRenderImage first has CheckResources find the shader and material, then
 * hands over to Apply.
 */
#include "engine/render/effects/post_effects_base.h"

#include "engine/render/graphics.h"

namespace waystone {
namespace {

constexpr int c_MaxHalvings = 12;
constexpr int c_MaxIterations = 16;

// At least one pixel is left: 3 halved twice would be 0. The clamp also keeps the shift in range.
int Halved(int side, int halvings) { return std::max(1, side >> Clamp(halvings, 0, c_MaxHalvings)); }

}  // namespace

TemporaryTexture::TemporaryTexture(const RenderTexture& like, int halvings)
    : m_Texture(RenderTexture::GetTemporary(Halved(like.width(), halvings), Halved(like.height(), halvings),
                                            0, like.format())) {
  m_Texture->filterMode = FilterMode::Bilinear;
}

void Blur(RenderTexture& source, RenderTexture& destination, Material& material, BlurSettings settings) {
  static const PropertyId c_Parameter("_Parameter");
  // A size of 4 with two halvings gives 1.
  const float spread = std::ldexp(settings.size, -Clamp(settings.downsample, 0, c_MaxHalvings));
  const TemporaryTexture blurred(source, settings.downsample), between(source, settings.downsample);
  source.filterMode = FilterMode::Bilinear;
  material.SetVector(c_Parameter, {spread, -spread, 0, 0});
  Graphics::Blit(source, *blurred, material, 0);
  // Each round goes to `between` and back, so the result always ends in `blurred`. With no
  // iterations only pass 0 has run.
  for (int i = 0; i < std::min(settings.iterations, c_MaxIterations); ++i) {
    const float offset = spread + static_cast<float>(i);
    material.SetVector(c_Parameter, {offset, -offset, 0, 0});
    Graphics::Blit(*blurred, *between, material, 1);
    Graphics::Blit(*between, *blurred, material, 2);
  }
  Graphics::Blit(*blurred, destination);
}

void PostEffectsBase::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (CheckResources()) return Apply(source, destination, *m_Material);
  // The picture is passed on unchanged before the effect disables itself.
  Graphics::Blit(source, destination);
  Log::Warning(
      Format("the image effect {0} on \"{1}\" is switched off: its shader is missing or not supported",
             type(), name()));
  set_enabled(false);
}

bool PostEffectsBase::CheckResources() {
  if (!shader) shader = Shader::Find(m_UsualShader);
  // Comparing shaders gets a new material made when another shader has been assigned.
  if (m_Material && shader && m_Material->shader() == shader) return true;
  m_Material = shader && shader->isSupported() ? MakeAsset<Material>(shader) : nullptr;
  return !!m_Material;
}

}  // namespace waystone
