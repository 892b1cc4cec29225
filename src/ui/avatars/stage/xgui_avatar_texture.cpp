/*
 * Shows the stage camera's picture on a raw image by way of a temporary render texture.
 * UpdateRenderTexture sizes the texture from the image's rectangle and connects both ends,
 * GetRenderTexture reuses or replaces it, and FreeTexture detaches its users before release. The
 * image's alpha goes to 0 when its picture is taken away and to 1 when a scene can be shown. With
 * isRealScene set, the camera gets no target texture and draws to the screen.
 */
#include "core/extensions/engine_extension.h"
#include "engine/base/checked.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/avatars/stage/xgui_avatar.h"
#include "ui/controls/touch/xtouch_rot_target.h"
#include "ui/controls/tweens/start_end_tweens.h"

namespace waystone {
namespace {

constexpr float c_RealSceneDepth = 1;
constexpr float c_TextureDepth = 2;

void SetAlpha(Graphic& graphic, float alpha) {
  Color color = graphic.color();
  color.a = alpha;
  graphic.set_color(color);
}

}  // namespace

void XGUIAvatar::set_rawImage(Handle<RawImage> image) {
  if (image == m_RawImage) {
    // Setting the same image again only restarts the wait before it accepts touches.
    if (image && m_DelayRotateSecond >= 1) {
      image->set_raycastTarget(false);
      StartRoutine(DelayRaycast(image, m_DelayRotateSecond));
    }
    return;
  }
  if (m_RawImage) {
    SetAlpha(*m_RawImage, 0);
    m_RawImage->set_texture(nullptr);
  }
  m_RawImage = image;
  if (image) {
    SetAlpha(*image, 0);
    SceneObject& object = image->sceneObject();
    Handle<XTouchRotTarget> rotate = object.GetComponent<XTouchRotTarget>();
    // This class drives the visibility through the image's own alpha, so a running fade or a
    // transparent group would interfere.
    if (const Found<XAlphaFade> fade = object.GetComponent<XAlphaFade>()) fade->set_enabled(false);
    if (const Found<CanvasGroup> group = object.GetComponent<CanvasGroup>()) group->set_alpha(1);
    if (!rotate) rotate = &object.AddComponent<XTouchRotTarget>();
    // A reused component may still turn an earlier target; SetDragTarget assigns the pivot.
    rotate->target = nullptr;
    m_XTouchRotTarget = rotate;
  }
  UpdateRenderTexture();
}

void XGUIAvatar::UpdateRenderTexture() {
  if (!m_RawImage) return;
  const Rect rect = m_RawImage->rectTransform().rect();
  const int width = Truncate<int>(rect.width);
  const int height = Truncate<int>(rect.height);
  // The camera is detached and off while the texture may change; it is switched back on below only
  // if m_CameraActive is set.
  ClearCamera();
  GetRenderTexture(width, height);
  if (m_Camera) {
    m_Camera->targetTexture = isRealScene ? nullptr : m_RenderTexture;
    m_Camera->depth = isRealScene ? c_RealSceneDepth : c_TextureDepth;
    m_Camera->sceneObject().SetActive(m_CameraActive);
  }
  if (m_MainLight) m_MainLight->set_enabled(m_CameraActive);
  m_RawImage->set_texture(isRealScene ? nullptr : m_RenderTexture);
  // Only a fully transparent image is shown, so a partial alpha set elsewhere survives.
  if (m_SceneSceneObject && m_RawImage->color().a == 0) SetAlpha(*m_RawImage, 1);
  if (m_DelayRotateSecond >= 1) {
    m_RawImage->set_raycastTarget(false);
    StartRoutine(DelayRaycast(m_RawImage, m_DelayRotateSecond));
  }
}

Handle<RenderTexture> XGUIAvatar::GetRenderTexture(int width, int height) {
  // Zero in either direction is the request to free the texture, as Clear does.
  if (width == 0 || height == 0) {
    FreeTexture();
    return nullptr;
  }
  // With textureScaleBar 1.5, an image of 500 by 300 gets a texture of 750 by 450. The size check
  // compares these scaled values, so a changed scale also leads to a new texture.
  const int scaledWidth = Truncate<int>(static_cast<double>(width) * textureScaleBar);
  const int scaledHeight = Truncate<int>(static_cast<double>(height) * textureScaleBar);
  if (m_RenderTexture &&
      (m_RenderTexture->width() != scaledWidth || m_RenderTexture->height() != scaledHeight)) {
    FreeTexture();
  }
  if (m_RenderTexture) return m_RenderTexture;
  if (isRealScene) return nullptr;
  // Works on a copy, so m_TexDescriptor keeps its own size.
  RenderTextureDescriptor descriptor = m_TexDescriptor;
  descriptor.width = scaledWidth;
  descriptor.height = scaledHeight;
  // A negative size or scale makes no texture.
  m_RenderTexture = descriptor.GetTemporary();
  return m_RenderTexture;
}

void XGUIAvatar::FreeTexture() {
  if (!m_RenderTexture) return;
  // The camera must let go before the release, since a temporary texture can be handed to another
  // user.
  if (m_Camera) m_Camera->targetTexture = nullptr;
  // The raw image lets go first: it must not draw a texture that is gone. With nothing to show it turns
  // transparent, as it does whenever the stage takes its picture away; a rebuild shows it again.
  if (m_RawImage && m_RawImage->texture() == m_RenderTexture) {
    m_RawImage->set_texture(nullptr);
    SetAlpha(*m_RawImage, 0);
  }
  RenderTexture::ReleaseTemporary(m_RenderTexture);
  m_RenderTexture = nullptr;
}

void XGUIAvatar::ClearCamera() {
  if (!m_Camera) return;
  m_Camera->targetTexture = nullptr;
  // Without a target the camera would draw to the screen, so it is switched off as well.
  m_Camera->sceneObject().SetActive(false);
}

Routine XGUIAvatar::DelayRaycast(Handle<Graphic> image, int seconds) {
  co_await Seconds(static_cast<float>(seconds));
  // The image may be destroyed during the wait, hence the test. The routine holds the image it was
  // started with, even if m_RawImage has changed since.
  if (image) image->set_raycastTarget(true);
}

void XGUIAvatar::set_cameraActive(bool active) {
  if (active == m_CameraActive) return;
  m_CameraActive = active;
  if (m_Camera) {
    // ClearCamera may have taken the target away, so it is rebuilt here. m_CameraActive is already
    // updated, because the rebuild reads it.
    if (!m_Camera->targetTexture && active) UpdateRenderTexture();
    m_Camera->sceneObject().SetActive(active);
  }
  if (m_MainLight) m_MainLight->set_enabled(active);
  if (m_RawImage && m_RenderTexture) {
    m_RawImage->set_texture(active ? m_RenderTexture : nullptr);
    SetAlpha(*m_RawImage, 0);
    if (active && m_SceneSceneObject) SetAlpha(*m_RawImage, 1);
  }
  SetShadowCentre(active);
}

// Switches camera and light under a separate flag and leaves the raw image alone, so its texture
// and alpha stay.
void XGUIAvatar::set_cameraActiveEx(bool active) {
  if (active == m_CameraActiveEx) return;
  m_CameraActiveEx = active;
  if (m_Camera) m_Camera->sceneObject().SetActive(active);
  if (m_MainLight) m_MainLight->set_enabled(active);
  SetShadowCentre(active);
}

void XGUIAvatar::SetShadowCentre(bool active) {
  const Handle<XProjShadow> shadow = XProjShadow::gui();
  if (!shadow) return;
  if (active) {
    shadow->centerTransform = m_AvatarTs;
  } else if (shadow->centerTransform == m_AvatarTs) {
    shadow->centerTransform = nullptr;
  }
}

void XGUIAvatar::set_isShadows(bool shadows) {
  if (shadows == m_IsShadows) return;
  m_IsShadows = shadows;
  // A light found later gets the same choice in WireLight.
  if (m_MainLight) m_MainLight->shadows = shadows ? LightShadows::Soft : LightShadows::None;
}

}  // namespace waystone
