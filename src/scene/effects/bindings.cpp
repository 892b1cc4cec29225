/*
 * Publishes the screen effects and helper cameras to the reflection registry, tying each string
 * name to a C++ member, and adds a helper that puts a bloom on an object. A write to a property
 * goes through its setter, while a plain field is bound directly. A string may differ from the
 * member's C++ name, as radialBlurShader does, so renaming a member need not change the outer
 * name.
 */
#include "core/utility/xoptimize_utility.h"
#include "engine/reflect/describe.h"
#include "engine/render/effects/bloom.h"
#include "scene/effects/camera_resolution.h"
#include "scene/effects/layer_cameras.h"
#include "scene/effects/render_setup.h"
#include "scene/effects/screen_effects.h"
#include "scene/shaders/xshader.h"

namespace waystone {

namespace {

// An object that already has a Bloom keeps it, so repeated calls yield one component. The bloom
// may be returned before it has its shader.
Handle<Bloom> CreateBloom(SceneObject& go) {
  Handle<Bloom> bloom = go.GetComponent<Bloom>();
  if (!bloom) bloom = go.AddComponent<Bloom>();
  const auto takeShader = [bloom] { bloom->shader = XShader::GetShader("X_Shader/P_PosEffect/FastBloom"); };
  // The shaders may not be ready yet; the lookup then waits for onShaderInitFinish. The lambda
  // holds its own copy of the handle, so it can run after this function has returned.
  XShader::isInitSuccessful ? takeShader() : XShader::onShaderInitFinish.Add({&*bloom, takeShader});
  return bloom;
}

}  // namespace

BINDINGS(ScreenEffects) {
  // CreateBloom is local to this file, so this entry is the only way to it from elsewhere.
  registry.Extend<XOptimizeUtility>().Static("CreateBloom", &CreateBloom);

  // scaleFactor is a property so that writes are clamped: 3 becomes 1, and 0 becomes 0.1. The two
  // textures lack Stored, as the component makes them while it runs.
  registry.Class<CameraResolution, Component>("CameraResolution")
      .Property("scaleFactor", &CameraResolution::scaleFactor, &CameraResolution::set_scaleFactor, Stored)
      .Field("rawImage", &CameraResolution::rawImage, Stored)
      .Field("renderTexture", &CameraResolution::renderTexture)
      .Field("renderTextureFormat", &CameraResolution::renderTextureFormat, Stored)
      .Field("isSupportDepth", &CameraResolution::isSupportDepth, Stored)
      .Field("isCapture", &CameraResolution::isCapture, Stored)
      .Field("captureUpdate", &CameraResolution::captureUpdate, Stored)
      .Field("blurScaleFactor", &CameraResolution::blurScaleFactor, Stored)
      .Field("blurRenderTexture", &CameraResolution::blurRenderTexture)
      .Field("isBlur", &CameraResolution::isBlur, Stored)
      .Field("downsample", &CameraResolution::downsample, Stored)
      .Field("blurIterations", &CameraResolution::blurIterations, Stored)
      .Field("blurSize", &CameraResolution::blurSize, Stored)
      .Method("ClearBlur", &CameraResolution::ClearBlur);

  // The value is clamped to between 0 and 1 and reaches the shared buffer scale in a late update,
  // not in the call itself.
  registry.Class<CameraDynamicResolution, Component>("CameraDynamicResolution")
      .Method("SetResolution", &CameraDynamicResolution::SetResolution);

  registry.Class<RadialBlurEffect, PostEffectsBase>("RadialBlurEffect")
      .Field("radialBlurShader", &RadialBlurEffect::shader, Stored)
      .Field("blurFactor", &RadialBlurEffect::blurFactor, Stored)
      .Field("downSampleFactor", &RadialBlurEffect::downSampleFactor, Stored)
      .Field("blurCenter", &RadialBlurEffect::blurCenter, Stored)
      .Field("lerpFactor", &RadialBlurEffect::lerpFactor, Stored)
      .Field("targetLerp", &RadialBlurEffect::targetLerp)
      .Field("bEnabled", &RadialBlurEffect::bEnabled)
      .Method("Show", &RadialBlurEffect::Show)
      .Method("Hide", &RadialBlurEffect::Hide);

  registry.Class<CameraGrayscale, PostEffectsBase>("CameraGrayscale")
      .Field("grayScaleAmount", &CameraGrayscale::grayScaleAmount, Stored);

  // The dynamic blur flag appears twice: the private field carries the Stored flag, and the
  // property runs the accessors. Marking both as Stored would keep one value twice.
  registry.Class<CameraTrick, Component>("CameraTrick")
      .Field("trick_downsample", &CameraTrick::trick_downsample, Stored)
      .Field("trick_blurIterations", &CameraTrick::trick_blurIterations, Stored)
      .Field("trick_blurSizeMax", &CameraTrick::trick_blurSizeMax, Stored)
      .Field("trick_blurRate", &CameraTrick::trick_blurRate, Stored)
      .Field("trick_parameter", &CameraTrick::trick_parameter, Stored)
      .Field("trick_isReset", &CameraTrick::trick_isReset, Stored)
      .Field("trick_blurSize", &CameraTrick::trick_blurSize, ReadOnly)
      .Field("m_trick_isDynamicBlur", &CameraTrick::m_trick_isDynamicBlur, Stored | Private)
      .Property("IsDynamicBlur", &CameraTrick::IsDynamicBlur, &CameraTrick::set_IsDynamicBlur)
      .Method("ResetParameter", &CameraTrick::ResetParameter);

  registry.Class<CameraTrick::TrickBlurParameter>("CameraTrick.TrickBlurParameter")
      .Constructor<>()
      .Field("mblurSpeed", &CameraTrick::TrickBlurParameter::mblurSpeed, Stored)
      .Field("mblurMaxSize", &CameraTrick::TrickBlurParameter::mblurMaxSize, Stored);

  registry.Class<XPostProcessing, Component>("XPostProcessing")
      .Field("trickEnabled", &XPostProcessing::trickEnabled, Stored)
      .Field("grayscaleEnabled", &XPostProcessing::grayscaleEnabled, Stored)
      .Field("radialBlurEnabled", &XPostProcessing::radialBlurEnabled, Stored);

  // The layer is a bit mask, not a layer's number: to choose layer 8 it must hold 1 << 8 = 256.
  registry.Class<BloomLayer, Component>("BloomLayer").Field("layer", &BloomLayer::layer, Stored);

  // A maskRenderer assigned beforehand is used as it is; SetHighLight makes one only when the
  // field is empty.
  registry.Class<CameraHighLight, Component>("CameraHighLight")
      .Field("mask", &CameraHighLight::mask, Stored)
      .Field("maskRenderer", &CameraHighLight::maskRenderer, Stored)
      .Field("highLightCamera", &CameraHighLight::highLightCamera, Stored)
      .Method("SetHighLight", &CameraHighLight::SetHighLight)
      .Method("SetMaskScale", &CameraHighLight::SetMaskScale)
      .Method("MaskDoFade", &CameraHighLight::MaskDoFade);

  // The same pairing as in CameraTrick: the private field is stored, and the property is the
  // public way in.
  registry.Class<RenderOderComponent, Component>("RenderOderComponent")
      .Field("order", &RenderOderComponent::order, Stored | Private)
      .Property("Order", &RenderOderComponent::Order, &RenderOderComponent::set_Order);

  registry.Class<CameraAspect, Component>("CameraAspect")
      .Field("width", &CameraAspect::width, Stored)
      .Field("height", &CameraAspect::height, Stored)
      .Field("targetCamera", &CameraAspect::targetCamera, Stored)
      .Method("SetAspect", &CameraAspect::SetAspect);
}

}  // namespace waystone
