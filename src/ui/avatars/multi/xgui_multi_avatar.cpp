#include "ui/avatars/multi/xgui_multi_avatar.h"

#include <algorithm>

#include "assets/asset_utility.h"
#include "assets/loading/asset_internal_loader.h"
#include "assets/templates/gop_manager.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/lighting/light.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/screen.h"
#include "scene/environment/camera_overrides.h"
#include "scene/scenery/bounds_object.h"
#include "scene/shadows/xproj_shadow.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xtouch_rot_target.h"
#include "ui/controls/tweens/start_end_tweens.h"

namespace waystone {
namespace {

constexpr std::string_view c_StaticRootName = "XGUIMultiAvatar";
constexpr std::string_view c_RootPrefix = "UIAvatar-";
constexpr std::string_view c_SceneRootName = "SceneRoot";
constexpr std::string_view c_CameraChild = "Camera";
constexpr std::string_view c_DirectionalLightChild = "Directional Light";
constexpr std::string_view c_ShadowsLightChild = "ShadowsLight";
constexpr std::string_view c_ShadowsDirChild = "ShadowsDir";
constexpr std::string_view c_BackgroundChild = "BackgroundRenderer";
constexpr std::string_view c_UILayer = "UI";
constexpr std::string_view c_ShadowsCastLayer = "ShadowsCast";
constexpr float c_StageX = -5000;
constexpr int c_TextureDepth = 2;
constexpr int c_RealSceneDepth = 1;
constexpr XGUIAvatar::BloomParameter c_FirstBloom{0.4f, 0.7f, 2, 2.5f};

Handle<SceneObjectPool> Pool(std::string_view name) { return GopManager::TryGet(std::string(name)); }

int LayerMaskOf(std::string_view layer) {
  const int number = Layers::NameToLayer(layer);
  return number < 0 ? 0 : 1 << number;
}

Handle<Transform> Child(Handle<SceneObject> scene, std::string_view path) {
  return scene ? scene->transform().Find(path) : nullptr;
}

}  // namespace

// --- Statics ---

std::vector<Handle<XGUIMultiAvatar>>& XGUIMultiAvatar::s_XGUIAvatars() {
  static std::vector<Handle<XGUIMultiAvatar>> avatars;
  return avatars;
}

Handle<Transform> XGUIMultiAvatar::s_GUIAvatarRoot() {
  static Handle<Transform> root;
  if (!root) {
    SceneObject& object = SceneObject::Create(std::string(c_StaticRootName));
    object.MakePersistent();
    root = &object.transform();
  }
  return root;
}

const Matrix4x4& XGUIMultiAvatar::s_ArtLightEnv() {
  static const Matrix4x4 turn = Matrix4x4::TRS(Vector3::zero, Quaternion::Euler(0, 180, 0), Vector3::one);
  return turn;
}

// --- Handing out and giving back ---

Handle<XGUIMultiAvatar> XGUIMultiAvatar::Get() {
  const Handle<SceneObjectPool> pool = Pool(c_RootPool);
  if (const Handle<SceneObject> pooled = pool ? pool->Get(std::string(c_RootEntry), false) : nullptr) {
    if (const Handle<XGUIMultiAvatar> stage = pooled->GetComponent<XGUIMultiAvatar>()) {
      pooled->SetActive(true);
      pooled->transform().SetParent(s_GUIAvatarRoot(), true);
      stage->mAwake();
      s_XGUIAvatars().push_back(stage);
      return stage;
    }
    // A single-model stage's root: it stays for that stage.
    pool->Release(pooled, std::string(c_RootEntry));
  }
  SceneObject& root = SceneObject::Create("", s_GUIAvatarRoot());
  root.set_name(std::string(c_RootPrefix) + std::to_string(root.instanceId()));
  XGUIMultiAvatar& stage = root.AddComponent<XGUIMultiAvatar>();
  stage.mAwake();
  s_XGUIAvatars().push_back(&stage);
  return &stage;
}

void XGUIMultiAvatar::Release(Handle<XGUIMultiAvatar> avatar) {
  // One given back already: pooling it twice would hand it out twice.
  if (!avatar || std::ranges::find(s_XGUIAvatars(), avatar) == s_XGUIAvatars().end()) return;
  const Handle<SceneObjectPool> pool = Pool(c_RootPool);
  avatar->Clear();
  if (!pool) return;
  pool->Release(&avatar->sceneObject(), std::string(c_RootEntry));
  std::erase(s_XGUIAvatars(), avatar);
}

void XGUIMultiAvatar::ReCalcAvatarBounds() {
  float height = 0;
  for (const Handle<XGUIMultiAvatar>& stage : s_XGUIAvatars()) {
    if (!stage || !stage->m_SceneSceneObject) continue;
    stage->transform().set_position(Vector3(c_StageX, height, 0));
    height += (stage->m_Bounds ? stage->m_Bounds->bounds.size().y : 0) + c_StackGap;
  }
}

void XGUIMultiAvatar::mAwake() {
  if (mbAwake) return;
  mbAwake = true;
  m_Transform = &transform();
  SceneObject& sceneRoot = SceneObject::Create(std::string(c_SceneRootName), m_Transform);
  m_SceneRoot = &sceneRoot.transform();
  m_SceneRoot->set_localPosition(Vector3::zero);
  m_SceneRoot->set_localRotation(Quaternion::identity);
  m_SceneRoot->set_localScale(Vector3::one);
  m_BloomParameter = c_FirstBloom;
}

void XGUIMultiAvatar::Clear() {
  // The time line and profile go back first, while the scene's volume still shows the profile.
  ReplaceTimeLine(nullptr);
  ReplaceProfile(nullptr);
  FreeTexture();
  ClearScene(true);
  ReleaseAllAvatar();
  StopAllRoutines();
  isRealScene = false;
  m_IsShadows = true;
  useWater = true;
  useMirror = false;
  useHdr = true;
  ForgetCameraPose();
}

void XGUIMultiAvatar::OnEnable() { RememberCameraPose(); }

void XGUIMultiAvatar::OnDisable() {
  if (m_SceneSceneObject) ForgetCameraPose();
}

void XGUIMultiAvatar::OnDestroy() {
  onSceneLoadFinish = nullptr;
  onAvatarPartLoadDone = nullptr;
  mbAwake = false;
  StopAllRoutines();
  ReplaceTimeLine(nullptr);
  ReplaceProfile(nullptr);
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  std::erase(s_XGUIAvatars(), Handle<XGUIMultiAvatar>(this));
}

void XGUIMultiAvatar::ForgetCameraPose() {
  orginalCameraPos = c_NoPose;
  orginalCameraAngel = c_NoPose;
}

void XGUIMultiAvatar::RememberCameraPose() {
  const Handle<Transform> camera = Child(m_SceneSceneObject, c_CameraChild);
  if (!camera) return;
  if (orginalCameraPos == c_NoPose) orginalCameraPos = camera->localPosition();
  if (orginalCameraAngel == c_NoPose) orginalCameraAngel = camera->localEulerAngles();
}

// --- Raw image and texture ---

void XGUIMultiAvatar::set_rawImage(Handle<RawImage> value) {
  if (value == m_RawImage) {
    if (m_RawImage && m_DelayRotateSecond > 0) {
      m_RawImage->set_raycastTarget(false);
      StartRoutine(DelayRotate(m_RawImage, m_DelayRotateSecond));
    }
    return;
  }
  if (m_RawImage) {
    m_RawImage->set_color(m_RawImage->color().WithAlpha(0));
    m_RawImage->set_texture(nullptr);
  }
  m_RawImage = value;
  if (m_RawImage) {
    m_RawImage->set_color(m_RawImage->color().WithAlpha(0));
    SceneObject& object = m_RawImage->sceneObject();
    if (const Handle<XAlphaFade> fade = object.GetComponent<XAlphaFade>()) fade->set_enabled(false);
    if (const Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>()) group->set_alpha(1);
    m_XTouchRotTarget = &object.GetOrAddComponent<XTouchRotTarget>();
    m_XTouchRotTarget->target = nullptr;
  }
  UpdateRenderTexture();
}

void XGUIMultiAvatar::UpdateRenderTexture() {
  if (!m_RawImage) return;
  const Vector2 size = m_RawImage->rectTransform().rect().size();
  const int width = Truncate<int>(size.x);
  const int height = Truncate<int>(size.y);
  ClearCamera();
  const Handle<RenderTexture> texture = GetRenderTexture(width, height);
  if (m_Camera) {
    m_Camera->targetTexture = isRealScene ? nullptr : Ref<RenderTexture>(texture);
    m_Camera->depth = static_cast<float>(isRealScene ? c_RealSceneDepth : c_TextureDepth);
    m_Camera->sceneObject().SetActive(m_CameraActive);
  }
  if (m_MainLight) m_MainLight->set_enabled(m_CameraActive);
  m_RawImage->set_texture(isRealScene ? nullptr : texture);
  if (m_SceneSceneObject && m_RawImage->color().a == 0)
    m_RawImage->set_color(m_RawImage->color().WithAlpha(1));
  if (m_DelayRotateSecond > 0) {
    m_RawImage->set_raycastTarget(false);
    StartRoutine(DelayRotate(m_RawImage, m_DelayRotateSecond));
  }
}

Handle<RenderTexture> XGUIMultiAvatar::GetRenderTexture(int width, int height) {
  // A negative side or scale counts as an empty one; a side too large for a texture is refused by it.
  const auto scaled = [this](int side) {
    return side > 0 && textureScaleBar > 0 ? Saturate(int64_t{side} * textureScaleBar) : 0;
  };
  const int scaledWidth = scaled(width);
  const int scaledHeight = scaled(height);
  if (scaledWidth == 0 || scaledHeight == 0) {
    FreeTexture();
    return nullptr;
  }
  if (m_RenderTexture &&
      (m_RenderTexture->width() != scaledWidth || m_RenderTexture->height() != scaledHeight))
    FreeTexture();
  if (m_RenderTexture) return m_RenderTexture;
  if (isRealScene) return nullptr;
  RenderTextureDescriptor descriptor = m_TexDescriptor;
  descriptor.width = scaledWidth;
  descriptor.height = scaledHeight;
  m_RenderTexture = descriptor.GetTemporary();
  return m_RenderTexture;
}

void XGUIMultiAvatar::FreeTexture() {
  if (!m_RenderTexture) return;
  if (m_Camera) m_Camera->targetTexture = nullptr;
  // The raw image must not go on drawing a destroyed texture.
  if (m_RawImage && m_RawImage->texture() == m_RenderTexture) m_RawImage->set_texture(nullptr);
  // Back to the pool of temporaries, which frees it when no stage asks for that size again.
  RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

void XGUIMultiAvatar::ClearCamera() {
  if (!m_Camera) return;
  m_Camera->targetTexture = nullptr;
  m_Camera->sceneObject().SetActive(false);
}

Routine XGUIMultiAvatar::DelayRotate(Handle<RawImage> image, int seconds) {
  co_await Seconds(static_cast<float>(seconds));
  // An image given up meanwhile still gets its hits back; the new one waits for its own delay.
  if (image) image->set_raycastTarget(true);
}

// --- Camera switches, light and shadows ---

void XGUIMultiAvatar::set_cameraActive(bool value) {
  if (value == m_CameraActive) return;
  m_CameraActive = value;
  if (m_Camera) {
    if (!m_Camera->targetTexture && value) UpdateRenderTexture();
    m_Camera->sceneObject().SetActive(value);
  }
  if (m_MainLight) m_MainLight->set_enabled(value);
  if (m_RawImage && m_RenderTexture) {
    m_RawImage->set_texture(value ? Handle<RenderTexture>(m_RenderTexture) : nullptr);
    const bool shown = value && m_SceneSceneObject;
    m_RawImage->set_color(m_RawImage->color().WithAlpha(shown ? 1 : 0));
  }
}

void XGUIMultiAvatar::set_cameraActiveEx(bool value) {
  if (value == m_CameraActiveEx) return;
  m_CameraActiveEx = value;
  if (m_Camera) m_Camera->sceneObject().SetActive(value);
  if (m_MainLight) m_MainLight->set_enabled(value);
}

void XGUIMultiAvatar::set_isShadows(bool value) {
  if (value == m_IsShadows) return;
  m_IsShadows = value;
  if (m_MainLight) m_MainLight->shadows = value ? LightShadows::Soft : LightShadows::None;
}

void XGUIMultiAvatar::set_activeBloomQuality(bool value) {
  m_ActiveBloomQuality = value;
  UpdateUIBloomQuality();
}

void XGUIMultiAvatar::set_lightDirAngles(Vector3 value) {
  m_LightDirAngles = value;
  UpdateAvatarCustomLight();
}

void XGUIMultiAvatar::UpdateAvatarCustomLight() {
  if (!m_Camera) return;
  Vector3 direction = Quaternion::Euler(avatarLightDir) * Vector3::forward;
  direction = s_ArtLightEnv().MultiplyVector(direction);
  direction = m_Camera->transform().TransformDirection(direction);
  const Quaternion rotation = Quaternion::LookRotation(direction, Vector3::up);
  if (m_MainLight) m_MainLight->transform().set_rotation(rotation);
  m_LightDirAngles = rotation.eulerAngles();
  SetAllAvatarLightDirAngles();
}

void XGUIMultiAvatar::SetAllAvatarLightDirAngles() {
  for (const auto& [index, slot] : m_avatarDic)
    if (slot) slot->UpdateAvatarCustomLight();
}

// --- Stage operations ---

void XGUIMultiAvatar::SetSceneState(bool active) {
  if (m_SceneSceneObject) m_SceneSceneObject->SetActive(active);
}

void XGUIMultiAvatar::SetScenePostion(float x, float y, float z) {
  transform().set_position(Vector3(x, y, z));
}

void XGUIMultiAvatar::SetSceneLightLayer(const std::string& layerName) {
  if (!m_SceneRoot || !m_SceneSceneObject) return;
  const Handle<Transform> child = Child(m_SceneSceneObject, c_DirectionalLightChild);
  if (const Handle<Light> light = child ? child->GetComponent<Light>() : nullptr)
    light->cullingMask = LayerMaskOf(layerName);
}

void XGUIMultiAvatar::PureAvatarLoadDone(int index, int partType) { onAvatarPartLoadDone(index, partType); }

// --- Scene ---

void XGUIMultiAvatar::set_sceneAssetName(const std::optional<std::string>& value) {
  ForgetCameraPose();
  // No name asks for no scene: the current one stays.
  if (!value || value->empty()) return;
  if (*value != m_SceneAssetName) {
    isSceneLoadComplete = false;
    m_SceneAssetName = *value;
    StartRoutine(LoadSceneRoutine(*value, ++m_SceneLoadGeneration));
    return;
  }
  if (isSceneLoadComplete) onSceneLoadFinish();
}

bool XGUIMultiAvatar::IsCurrentLoad(const std::string& assetName, int generation) const {
  return assetName == m_SceneAssetName && generation == m_SceneLoadGeneration;
}

Routine XGUIMultiAvatar::LoadSceneRoutine(std::string assetName, int generation) {
  if (!IsCurrentLoad(assetName, generation)) co_return;
  const Handle<SceneObjectPool> pool = Pool(c_ScenePool);
  if (const Handle<SceneObject> pooled = pool ? pool->Get(assetName, false) : nullptr) {
    ClearScene(false);
    pooled->transform().SetParent(m_SceneRoot, true);
    pooled->SetActive(true);
    InitAvatarScene(pooled);
    onSceneLoadFinish();
    co_return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(assetName);
  if (!handle) co_return;
  co_await handle;
  if (!IsCurrentLoad(assetName, generation)) co_return;
  if (!handle->Error().empty()) {
    XLogger::WARNING_Format("XGUIAvatarExScene::LoadSceneRoutine {0}", handle->Error());
    co_return;
  }
  ClearScene(false);
  const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(m_SceneRoot);
  if (!instance) co_return;
  InitAvatarScene(instance);
  onSceneLoadFinish();
}

void XGUIMultiAvatar::InitAvatarScene(Handle<SceneObject> instance) {
  isSceneLoadComplete = true;
  m_SceneSceneObject = instance;
  m_CurSceneAssetName = m_SceneAssetName;
  instance->SetActive(true);
  LoadSceneEffect();
  if (const Handle<Transform> camera = Child(instance, c_CameraChild)) {
    m_SceneCameraObj = &camera->sceneObject();
    m_SceneCamera = camera->GetComponent<Camera>();
    m_TransCamera = camera->localPosition();
  }
  instance->transform().set_localPosition(Vector3::zero);
  OnSceneLoadComplete();
}

void XGUIMultiAvatar::OnSceneLoadComplete() {
  if (m_SceneRoot && m_SceneSceneObject) {
    SceneObject& scene = *m_SceneSceneObject;
    TakeBounds(scene);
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
  const Vector3 angles = light.transform().eulerAngles();
  const Handle<XProjShadow> shadow = XProjShadow::gui();
  if (shadow) shadow->SetLight(m_MainLight);
  light.shadows = m_IsShadows ? LightShadows::Soft : LightShadows::None;
  if (!shadow) return;
  const Handle<Transform> direction = Child(&scene, c_ShadowsDirChild);
  shadow->SetDiraction(direction ? direction->eulerAngles() : angles);
}

void XGUIMultiAvatar::ClearScene(bool all) {
  m_MainLight = nullptr;
  if (m_BackgroundSpriteRenderer) m_BackgroundSpriteRenderer->sprite = nullptr;
  m_BackgroundSpriteRenderer = nullptr;
  // The image's callback copies into the renderer just dropped.
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  m_OnClickAvatar = nullptr;
  ClearCamera();
  m_Bounds = nullptr;
  m_Camera = nullptr;
  m_SceneCameraObj = nullptr;
  m_SceneCamera = nullptr;
  m_PostProcessLayer = nullptr;
  m_PostProcessVolume = nullptr;
  if (m_SceneSceneObject) {
    const Handle<SceneObjectPool> pool = Pool(c_ScenePool);
    if (pool && m_CurSceneAssetName) pool->Release(m_SceneSceneObject, *m_CurSceneAssetName);
    m_CurSceneAssetName.reset();
  }
  m_SceneSceneObject = nullptr;
  if (all) {
    m_SceneAssetName.clear();
    m_BackgroundSprite = nullptr;
    m_BackgroundXImage = nullptr;
  }
  m_effectObj.clear();
}

// --- Background ---

void XGUIMultiAvatar::set_backgroundSprite(Ref<Sprite> value) {
  m_BackgroundSprite = std::move(value);
  UpdateBackgroundSprite();
}

void XGUIMultiAvatar::set_backgroundXImage(Handle<XImage> value) {
  if (value == m_BackgroundXImage) return;
  if (m_BackgroundXImage) m_BackgroundXImage->onComplete = nullptr;
  m_BackgroundXImage = value;
  UpdateBackgroundSprite();
}

void XGUIMultiAvatar::UpdateBackgroundSprite() {
  if (!m_BackgroundSpriteRenderer) return;
  if (!m_BackgroundXImage) {
    m_BackgroundSpriteRenderer->sprite = m_BackgroundSprite;
    return;
  }
  CopyBackgroundSprite();
  m_BackgroundXImage->onComplete = {this, &XGUIMultiAvatar::CopyBackgroundSprite};
}

void XGUIMultiAvatar::CopyBackgroundSprite() {
  if (m_BackgroundSpriteRenderer && m_BackgroundXImage)
    m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->sprite();
}

// --- Clicks ---

void XGUIMultiAvatar::SetClickAvatar(ClickCallback callback, Handle<Graphic> raycastGraphic) {
  if (callback == m_OnClickAvatar) return;
  m_OnClickAvatar = std::move(callback);
  const Handle<Graphic> graphic = raycastGraphic ? raycastGraphic : Handle<Graphic>(m_RawImage);
  if (!graphic) return;
  if (m_OnClickAvatar) {
    // The clicks land on the stage's picture; a stage that shows none takes them on the graphic.
    Graphic& target = m_RawImage ? *m_RawImage : *graphic;
    target.sceneObject().GetOrAddComponent<XTouchClick>().onClick = {this, &XGUIMultiAvatar::OnClick};
  } else if (const Handle<XTouchClick> click = graphic->sceneObject().GetComponent<XTouchClick>()) {
    Destroy(click);
  }
}

void XGUIMultiAvatar::OnClick(PointerEventData& event) {
  if (!m_CameraActive || !m_Camera) return;
  const Vector2 viewport{event.position.x / static_cast<float>(Screen::width()),
                         event.position.y / static_cast<float>(Screen::height())};
  tempRaycastHit = Physics::Raycast(m_Camera->ViewportPointToRay(viewport));
  if (!tempRaycastHit || !tempRaycastHit->collider) return;
  m_OnClickAvatar(tempRaycastHit->collider->sceneObject().name());
}

// --- Slots ---

XGUIPureAvatar* XGUIMultiAvatar::Present(int index) {
  const auto found = m_avatarDic.find(index);
  m_tempPureAvatar = found == m_avatarDic.end() ? nullptr : found->second;
  return m_tempPureAvatar.Get();
}

XGUIPureAvatar& XGUIMultiAvatar::OnDemand(int index) {
  if (XGUIPureAvatar* slot = Present(index)) return *slot;
  const Handle<XGUIPureAvatar> slot = XGUIPureAvatar::Get(m_Transform, index);
  slot->set_xGUIMultiAvatar(this);
  slot->onPartLoadDone = {this, &XGUIMultiAvatar::PureAvatarLoadDone};
  m_avatarDic[index] = slot;
  m_tempPureAvatar = slot;
  return *slot;
}

Handle<XGUIPureAvatar> XGUIMultiAvatar::GetPureAvatar(int index) { return &OnDemand(index); }

void XGUIMultiAvatar::SetPureAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo, int index) {
  OnDemand(index).SetAvatarInfo(partInfo);
}

void XGUIMultiAvatar::SetAvatarCombination(int index, bool iscombination) {
  OnDemand(index).iscombination = iscombination;
}

bool XGUIMultiAvatar::GetAvatarCombination(int index) {
  const XGUIPureAvatar* slot = Present(index);
  return slot && slot->iscombination;
}

void XGUIMultiAvatar::SetAvatarMaterial_Pure(int indexMaterial, int oldIndexMaterial, int index) {
  OnDemand(index).SetAvatarMaterialPure(indexMaterial, oldIndexMaterial);
}

void XGUIMultiAvatar::SetUpStarMaterial_Pure(int index) { OnDemand(index).SetUpStarMaterial(); }

void XGUIMultiAvatar::ReleaseStarMaterial_Pure(int index) { OnDemand(index).ReleaseStarMaterial(); }

void XGUIMultiAvatar::SetPiovtShow(int index, bool show) {
  XGUIPureAvatar& slot = OnDemand(index);
  if (!slot.xAvatar() || !slot.pivotTs()) return;
  const Vector3 scale = show ? Vector3::one : Vector3::zero;
  if (slot.pivotTs()->localScale() != scale) slot.pivotTs()->set_localScale(scale);
}

void XGUIMultiAvatar::GetPiovt(int index, Callback<void(Handle<SceneObject>)> cb) {
  XGUIPureAvatar& slot = OnDemand(index);
  if (!cb) return;
  cb(slot.xAvatar() && slot.pivotTs() ? Handle<SceneObject>(&slot.pivotTs()->sceneObject()) : nullptr);
}

void XGUIMultiAvatar::SetAvatarTransform(int index, Vector3 pos, Vector3 rot, Vector3 scale) {
  OnDemand(index).SetTransform(pos, rot, scale);
}

Handle<Transform> XGUIMultiAvatar::GetAvatarAttatch(const std::string& boneName, int index, int partType) {
  const Handle<XAvatar> avatar = OnDemand(index).xAvatar();
  if (!avatar) {
    Log::Info("xAvatar is null");
    return nullptr;
  }
  const std::shared_ptr<XAvatarPart> part = avatar->GetPart(partType);
  if (!part) {
    Log::Info("parentPart is null");
    return nullptr;
  }
  const Handle<Transform> bone = part->GetBoneOther(boneName);
  if (!bone) Log::Info("bone is null  " + boneName);
  return bone;
}

void XGUIMultiAvatar::SetObjAttatch(Handle<SceneObject> obj, const std::string& boneName, int index,
                                    int partType) {
  if (!obj) {
    Log::Info("obj is null");
    return;
  }
  if (const Handle<Transform> bone = GetAvatarAttatch(boneName, index, partType))
    obj->transform().SetParent(bone, true);
}

void XGUIMultiAvatar::SetAvatarUiBoneName(int index, const std::string& boneName) {
  OnDemand(index).uiBoneName = boneName;
}

void XGUIMultiAvatar::SetSpringManager(int index, bool isSmEnabled) {
  OnDemand(index).SetSpringManager(isSmEnabled);
}

void XGUIMultiAvatar::SetAvatarDragTarget(Handle<Transform> ts, int index) {
  XGUIPureAvatar& slot = OnDemand(index);
  if (!ts) return;
  m_XTouchRotTarget = &ts->sceneObject().GetOrAddComponent<XTouchRotTarget>();
  slot.set_xTouchRotTarget(m_XTouchRotTarget);
}

void XGUIMultiAvatar::SetAvatarPartEffectVisible(int index, int partType, bool visible) {
  if (XGUIPureAvatar* slot = Present(index); slot && slot->xAvatar())
    slot->xAvatar()->SetPartEffectVisible(partType, visible);
}

void XGUIMultiAvatar::SetAllAvatarPartEffectVisible(int partType, bool visible) {
  for (const auto& [index, slot] : m_avatarDic)
    if (slot && slot->xAvatar()) slot->xAvatar()->SetPartEffectVisible(partType, visible);
}

void XGUIMultiAvatar::SetAvatarMulityColors(int index, uint32_t colorNum1, uint32_t colorNum2,
                                            uint32_t colorNum3) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetMulityColors(colorNum1, colorNum2, colorNum3);
}

void XGUIMultiAvatar::SetAvatarHairColors(int index, uint32_t colorNum) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetHairColor(colorNum);
}

void XGUIMultiAvatar::SetAvatarSaturation(int index, int saturation) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetSaturation(saturation);
}

