/*
 * In each late update the component renews its target texture if the scale or the screen has
 * changed, then takes or ends a capture, and last corrects what the raw image shows. The order
 * matters, since a capture reads the texture of the first step. A capture turns the camera off,
 * and that state tells later frames that it is done. The dynamic variant only writes the global
 * buffer scale.
 */
#include "scene/effects/camera_resolution.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr int c_DepthBits = 24;

// Rounds up and stays above 0: half of 1081 gives 541, and a scale of 0 still gives 1 pixel.
int Scaled(int side, float scale) {
  return std::max(1, CeilToInt(static_cast<float>(side) * Clamp01(scale)));
}

}  // namespace

void CameraResolution::OnLateUpdate() {
  if (!m_Camera) return;
  if (m_Camera->enabled() && !isSupportDepth) m_Camera->depthTextureMode = DepthTextureMode::None;
  // Without an image to show it, a smaller texture would leave the screen without this camera's
  // picture.
  if (m_ScaleFactor != 1 && !rawImage) return;
  if (m_Camera->enabled() && IsTargetStale()) ResizeRT();
  UpdateCapture();

  if (m_Camera->cullingMask == 0 && m_Camera->enabled()) {
    Show(nullptr);
  } else if (rawImage && !rawImage->texture() && renderTexture) {
    Show(renderTexture);
  }
}

// At scale 1 a texture that still exists is the leftover to remove. Otherwise a camera with an
// empty mask gets no new target until it has something to draw.
bool CameraResolution::IsTargetStale() const {
  if (m_ScaleFactor == 1) return !!renderTexture;
  return m_Camera->cullingMask != 0 &&
         (m_ScaleFactor != m_OldScaleFactor || Screen::size() != m_OldScreenSize);
}

void CameraResolution::ResizeRT() {
  m_OldScaleFactor = m_ScaleFactor;
  m_OldScreenSize = Screen::size();
  DropTarget();
  if (m_ScaleFactor != 1) {
    renderTexture =
        MakeAsset<RenderTexture>(Scaled(Screen::width(), m_ScaleFactor),
                                 Scaled(Screen::height(), m_ScaleFactor), c_DepthBits, renderTextureFormat);
    renderTexture->set_name("CameraResolution.m_RenderTexture");
    m_Camera->targetTexture = renderTexture;
  }
  Show(renderTexture);
}

void CameraResolution::DropTarget() {
  if (!renderTexture) return;
  // The camera lets go of the texture before it is destroyed. m_Camera can be null here, as
  // OnDestroy comes this way too.
  if (m_Camera) m_Camera->targetTexture = nullptr;
  std::exchange(renderTexture, nullptr)->DestroyImmediate();
}

void CameraResolution::UpdateCapture() {
  if (isCapture) {
    if ((m_Camera->enabled() || captureUpdate) && m_Camera->cullingMask != 0) RenderBlur();
  } else if (!m_Camera->enabled()) {
    // Ends the rest that RenderBlur imposed. Outside capture mode this also turns on a camera that
    // something else disabled.
    m_Camera->set_enabled(true);
    m_Camera->targetTexture = renderTexture;
    Show(renderTexture);
  }
}

void CameraResolution::RenderBlur() {
  const int width = Scaled(Screen::width(), blurScaleFactor),
            height = Scaled(Screen::height(), blurScaleFactor);
  const Ref<RenderTexture> source =
      renderTexture ? renderTexture
                    : RenderTexture::GetTemporary(width, height, c_DepthBits, renderTextureFormat);
  if (!blurRenderTexture)
    blurRenderTexture = MakeAsset<RenderTexture>(width, height, c_DepthBits, renderTextureFormat);
  RenderCopyInto(*source);
  m_Camera->set_enabled(false);
  isBlur ? m_Blur(*source, *blurRenderTexture, {downsample, blurIterations, blurSize})
         : Graphics::Blit(*source, *blurRenderTexture);
  RenderTexture::ReleaseTemporary(source);
  Show(blurRenderTexture);
}

// A copy has none of the camera's image effects.
void CameraResolution::RenderCopyInto(RenderTexture& target) const {
  Camera& copy = SceneObject::Create("BlurCamera").AddComponent<Camera>();
  copy.CopyFrom(*m_Camera);
  copy.targetTexture = target;
  Guarded([&] { copy.Render(); });
  copy.sceneObject().DestroyImmediate();
}

void CameraResolution::Show(Handle<RenderTexture> texture) const {
  if (!rawImage) return;
  rawImage->set_texture(texture);
  // The colour is reset to white, so a tint set elsewhere is lost; alpha 0 hides the image while
  // it has no texture.
  rawImage->set_color(Color::white.WithAlpha(texture ? 1 : 0));
}

void CameraDynamicResolution::OnWake() {
  m_Camera = GetComponent<Camera>();
  if (m_Camera) m_Camera->allowDynamicResolution = true;
}

void CameraDynamicResolution::OnLateUpdate() {
  // The exchange stores the new scale and returns the old one, so the shared setting is written
  // only on a change.
  if (m_Camera && std::exchange(m_OldScaleFactor, m_ScaleFactor) != m_ScaleFactor)
    QualitySettings::bufferScale = Vector2::one * m_ScaleFactor;
}

}  // namespace waystone
