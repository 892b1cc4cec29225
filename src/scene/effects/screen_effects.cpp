/*
 * Draws full-screen effects by copying the source picture to the destination, through a material,
 * through a blur or unchanged. The radial blur moves its strength in OnUpdate and only reads it
 * while drawing, and it needs Show first, which raises the flag that OnUpdate checks. CameraTrick
 * instead advances its pulse while drawing, so the pulse stands still when no picture comes
 * through or the blur is off.
 */
#include "scene/effects/screen_effects.h"

#include "engine/objects/time.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

constexpr float c_RadialEaseRate = 3;
// Easing covers a share of what is left and so need not land on the target. The snap makes the
// strength exactly 0, which the switch-off test in OnUpdate compares with.
constexpr float c_RadialSnapGap = 0.02f;

}  // namespace

void RadialBlurEffect::Show(float lerp) {
  set_enabled(true);
  targetLerp = lerp;
  bEnabled = true;
}

void RadialBlurEffect::OnUpdate() {
  if (!bEnabled) return;
  const bool isClose = std::abs(lerpFactor - targetLerp) < c_RadialSnapGap;
  lerpFactor = isClose ? targetLerp : Lerp(lerpFactor, targetLerp, Time::deltaTime() * c_RadialEaseRate);
  // A frame of no time must not end an effect that has yet to rise.
  if (lerpFactor != 0 || targetLerp != 0) return;
  set_enabled(false);
  bEnabled = false;
}

void RadialBlurEffect::Apply(RenderTexture& source, RenderTexture& destination, Material& material) {
  static const PropertyId c_Factor("_BlurFactor"), c_Center("_BlurCenter"), c_Blurred("_BlurTex"),
      c_Strength("_LerpFactor");
  // Two reduced textures are needed because pass 0 reads one while it writes the other. Pass 1
  // then draws the full-size source with the blurred copy at hand.
  const TemporaryTexture small(source, downSampleFactor), blurred(source, downSampleFactor);
  Graphics::Blit(source, *small);
  material.SetFloat(c_Factor, blurFactor);
  material.SetVector(c_Center, {blurCenter.x, blurCenter.y, 0, 0});
  Graphics::Blit(*small, *blurred, material, 0);
  material.SetTexture(c_Blurred, *blurred);
  material.SetFloat(c_Strength, lerpFactor);
  Graphics::Blit(source, destination, material, 1);
}

void CameraGrayscale::Apply(RenderTexture& source, RenderTexture& destination, Material& material) {
  static const PropertyId c_Amount("_LuminosityAmount");
  material.SetFloat(c_Amount, grayScaleAmount);
  Graphics::Blit(source, destination, material);
}

void CameraTrick::set_IsDynamicBlur(bool blurs) {
  m_trick_isDynamicBlur = blurs;
  ResetParameter();
}

void CameraTrick::ResetParameter() {
  BeginPulse(0);
  trick_blurSize = 0;
}

void CameraTrick::BeginPulse(int index) {
  const TrickBlurParameter& entry = At(trick_parameter, index);
  trick_curBlurIndex = index;
  trick_blurSizeMax = entry.mblurMaxSize;
  trick_blurRate = entry.mblurSpeed;
  trick_isIncreasing = true;
  trick_totaltime = 0;
}

// In the frame in which the pulse turns, the size stays.
void CameraTrick::Pulse() {
  // The clock runs up to trick_blurRate and back to 0, and the size follows it. With a rate of 2
  // and a maximum of 3, a clock at 0.5 gives 0.75 on the way up and down alike.
  trick_totaltime += trick_isIncreasing ? Time::deltaTime() : -Time::deltaTime();
  if (trick_isIncreasing && trick_totaltime > trick_blurRate) {
    trick_totaltime = trick_blurRate;
    trick_isIncreasing = false;
  } else if (!trick_isIncreasing && trick_totaltime <= 0) {
    BeginPulse(trick_curBlurIndex + 1 < Count(trick_parameter) ? trick_curBlurIndex + 1 : 0);
  } else {
    // An entry with a rate of 0 would divide by zero here, so its size is 0.
    trick_blurSize = trick_blurRate > 0 ? trick_totaltime * trick_blurSizeMax / trick_blurRate : 0;
  }
}

void CameraTrick::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (std::exchange(trick_isReset, false)) ResetParameter();
  if (!m_trick_isDynamicBlur) return Graphics::Blit(source, destination);
  Pulse();
  m_Blur(source, destination, {trick_downsample, trick_blurIterations, trick_blurSize});
}

void XPostProcessing::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  Graphics::Blit(source, destination);
}

}  // namespace waystone