void XGUIMultiAvatar::SetAvatarPlayQueue(int index, const std::string& str, int tag, bool needCross) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_PlayQueue(str, tag, needCross);
}

void XGUIMultiAvatar::SetAvatarAnimTrigger(int index, int id, int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetTrigger(id, tag);
}

void XGUIMultiAvatar::SetAvatarAnimFloat(int index, int id, float value, int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetFloat(id, value, tag);
}

void XGUIMultiAvatar::SetAvatarAnimInteger(int index, int id, int value, int /*tag*/) {
  // Every tagged animator of the slot, whatever the tag says.
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetInteger(id, value, -1);
}

void XGUIMultiAvatar::SetAvatarAnimTriggerInteger(int index, int trigger, int integer, int integerValue,
                                                  int tag) {
  if (XGUIPureAvatar* slot = Present(index))
    slot->Anim_SetTriggerInteger(trigger, integer, integerValue, tag);
}

void XGUIMultiAvatar::SetAvatarAnimTriggerFloat(int index, int trigger, int integer, float floatValue,
                                                int tag) {
  if (XGUIPureAvatar* slot = Present(index)) slot->Anim_SetTriggerFloat(trigger, integer, floatValue, tag);
}

void XGUIMultiAvatar::SetAvatarPartScale(int index, int partType, float scale) {
  if (XGUIPureAvatar* slot = Present(index)) slot->SetPartScale(partType, scale);
}

float XGUIMultiAvatar::GetAnimClipLength(int index, const std::string& animStr, int tag) {
  XGUIPureAvatar* slot = Present(index);
  return slot ? slot->Get_AnimClipLength(animStr, tag) : 0;
}

void XGUIMultiAvatar::ClearAvatar(int index) {
  if (XGUIPureAvatar* slot = Present(index)) slot->ClearAvatar();
}

void XGUIMultiAvatar::ClearAllAvatar() {
  for (const auto& [index, slot] : m_avatarDic)
    if (slot) slot->ClearAvatar();
}

void XGUIMultiAvatar::ReleaseAllAvatar() {
  const std::map<int, Handle<XGUIPureAvatar>> slots = std::move(m_avatarDic);
  m_avatarDic.clear();
  for (const auto& [index, slot] : slots) XGUIPureAvatar::Release(slot);
  // The hero of a time line must not outlive its slot.
  m_tempPureAvatar = nullptr;
}

}  // namespace waystone
