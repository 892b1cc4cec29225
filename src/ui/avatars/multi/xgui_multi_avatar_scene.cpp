/*
 * Puts a scene on the multi stage, finds the parts the stage works with, and takes the scene down
 * again. A new scene name starts a load; InitAvatarScene then takes the instance, and
 * OnSceneLoadComplete collects bounds, camera, post-processing, shadow light and background from
 * it. The handles found are shared by the whole stage and can be null when a scene lacks the
 * child. ClearScene drops them and gives the instance back to the pool under the name it arrived
 * with, which is kept apart from the name now asked for.
 */
#include "assets/asset_utility.h"
#include "assets/templates/gop_manager.h"
#include "core/logging/xlogger.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/lighting/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "scene/environment/camera_overrides.h"
#include "scene/scenery/bounds_object.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/controls/images/ximage.h"

namespace waystone {
namespace {

constexpr std::string_view c_CameraChild = "Camera";
constexpr std::string_view c_DirectionalLightChild = "Directional Light";
constexpr std::string_view c_ShadowsLightChild = "ShadowsLight";
constexpr std::string_view c_ShadowsDirChild = "ShadowsDir";
constexpr std::string_view c_BackgroundChild = "BackgroundRenderer";
constexpr std::string_view c_UILayer = "UI";
constexpr std::string_view c_ShadowsCastLayer = "ShadowsCast";

Handle<SceneObjectPool> ScenePool() { return GopManager::TryGet(std::string(XGUIMultiAvatar::c_ScenePool)); }

// An unknown layer gives the empty mask 0 instead of a shift by a negative number; layer 5 gives
// 32.
int LayerMaskOf(std::string_view layer) {
  const int number = Layers::NameToLayer(layer);
  return number < 0 ? 0 : 1 << number;
}

Handle<Transform> Child(Handle<SceneObject> scene, std::string_view path) {
  return scene ? scene->transform().Find(path) : nullptr;
}

}  // namespace

// --- Scene ---

void XGUIMultiAvatar::set_sceneAssetName(const std::optional<std::string>& value) {
  ForgetCameraPose();
  // No name asks for no scene: the current one stays.
  if (!value || value->empty()) return;
  if (*value != m_SceneAssetName) {
    // Cleared before LoadScene, so that a load finishing within that call is not marked as
    // unfinished afterwards.
    isSceneLoadComplete = false;
    m_SceneAssetName = *value;
    LoadScene(*value);
    return;
  }
  // The scene asked for is already the current one. If it is in place its end is reported at once;
  // if it is still loading, InitAvatarScene will report it.
  if (isSceneLoadComplete) onSceneLoadFinish();
}

// The instance must not be null, as it is used without a test.
void XGUIMultiAvatar::InitAvatarScene(Handle<SceneObject> instance) {
  isSceneLoadComplete = true;
  m_SceneSceneObject = instance;
  m_CurSceneAssetName = m_SceneAssetName;
  instance->SetActive(true);
  // LoadSceneEffect looks for its children under m_SceneSceneObject, so that has to be set first.
  LoadSceneEffect();
  if (const Handle<Transform> camera = Child(instance, c_CameraChild)) {
    m_SceneCameraObj = &camera->sceneObject();
    m_SceneCamera = camera->GetComponent<Camera>();
    m_TransCamera = camera->localPosition();
  }
  instance->transform().set_localPosition(Vector3::zero);
  OnSceneLoadComplete();
  // Reported last, so that listeners find the camera, bounds and light handles already filled in.
  onSceneLoadFinish();
}

void XGUIMultiAvatar::OnSceneLoadComplete() {
  if (m_SceneRoot && m_SceneSceneObject) {
    SceneObject& scene = *m_SceneSceneObject;
    TakeBounds(scene);
    // The camera has to be taken first, because both post-processing components are looked up on
    // it.
    TakeCamera();
    if (m_Camera) {
      m_PostProcessLayer = m_Camera->GetComponent<PostProcessLayer>();
      m_PostProcessVolume = m_Camera->GetComponent<PostProcessVolume>();
    }
    TakeShadowLight(scene);
    const Handle<Transform> background = Child(m_SceneSceneObject, c_BackgroundChild);
    m_BackgroundSpriteRenderer = background ? background->GetComponent<SpriteRenderer>() : nullptr;
    UpdateUIBloomQuality();
    UpdateWater();
  }
  UpdateAvatarCustomLight();
  ReCalcAvatarBounds();
  UpdateRenderTexture();
  UpdateBackgroundSprite();
}

void XGUIMultiAvatar::TakeBounds(SceneObject& scene) {
  m_Bounds = scene.GetComponent<BoundsObject>();
  const Handle<Transform> light = Child(&scene, c_DirectionalLightChild);
  if (const Handle<Light> found = light ? light->GetComponent<Light>() : nullptr)
    found->cullingMask = LayerMaskOf(c_UILayer);
  if (m_Bounds) return;
  // The scene stands at the world origin while the component is added, so that whatever it
  // measures at that moment is free of the stage's own offset. Afterwards the scene returns to the
  // stage's local origin.
  scene.transform().set_position(Vector3::zero);
  m_Bounds = &scene.AddComponent<BoundsObject>();
  scene.transform().set_localPosition(Vector3::zero);
}

void XGUIMultiAvatar::TakeCamera() {
  const Handle<Transform> child = Child(m_SceneSceneObject, c_CameraChild);
  m_Camera = child ? child->GetComponent<Camera>() : nullptr;
  if (!m_Camera) {
    XLogger::ERROR("XGUIAvatar::OnSceneLoadComplete  Camera is null  展示相机是空的！");
    return;
  }
  SceneObject& object = m_Camera->sceneObject();
  object.tag = "Untagged";
  m_Camera->allowHDR = useHdr;
  object.GetOrAddComponent<CameraNotFog>();
  object.SetActive(m_CameraActive);
  object.GetOrAddComponent<CameraRendererAmbient>();
}

void XGUIMultiAvatar::TakeShadowLight(SceneObject& scene) {
  Handle<Transform> lightChild = Child(&scene, c_ShadowsLightChild);
  // A light is made only when shadows are needed and the scene brings none. It takes
  // lightDirction, while a light of the scene keeps its own angles.
  if (!lightChild && needShandows) {
    SceneObject& made = SceneObject::Create(std::string(c_ShadowsLightChild), &scene.transform());
    made.AddComponent<Light>();
    made.transform().set_localPosition(Vector3::zero);
    made.transform().set_localScale(Vector3::one);
    made.transform().set_localEulerAngles(lightDirction);
    lightChild = &made.transform();
  }
  if (!lightChild) return;
  Light& light = lightChild->sceneObject().GetOrAddComponent<Light>();
  m_MainLight = &light;
  light.type = LightType::Directional;
  light.shadows = LightShadows::Hard;
  light.cullingMask = LayerMaskOf(c_ShadowsCastLayer);
  // Read before the light is handed to SetLight, so the fallback direction does not depend on what
  // that call does.
  const Vector3 angles = light.transform().eulerAngles();
  const Handle<XProjShadow> shadow = XProjShadow::gui();
  if (shadow) shadow->SetLight(m_MainLight);
  // The light is handed over with hard shadows, and only then does m_IsShadows decide between soft
  // ones and none.
  light.shadows = m_IsShadows ? LightShadows::Soft : LightShadows::None;
  if (!shadow) return;
  const Handle<Transform> direction = Child(&scene, c_ShadowsDirChild);
  // The ShadowsDir child, if there is one, takes precedence over the light's own angles.
  shadow->SetDiraction(direction ? direction->eulerAngles() : angles);
}

// With all false, the wanted scene name and both background sources survive for the next scene;
// with all true, they go too.
void XGUIMultiAvatar::ClearScene(bool all) {
  m_MainLight = nullptr;
  // The renderer belongs to an instance that returns to the pool, so the sprite is taken off
  // before the handle is dropped.
  if (m_BackgroundSpriteRenderer) m_BackgroundSpriteRenderer->sprite = nullptr;
  m_BackgroundSpriteRenderer = nullptr;
  // The image's callback copies into the renderer just dropped.
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  m_OnClickAvatar = nullptr;
  // Called while m_Camera and the post-processing handles are still set.
  ClearCamera();
  m_Bounds = nullptr;
  m_Camera = nullptr;
  m_SceneCameraObj = nullptr;
  m_SceneCamera = nullptr;
  m_PostProcessLayer = nullptr;
  m_PostProcessVolume = nullptr;
  if (m_SceneSceneObject) {
    const Handle<SceneObjectPool> pool = ScenePool();
    if (pool && m_CurSceneAssetName) pool->Release(m_SceneSceneObject, *m_CurSceneAssetName);
    m_CurSceneAssetName.reset();
  }
  m_SceneSceneObject = nullptr;
  if (all) {
    m_SceneAssetName.clear();
    m_BackgroundSprite = nullptr;
    m_BackgroundXImage = nullptr;
  }
  // The entries point into the released instance. Left here, they would also make LoadSceneEffect
  // skip the same names in the next scene.
  m_effectObj.clear();
}

void XGUIMultiAvatar::RememberCameraPose() {
  const Handle<Transform> camera = Child(m_SceneSceneObject, c_CameraChild);
  if (!camera) return;
  // Only a pose not yet recorded is taken, so a camera already in motion does not replace its
  // starting pose.
  if (orginalCameraPos == c_NoPose) orginalCameraPos = camera->localPosition();
  if (orginalCameraAngel == c_NoPose) orginalCameraAngel = camera->localEulerAngles();
}

// Replaces the UI mask that TakeBounds gave this light, so it has an effect only once a scene is
// in place.
void XGUIMultiAvatar::SetSceneLightLayer(const std::string& layerName) {
  if (!m_SceneRoot || !m_SceneSceneObject) return;
  const Handle<Transform> child = Child(m_SceneSceneObject, c_DirectionalLightChild);
  if (const Handle<Light> light = child ? child->GetComponent<Light>() : nullptr)
    light->cullingMask = LayerMaskOf(layerName);
}

// --- Background ---

void XGUIMultiAvatar::set_backgroundSprite(Ref<Sprite> value) {
  m_BackgroundSprite = std::move(value);
  UpdateBackgroundSprite();
}

void XGUIMultiAvatar::set_backgroundXImage(Handle<XImage> value) {
  if (value == m_BackgroundXImage) return;
  // The former image must stop calling back, or its next load would still trigger a copy.
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  m_BackgroundXImage = value;
  UpdateBackgroundSprite();
}

void XGUIMultiAvatar::UpdateBackgroundSprite() {
  if (!m_BackgroundSpriteRenderer) return;
  // An image control takes precedence over a sprite set directly. That sprite is kept and shows
  // again once the image is removed.
  if (!m_BackgroundXImage) {
    m_BackgroundSpriteRenderer->sprite = m_BackgroundSprite;
    return;
  }
  // The copy covers an image that already has its sprite, and the callback covers one that loads
  // later.
  CopyBackgroundSprite();
  m_BackgroundXImage->onComplete = {this, &XGUIMultiAvatar::CopyBackgroundSprite};
}

void XGUIMultiAvatar::CopyBackgroundSprite() {
  if (m_BackgroundSpriteRenderer && m_BackgroundXImage)
    m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->sprite();
}

}  // namespace waystone
