/*
 * Brings the stage scene in, connects its objects to the avatar and takes it down again. A new
 * name in set_sceneAssetName starts LoadScene; InitAvatarScene accepts an instance, and
 * OnSceneLoadComplete looks up its camera, avatar marker, light and backdrop before refreshing
 * what depends on them. ClearScene gives the instance back to the pool, and Clear resets the whole
 * stage, including the avatar, the texture and any path move.
 */
#include "assets/asset_utility.h"
#include "assets/templates/gop_manager.h"
#include "assets/templates/template_loader.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "scene/environment/camera_overrides.h"
#include "scene/scenery/bounds_object.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/avatars/stage/xgui_avatar.h"
#include "ui/controls/images/ximage.h"

namespace waystone {
namespace {

const std::string c_ScenePool = GopManager::GUIAvatarScene;

}  // namespace

void XGUIAvatar::set_sceneAssetName(const std::string& name) {
  orginalCameraPos = {-1, -1, -1};
  orginalCameraAngel = {-1, -1, -1};
  if (name != m_SceneAssetName) {
    // Cleared before LoadScene, so a load that finishes at once can set it to true again.
    isSceneLoadComplete = false;
    m_SceneAssetName = name;
    // When the name is unchanged, a finished scene reports again at once, while one still loading
    // reports from InitAvatarScene.
    LoadScene(name);
  } else if (isSceneLoadComplete && onSceneLoadFinish) {
    onSceneLoadFinish();
  }
}

void XGUIAvatar::SetSceneState(bool active) {
  if (m_SceneSceneObject) m_SceneSceneObject->SetActive(active);
}

void XGUIAvatar::InitAvatarScene(Handle<SceneObject> instance) {
  isSceneLoadComplete = true;
  m_SceneSceneObject = instance;
  // Notes which name this instance belongs to, since m_SceneAssetName may already hold the next
  // one when ClearScene releases it.
  m_CurSceneAssetName = m_SceneAssetName;
  instance->SetActive(true);
  instance->transform().set_localPosition(Vector3::zero);
  // Everything is connected before the listener is told, so it can use the camera and texture
  // straight away.
  OnSceneLoadComplete();
  onSceneLoadFinish();
}

void XGUIAvatar::OnSceneLoadComplete() {
  if (m_SceneRoot && m_SceneSceneObject) {
    Transform& instance = m_SceneSceneObject->transform();
    m_Bounds = &m_SceneSceneObject->GetOrAddComponent<BoundsObject>();
    WireCamera(instance);
    WireMarker(instance);
    WireLight(instance);
    WireBackdrop(instance);
    UpdateUIBloomQuality();
  }
  // Has to follow the wiring, as it needs the camera and light found there. UpdateRenderTexture
  // likewise gives the new camera its target.
  UpdateAvatarCustomLight();
  ReCalcAvatarBounds();
  UpdateRenderTexture();
  UpdateBackgroundSprite();
  if (!m_EffectTemplate.empty()) UpdateEffect();
}

void XGUIAvatar::WireCamera(Transform& instance) {
  m_Camera = EngineExtension::FindComponent<Camera>(instance, "Camera");
  // The stage goes on without a camera; later steps test m_Camera before using it.
  if (!m_Camera) {
    XLogger::ERROR("XGUIAvatar::OnSceneLoadComplete  Camera is null  展示相机是空的！");
    return;
  }
  SceneObject& object = m_Camera->sceneObject();
  object.tag = "Untagged";
  // HDR is only ever switched on here; with useHdr false the scene's own setting stays.
  if (useHdr) m_Camera->allowHDR = true;
  object.GetOrAddComponent<CameraNotFog>();
  if (m_CameraActive) object.SetActive(true);
  object.GetOrAddComponent<CameraRendererAmbient>();
}

void XGUIAvatar::WireMarker(Transform& instance) {
  const Handle<Transform> marker = instance.Find("Avatar");
  // A scene without an "Avatar" node falls back to m_AvatarTs.
  set_artAvatarTs(marker ? marker : m_AvatarTs);
}

void XGUIAvatar::WireLight(Transform& instance) {
  Handle<Transform> lightNode = instance.Find("ShadowsLight");
  if (!lightNode) {
    SceneObject& made = SceneObject::Create("ShadowsLight");
    made.AddComponent<Light>();
    EngineExtension::SetParentOEx(made.transform(), &instance);
    // Only a light made here takes lightDirction; a node from the scene keeps its angles at this
    // point.
    made.transform().set_localEulerAngles(lightDirction);
    lightNode = &made.transform();
  }
  Light& light = lightNode->sceneObject().GetOrAddComponent<Light>();
  light.type = LightType::Directional;
  light.shadows = LightShadows::Hard;
  light.cullingMask = Bit(Layers::NameToLayer("ShadowsCast"));
  m_MainLight = &light;
  const Handle<XProjShadow> shadow = XProjShadow::gui();
  if (shadow) shadow->SetLight(m_MainLight);
  // Replaces the Hard value once the light has been handed to the shadow, according to
  // m_IsShadows.
  light.shadows = m_IsShadows ? LightShadows::Soft : LightShadows::None;
  const Handle<Transform> direction = instance.Find("ShadowsDir");
  // A "ShadowsDir" node, if present, sets the shadow direction in place of the light's own angles.
  if (shadow) shadow->SetDiraction((direction ? direction : lightNode)->eulerAngles());
}

void XGUIAvatar::WireBackdrop(Transform& instance) {
  m_BackgroundSpriteRenderer = EngineExtension::FindComponent<SpriteRenderer>(instance, "BackgroundRenderer");
}

// Keeps the light fixed relative to the camera: the angles become a direction, s_ArtLightEnv turns
// it, and the camera carries it into world space. With zero angles and an identity matrix the
// light looks where the camera looks. Scene and body loading both call this, so whichever finishes
// last finds the other in place.
void XGUIAvatar::UpdateAvatarCustomLight() {
  if (!m_Camera) return;
  const Vector3 direction = Quaternion::Euler(avatarLightDir) * Vector3::forward;
  const Vector3 turned = s_ArtLightEnv.MultiplyVector(direction);
  const Quaternion look = Quaternion::LookRotation(m_Camera->transform().TransformDirection(turned));
  if (m_MainLight) m_MainLight->transform().set_rotation(look);
  if (m_XAvatar) {
    const Vector3 angles = look.eulerAngles();
    m_XAvatar->Material_SetLightDir(angles.x, angles.y, angles.z, true);
  }
}

// --- Backdrop ---

Handle<Sprite> XGUIAvatar::backgroundSprite() const { return m_BackgroundSprite; }

void XGUIAvatar::set_backgroundSprite(Handle<Sprite> sprite) {
  m_BackgroundSprite = sprite;
  UpdateBackgroundSprite();
}

void XGUIAvatar::set_backgroundXImage(Handle<XImage> image) {
  if (image == m_BackgroundXImage) return;
  m_BackgroundXImage = image;
  UpdateBackgroundSprite();
}

void XGUIAvatar::UpdateBackgroundSprite() {
  if (!m_BackgroundSpriteRenderer) return;
  // The image takes precedence over the plain sprite. Its picture may arrive later, so onComplete
  // copies it again.
  if (m_BackgroundXImage) {
    m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->sprite();
    m_BackgroundXImage->onComplete = {this, &XGUIAvatar::CopyBackgroundImageSprite};
  } else {
    m_BackgroundSpriteRenderer->sprite = m_BackgroundSprite;
  }
}

// Called by the image after the stage may have let its backdrop go: it then does nothing.
void XGUIAvatar::CopyBackgroundImageSprite() {
  if (m_BackgroundSpriteRenderer && m_BackgroundXImage) {
    m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->sprite();
  }
}

// --- Clearing ---

void XGUIAvatar::ClearScene(bool all) {
  m_MainLight = nullptr;
  m_ArtAvatarTs = nullptr;
  // Taken off first, so the pooled scene does not keep this stage's picture.
  if (m_BackgroundSpriteRenderer) m_BackgroundSpriteRenderer->sprite = nullptr;
  m_BackgroundSpriteRenderer = nullptr;
  m_OnClickAvatar = nullptr;
  ClearCamera();
  m_Camera = nullptr;
  m_Bounds = nullptr;
  if (m_SceneSceneObject) {
    const Handle<SceneObjectPool> pool = GopManager::TryGet(c_ScenePool);
    // Released under the name it was loaded with: if "a" is on stage while "b" is already
    // requested, it goes back as "a".
    if (pool) pool->Release(m_SceneSceneObject, m_CurSceneAssetName);
    m_CurSceneAssetName.clear();
  }
  m_SceneSceneObject = nullptr;
  // Without all, the scene name and the backdrop survive for the next scene.
  if (!all) return;
  m_SceneAssetName.clear();
  m_BackgroundSprite = nullptr;
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  m_BackgroundXImage = nullptr;
}

void XGUIAvatar::Clear() {
  if (m_TemplateLoader) m_TemplateLoader->Clear();
  // A zero size frees the texture. This comes before ClearScene, while m_Camera is still known and
  // can be detached from it.
  GetRenderTexture(0, 0);
  ClearScene(true);
  ClearAvatar();
  StopAllRoutines();
  if (m_PathMove) m_PathMove->Kill(false);
  m_PathMove = nullptr;
  m_PathDone = nullptr;
  isRealScene = false;
  // Assigned directly because the light is already forgotten; the next WireLight reads the value.
  m_IsShadows = true;
  useWater = true;
  useMirror = false;
  useHdr = true;
  orginalCameraPos = {-1, -1, -1};
  orginalCameraAngel = {-1, -1, -1};
}

}  // namespace waystone
