/*
 * Draws a blurred, smaller copy of the picture's bright parts and combines it with the picture;
 * BloomPlus sets its grading first, then runs the same steps.
 */
#include "engine/render/effects/bloom.h"

#include "engine/render/graphics.h"

namespace waystone {
namespace {

// Two halvings make the glow a quarter as wide and high.
constexpr int c_Halvings = 2;
constexpr int c_CombinePass = 3;

}  // namespace

void BloomBase::Apply(RenderTexture& source, RenderTexture& destination, Material& material) {
  static const PropertyId c_Threshold("_Threshold"), c_Intensity("_Intensity"), c_Bloom("_Bloom");
  const TemporaryTexture glow(source, c_Halvings);
  material.SetFloat(c_Threshold, threshold);
  material.SetFloat(c_Intensity, intensity);
  // Unbinds the glow of an earlier call while Blur draws with this material.
  material.SetTexture(c_Bloom, nullptr);
  // Blur divides the size by 4 again, so a blurSize of 1 gives a spread of 1.
  Blur(source, *glow, material, {c_Halvings, blurIterations, blurSize * (1 << c_Halvings)});
  material.SetTexture(c_Bloom, *glow);
  Graphics::Blit(source, destination, material, c_CombinePass);
}

void BloomPlus::Apply(RenderTexture& source, RenderTexture& destination, Material& material) {
  static const PropertyId c_Tonemapping("_Tonemapping");
  material.SetVector(c_Tonemapping, Vector4(tonemappingEnabled ? tonemapping : Vector3::zero));
  BloomBase::Apply(source, destination, material);
}

}  // namespace waystone
