/*
 * Keeps a raw image, a temporary render texture and a stage camera in step. Most changes go
 * through `UpdateRenderTexture`, which detaches the camera, lets `GetRenderTexture` keep, replace
 * or free the texture, then points camera and image at the result. Camera, light and stage scene
 * may each be missing at that time, so an image can be set before a scene is there. Scene loading
 * runs beside this in one routine and ends in the derived class's `InitAvatarScene`.
 */
#include "ui/avatars/stage/render_texture_stage.h"

#include "assets/asset_utility.h"
#include "assets/templates/gop_manager.h"
#include "core/logging/xlogger.h"
#include "engine/base/checked.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "ui/controls/touch/xtouch_rot_target.h"
#include "ui/controls/tweens/start_end_tweens.h"

namespace waystone {
namespace {

constexpr float c_RealSceneDepth = 1;
constexpr float c_TextureDepth = 2;

void SetAlpha(Graphic& graphic, float alpha) { graphic.set_color(graphic.color().WithAlpha(alpha)); }

}  // namespace

// With a null image `UpdateRenderTexture` returns at once, so the texture and the camera stay as
// they are.
void RenderTextureStage::set_rawImage(Handle<RawImage> image) {
  if (image == m_RawImage) {
    if (image) StartTouchDelay();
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
    // The stage shows and hides the image through its colour's alpha, so a fade or a dimmed group
    // on the same object must not add to it.
    if (const Found<XAlphaFade> fade = object.GetComponent<XAlphaFade>()) fade->set_enabled(false);
    if (const Found<CanvasGroup> group = object.GetComponent<CanvasGroup>()) group->set_alpha(1);
    m_XTouchRotTarget = &object.GetOrAddComponent<XTouchRotTarget>();
    // The component may have been on the image before and still turn another model;
    // `XGUIAvatar::UpdateAvatarTransform` sets the new target.
    m_XTouchRotTarget->target = nullptr;
  }
  UpdateRenderTexture();
}

void RenderTextureStage::UpdateRenderTexture() {
  if (!m_RawImage) return;
  const Rect rect = m_RawImage->rectTransform().rect();
  // Comes before the texture is looked up, since that step may free the one the camera draws into.
  // The camera goes on again below only if `m_CameraActive` says so.
  ClearCamera();
  GetRenderTexture(Truncate<int>(rect.width), Truncate<int>(rect.height));
  if (m_Camera) {
    // The flag decides, not the texture: one made before real-scene mode was turned on can still
    // be held here.
    m_Camera->targetTexture = isRealScene ? nullptr : m_RenderTexture;
    m_Camera->depth = isRealScene ? c_RealSceneDepth : c_TextureDepth;
    m_Camera->sceneObject().SetActive(m_CameraActive);
  }
  if (m_MainLight) m_MainLight->set_enabled(m_CameraActive);
  m_RawImage->set_texture(isRealScene ? nullptr : m_RenderTexture);
  // Only a fully transparent image is raised to 1; any other alpha is left alone.
  if (m_SceneSceneObject && m_RawImage->color().a == 0) SetAlpha(*m_RawImage, 1);
  StartTouchDelay();
}

Handle<RenderTexture> RenderTextureStage::GetRenderTexture(int width, int height) {
  // A side too large for a texture is refused by it.
  const auto scaled = [this](int side) {
    // Multiplied in 64 bits, so a large side times a large scale cannot overflow before it is
    // narrowed. A rect 512.7 wide arrives as 512 and gives 1024 at scale 2; one 0.8 wide arrives
    // as 0 and gives no texture.
    return side > 0 && textureScaleBar > 0 ? Saturate(int64_t{side} * textureScaleBar) : 0;
  };
  const int scaledWidth = scaled(width);
  const int scaledHeight = scaled(height);
  if (scaledWidth == 0 || scaledHeight == 0) {
    FreeTexture();
    return nullptr;
  }
  // Only the size is compared, so a new `texDescriptor` takes effect when the next texture is
  // made, not on a kept one.
  if (m_RenderTexture &&
      (m_RenderTexture->width() != scaledWidth || m_RenderTexture->height() != scaledHeight)) {
    FreeTexture();
  }
  if (m_RenderTexture) return m_RenderTexture;
  if (isRealScene) return nullptr;
  RenderTextureDescriptor descriptor = m_TexDescriptor;
  descriptor.width = scaledWidth;
  descriptor.height = scaledHeight;
  m_RenderTexture = descriptor.GetTemporary();
  return m_RenderTexture;
}

void RenderTextureStage::FreeTexture() {
  if (!m_RenderTexture) return;
  if (m_Camera) m_Camera->targetTexture = nullptr;
  // The raw image lets go first: it must not draw a texture that is gone. With nothing to show it turns
  // transparent, as it does whenever the stage takes its picture away; a rebuild shows it again.
  if (m_RawImage && m_RawImage->texture() == m_RenderTexture) {
    m_RawImage->set_texture(nullptr);
    SetAlpha(*m_RawImage, 0);
  }
  // Back to the pool of temporaries, which frees it when no stage asks for that size again.
  RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

// Leaves `m_CameraActive` untouched, which is how `UpdateRenderTexture` knows what to restore.
void RenderTextureStage::ClearCamera() {
  if (!m_Camera) return;
  m_Camera->targetTexture = nullptr;
  m_Camera->sceneObject().SetActive(false);
}

// Needs a raw image; both callers have checked for one. The default of -1 means no delay.
void RenderTextureStage::StartTouchDelay() {
  if (m_DelayRotateSecond < 1) return;
  m_RawImage->set_raycastTarget(false);
  StartRoutine(DelayRaycast(m_RawImage, m_DelayRotateSecond));
}

// The image is taken by value because the routine outlives the call, and tested after the wait
// because it may have been destroyed meanwhile.
Routine RenderTextureStage::DelayRaycast(Handle<Graphic> image, int seconds) {
  co_await Seconds(static_cast<float>(seconds));
  if (image) image->set_raycastTarget(true);
}

void RenderTextureStage::set_cameraActive(bool active) {
  if (active == m_CameraActive) return;
  // Stored first: `UpdateRenderTexture` reads it.
  m_CameraActive = active;
  if (m_Camera) {
    // Switching off leaves the camera's target in place, so switching on again normally reuses the
    // texture and rebuilds only when there is no target.
    if (!m_Camera->targetTexture && active) UpdateRenderTexture();
    m_Camera->sceneObject().SetActive(active);
  }
  if (m_MainLight) m_MainLight->set_enabled(active);
  if (m_RawImage && m_RenderTexture) {
    m_RawImage->set_texture(active ? Handle<RenderTexture>(m_RenderTexture) : nullptr);
    SetAlpha(*m_RawImage, active && m_SceneSceneObject ? 1 : 0);
  }
  OnCameraSwitched(active);
}

// A separate flag: `UpdateRenderTexture` sets the camera by `m_CameraActive`, not by this one.
void RenderTextureStage::set_cameraActiveEx(bool active) {
  if (active == m_CameraActiveEx) return;
  m_CameraActiveEx = active;
  if (m_Camera) m_Camera->sceneObject().SetActive(active);
  if (m_MainLight) m_MainLight->set_enabled(active);
  OnCameraSwitched(active);
}

void RenderTextureStage::set_isShadows(bool shadows) {
  if (shadows == m_IsShadows) return;
  m_IsShadows = shadows;
  if (m_MainLight) m_MainLight->shadows = shadows ? LightShadows::Soft : LightShadows::None;
}

// --- The stage scene ---

void RenderTextureStage::LoadScene(std::string assetName) {
  m_SceneLoad.Stop();
  m_SceneLoad = StartRoutine(LoadSceneRoutine(std::move(assetName)));
}

Routine RenderTextureStage::LoadSceneRoutine(std::string assetName) {
  // The derived class must store the name before it calls `LoadScene`, or the load ends here.
  if (assetName != sceneAssetName() || assetName.empty()) co_return;
  const Handle<SceneObjectPool> pool = GopManager::TryGet(GopManager::GUIAvatarScene);
  if (const Handle<SceneObject> pooled = pool ? pool->Get(assetName, false) : nullptr) {
    ClearScene(false);
    pooled->transform().SetParent(m_SceneRoot, true);
    pooled->SetActive(true);
    InitAvatarScene(pooled);
    co_return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(assetName);
  if (!handle) co_return;
  co_await handle;
  // The name may have changed during the wait. Checked before the error, so a failed load that
  // nobody wants any more logs no warning.
  if (assetName != sceneAssetName()) co_return;
  if (!handle->Error().empty()) {
    XLogger::WARNING_Format("XGUIAvatarExScene::LoadSceneRoutine {0}", handle->Error());
    co_return;
  }
  // Cleared only now, so that the old scene stays visible while the new one loads.
  ClearScene(false);
  const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(m_SceneRoot);
  if (instance) InitAvatarScene(instance);
}

}  // namespace waystone
