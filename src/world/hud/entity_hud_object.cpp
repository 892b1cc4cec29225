/*
 * Keeps a small display, such as a health bar, placed over an entity. The constructor makes an
 * empty holder object, BindTargetBone picks the transform to follow, and LoadAsset hangs the view
 * beneath the holder, either at once or when a loader reports completion. Update then works each
 * frame on a visible display that has both target and view: it places the holder in the canvas or
 * in the world, raises the alpha and moves the trailing bar. ReleasePool resets the state but
 * keeps the view for reuse, while Dispose destroys both the view and the holder.
 */
#include "world/hud/entity_hud_object.h"

#include <climits>
#include <cmath>

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/camera/xcamera.h"
#include "core/extensions/engine_extension.h"
#include "engine/base/format.h"
#include "engine/base/prefetch.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas_group.h"
#include "engine/objects/destruction.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/time.h"
#include "engine/render/cameras/camera.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/extension/ui_extension.h"
#include "world/entity/gm_entity.h"
#include "world/hud/head_hud_registry.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// The waits before the tween bar follows a drop: placed in the canvas, placed in the world.
constexpr float c_TweenWait2D = 0.5f;
constexpr float c_TweenWait3D = 0.2f;
/// Close enough for the 2D tween bar to count as caught up.
constexpr float c_TweenSnap = 0.01f;
constexpr float c_WorldScale = 4;
constexpr float c_DefaultRadius = 55;

// A missing root, node or component gives an empty handle, so views may leave out optional pieces
// and callers test each result.
template <class T>
Handle<T> ComponentAt(const Handle<Transform>& root, std::string_view path) {
  if (!root) return nullptr;
  const Handle<Transform> node = root->Find(path);
  return node ? node->sceneObject().GetComponent<T>() : nullptr;
}

}  // namespace

EntityHUDObject::EntityHUDObject(std::string assetName, int type, int entityId)
    : type(type), entityId(entityId), assetName(std::move(assetName)) {
  SceneObject& own = SceneObject::Create(std::to_string(entityId));
  sceneObject = own;
  transform = own.transform();
  guid = GetGUID();
  // The number -1 is skipped: a counter that has wrapped into the negatives reaches it in time,
  // and the second call then gives 0.
  if (guid == -1) guid = GetGUID();
}

// The loader may outlive this display, so the listener must not stay registered with it.
EntityHUDObject::~EntityHUDObject() { StopListening(); }

int EntityHUDObject::GetGUID() {
  // Wraps round like the 32-bit counter it stands for, without overflowing.
  s_GUID = s_GUID == INT_MAX ? INT_MIN : s_GUID + 1;
  return s_GUID;
}

// An absent name selects the default display bone, while a name that is given but empty is kept
// and binds to the entity's own transform.
void EntityHUDObject::SetTargetBoneName(const std::optional<std::string>& boneName, int partType) {
  targetBoneName = boneName ? *boneName : HeadHUDRegistry::defaultHUDBoneName;
  m_partType = partType;
  BindTargetBone();
}

// A display whose bone is missing binds again every frame, so this takes no reference and copies
// no name.
void EntityHUDObject::BindTargetBone() {
  const GMEntityRegistry::Entity* found = GMEntityRegistry::entityMap().Find(entityId);
  const GMEntity* entity = found ? found->get() : nullptr;
  // An unknown entity leaves the earlier target and flag as they were.
  if (!entity) return;
  static const std::string none;
  const std::string& bone = targetBoneName ? *targetBoneName : none;
  if (bone.empty()) {
    target = entity->transform();
    enabledNullOffset = false;
    return;
  }
  const Handle<Transform> bound = entity->Utility_GetBoneByPart(m_partType, bone, true);
  target = bound ? bound : entity->transform();
  // The flag records that the entity's transform stands in for a missing bone. Update2D reads it
  // and binds again until the bone is found.
  enabledNullOffset = !bound;
}

void EntityHUDObject::SetVisible(bool visible) {
  if (visible == isVisible) return;
  isVisible = visible;
  RefreshVisible();
}

void EntityHUDObject::SetCullingVisible(bool visible) {
  if (visible == isCullingVisible) return;
  isCullingVisible = visible;
  RefreshVisible();
}

// Only hides, by moving the holder to c_HiddenPos. A display that becomes visible is put back by
// the next Update that places it.
void EntityHUDObject::RefreshVisible() {
  if (!IsVisible() && transform) transform->set_localPosition(c_HiddenPos);
}

void EntityHUDObject::LoadAsset() {
  // A hidden display returns before isNeedLoad is cleared, so its load stays due until it is
  // shown.
  if (!IsVisible()) return;
  isNeedLoad = false;
  if (assetName.empty() || viewSceneObject || !transform) return;
  if (AssetCache::ContainsRawObject(assetName)) {
    InitSceneObject(AssetCache::InstantiateObject<SceneObject>(assetName, transform));
    return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset(assetName);
  if (!handle) return;
  m_AssetInternalLoader = handle;
  // A load that has already finished is handled on the spot instead of through a listener.
  if (handle->isCompleting()) return OnLoadComplete(handle);
  // The listener holds a weak pointer, so a pending load does not keep the display alive. This
  // requires the display to be owned by a shared_ptr; otherwise the lock fails and the result is
  // dropped.
  const std::weak_ptr<EntityHUDObject> self = weak_from_this();
  m_Listener = [self](const LoadHandle& done) {
    if (const auto hud = self.lock()) hud->OnLoadComplete(done);
  };
  handle->onComplete.Add(m_Listener);
}

void EntityHUDObject::OnLoadComplete(const LoadHandle& handle) {
  // Must come before the loader is cleared, because the listener is removed through it.
  StopListening();
  m_AssetInternalLoader = nullptr;
  // The display may have been disposed of, or have received a view, while the load was running;
  // the result is then not instantiated.
  if (!handle->Error().empty() || !transform || viewSceneObject) return;
  InitSceneObject(handle->Instantiate<SceneObject>(transform));
}

void EntityHUDObject::StopListening() {
  if (m_AssetInternalLoader && m_Listener) m_AssetInternalLoader->onComplete.Remove(m_Listener);
  m_Listener = nullptr;
}

void EntityHUDObject::InitSceneObject(Handle<SceneObject> instance) {
  if (!instance) return;
  const Handle<Transform> view = instance->transform();
  viewTransform = view;
  viewSceneObject = instance;
  view->set_localPosition(Vector3::zero);
  canvasGroup = EngineExtension::TryGetComponent<CanvasGroup>(viewSceneObject);
  // A fading display starts transparent so that FadeIn can raise it.
  if (fadeSpeed > 0) canvasGroup->set_alpha(0);
  progressImg = ComponentAt<XImage>(view, "bar/progress_img");
  // Circular bars keep the progress image one level deeper, so the second path is tried when the
  // first finds nothing.
  if (!progressImg) progressImg = ComponentAt<XImage>(view, "bar/CirCleBg/progress_img");
  if (progressImg) progressImg->set_fillAmount(1);
  progressTweenImg = ComponentAt<ImageGraphic>(view, "bar/progress_tween_img");
  if (progressTweenImg) progressTweenImg->set_fillAmount(1);
  const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(entityId);
  // Applies a radius that was set before the view existed, using the same capped scale as
  // SetRadius.
  if (entity && entity->IsCircleHero() && type == 0) {
    barTrans = ComponentAt<RectTransform>(view, "bar");
    const float s = std::min(m_barMaxScale, radius / m_morenRadius);
    if (barTrans) barTrans->set_localScale({s, s, 1});
  }
  // Comes last, so the registry receives a display whose handles and bars are already filled in.
  HeadHUDRegistry::HUD_OnLoadCompleteHUDObject(*this);
}

void EntityHUDObject::PrefetchFields() const { PrefetchBytes(this, sizeof(*this)); }

// The pointers are read only while no object was destroyed since they were taken.
void EntityHUDObject::PrefetchTouched() const {
  if (m_HeldStamp != Object::destroyedCount()) return;
  PrefetchBytes(m_TouchedTarget, sizeof(Transform));
  PrefetchBytes(m_TouchedTransform, sizeof(Transform));
}

void EntityHUDObject::Update() {
  if (!m_HeldTarget.Get(target) || !m_HeldView.Get(viewSceneObject) || !IsVisible()) return;
  const Vector3 frameOffset = offset();
  if (use2DLayer) {
    Update2D(frameOffset);
  } else {
    Update3D(frameOffset);
  }
}

// An index outside the slots means the main camera, but an empty slot inside the range gives an
// empty handle. Update3D and UpdatePosition differ here: they use the main camera for an empty
// slot too.
Handle<Camera> EntityHUDObject::slotCamera() const {
  if (cameraIdx < 0 || cameraIdx >= HeadHUDRegistry::c_CameraSlots) return XCamera::mainCamera();
  return HeadHUDRegistry::camerasHUD[cameraIdx];
}

void EntityHUDObject::Update2D(Vector3 frameOffset) {
  const Handle<Camera> camera = slotCamera();
  Transform* const placed = m_HeldTransform.Get(transform);
  if (!placed) return;
  Transform& own = *placed;
  RectTransform* const area = m_HeldContainer.Get(container);
  // Without a camera or container the display rests at s_VisiblePos, and the fade and bar steps
  // are skipped for this frame.
  if (!camera || !area) {
    own.set_localPosition(s_VisiblePos);
    return;
  }
  // Binding may replace the target, so it must happen before the target is read below.
  if (enabledNullOffset) BindTargetBone();
  const Transform* const followed = m_HeldTarget.Get(target);
  if (!followed) return;
  // Kept for PrefetchTouched. The stamp is taken together with the raw pointers, so a later
  // destruction of an object makes the two counts differ and the pointers are left unread.
  m_TouchedTarget = followed;
  m_TouchedTransform = &own;
  m_HeldStamp = Object::destroyedCount();
  if (camera->isActiveAndEnabled() && camera->cullingMask != 0) {
    const Vector2 local =
        UiExtension::GetWorldPointToLocalPoint(*area, followed->TransformPoint(frameOffset), camera);
    own.set_localPosition({local.x, local.y, 0});
  } else {
    own.set_localPosition(s_VisiblePos);
  }
  FadeIn();
  StepTweenBar(c_TweenWait2D, true);
  // Must follow FadeIn, which writes the alpha too: the hold has the last word and keeps the
  // display at 0 until the delay ends.
  HoldWhileDelayed();
  own.set_localRotation(Quaternion::identity);
  // Keeps the display in proportion to the camera's view: cameraSizeBase 5 at orthographic size 10
  // gives 0.5. A size of 0 would divide by zero, so it falls back to 1.
  const float k =
      isUseCameraSize && camera->orthographicSize != 0 ? cameraSizeBase / camera->orthographicSize : 1;
  own.set_localScale({k, k, k});
}

void EntityHUDObject::Update3D(Vector3 frameOffset) {
  Handle<Transform> eye;
  if (cameraIdx >= 0 && cameraIdx < HeadHUDRegistry::c_CameraSlots &&
      HeadHUDRegistry::camerasHUD[cameraIdx]) {
    eye = HeadHUDRegistry::camerasHUD[cameraIdx]->transform();
  } else {
    eye = XCamera::mainCameraTransform();
  }
  if (eye) {
    transform->set_position(target->TransformPoint(frameOffset));
    // Uses the camera's forward direction rather than the direction to the camera, so displays lie
    // parallel to the view wherever they stand.
    transform->set_rotation(Quaternion::LookRotation(eye->forward()));
    transform->set_localScale({c_WorldScale, c_WorldScale, c_WorldScale});
  }
  FadeIn();
  StepTweenBar(c_TweenWait3D, false);
  HoldWhileDelayed();
  UpdateDistance(false);
}

void EntityHUDObject::FadeIn() {
  CanvasGroup* const group = m_HeldGroup.Get(canvasGroup);
  if (!group) return;
  // Covers a share of the remaining gap each frame: alpha 0.5 with fadeSpeed 5 and a frame of 0.02
  // s becomes 0.55. Without a positive speed the alpha goes straight to 1.
  group->set_alpha(fadeSpeed > 0 ? Lerp(group->alpha(), 1.0f, fadeSpeed * Time::deltaTime()) : 1);
}

void EntityHUDObject::StepTweenBar(float wait, bool snap) {
  const float now = Time::time();
  ImageGraphic* const bar = m_HeldTweenImg.Get(progressTweenImg);
  if (!bar || bar->fillAmount() == hpValue) {
    // While the bar matches hpValue the clock is kept current, so the wait counts from the moment
    // they part. After a drop from 1 to 0.6 in 2D the bar stands still for half a second before it
    // follows.
    m_lastTime = now;
    return;
  }
  if (now - m_lastTime >= wait)
    bar->set_fillAmount(Lerp(bar->fillAmount(), hpValue, progressTweenSpeed * Time::deltaTime()));
  // The blend may never reach hpValue exactly. With snap set, a gap below c_TweenSnap restarts the
  // wait, so the bar rests there and the next drop is held back again.
  if (snap && std::abs(bar->fillAmount() - hpValue) < c_TweenSnap) m_lastTime = now;
}

void EntityHUDObject::HoldWhileDelayed() {
  // The delay is a point in real time, not a duration, and 0 or less means that none is set.
  if (delayShowTime <= 0 || Time::realTime() >= delayShowTime) return;
  if (CanvasGroup* const group = m_HeldGroup.Get(canvasGroup)) group->set_alpha(0);
}

void EntityHUDObject::UpdateDistance(bool toCircleHero) {
  if (!distanceTxt || !distanceTxt->sceneObject().activeSelf()) return;
  const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(entityId);
  const GMEntityRegistry::Entity& other =
      toCircleHero ? GMEntityRegistry::localCircleEntity() : GMEntityRegistry::localEntity();
  if (!entity || !other || !entity->transform() || !other->transform()) return;
  const float distance = Distance(entity->transform()->position(), other->transform()->position());
  distanceTxt->set_text(Format("{0}", distance));
}

void EntityHUDObject::CalculateDistance2() { UpdateDistance(true); }

// Places and turns the display in the world at once, without testing visibility and without
// touching scale, alpha or bars.
void EntityHUDObject::UpdatePosition() {
  if (!target || !transform) return;
  const Handle<Camera> slot = cameraIdx >= 0 && cameraIdx < HeadHUDRegistry::c_CameraSlots
                                  ? HeadHUDRegistry::camerasHUD[cameraIdx]
                                  : nullptr;
  const Handle<Transform> eye = slot ? Handle<Transform>(slot->transform()) : XCamera::mainCameraTransform();
  if (!eye) return;
  transform->set_position(target->TransformPoint(offset()));
  transform->set_rotation(Quaternion::LookRotation(eye->forward()));
}

void EntityHUDObject::SethpBarValue(float value, bool isTween) {
  if (value == hpValue) return;
  hpValue = value <= 0 ? 0 : value;
  if (progressImg) progressImg->set_fillAmount(hpValue);
  // With isTween set the trailing bar is left where it is, for StepTweenBar to bring down over the
  // next frames.
  if (!isTween && progressTweenImg) progressTweenImg->set_fillAmount(hpValue);
  if (!progressHitImg) return;
  // The hit mark is hidden at exactly empty and full. In between it sits at the end of the fill:
  // width 200 and value 0.25 put it at x 50.
  progressHitImg->set_enabled(value != 0 && value != 1);
  if (progressHitTs) progressHitTs->set_anchoredPosition({progressWidth * value, 0});
}

void EntityHUDObject::SethpBarAsset(const std::string& spriteAssetName) {
  if (progressImg) progressImg->set_spriteAssetName(spriteAssetName);
}

void EntityHUDObject::SetDelayShowTime(float value, float random) {
  delayShowTime = Time::realTime() + value;
  // The random part only lengthens the delay: value 1 with random 0.5 ends between 1 and 1.5
  // seconds from now.
  if (random != 0) delayShowTime += Random::Range(0.0f, random);
}

void EntityHUDObject::BindBar() {
  if (!barTrans && viewTransform) barTrans = ComponentAt<RectTransform>(viewTransform, "bar");
}

void EntityHUDObject::SetRadius(float r) {
  radius = r;
  // The scale is the radius relative to m_morenRadius, capped at m_barMaxScale: 110 over 55 gives
  // 2, or the cap if that is lower. m_morenRadius must not be 0.
  const float s = std::min(m_barMaxScale, r / m_morenRadius);
  BindBar();
  if (barTrans) barTrans->set_localScale({s, s, 1});
}

Handle<CanvasGroup> EntityHUDObject::GroupAt(const std::string& path) const {
  if (!viewTransform) return nullptr;
  const Handle<Transform> node = viewTransform->Find(path);
  if (!node) return nullptr;
  return EngineExtension::TryGetComponent<CanvasGroup>(node->sceneObject());
}

void EntityHUDObject::SetNodeAlpha(const std::string& path, float value) {
  if (const Handle<CanvasGroup> group = GroupAt(path)) group->set_alpha(Clamp01(value));
}

void EntityHUDObject::SetNodeFade(const std::string& path, float value, float time) {
  const Handle<CanvasGroup> group = GroupAt(path);
  if (!group) return;
  const Handle<SceneObject> node = group->sceneObject();
  // The node is switched on before a fade towards a positive alpha, since an inactive node would
  // not show it. A fade to 0 switches the node off only once it has finished.
  if (value > 0) node->SetActive(true);
  Tweens::Kill(group);
  // The time is for a full fade, so a shorter way takes less: from 0.75 to 0.25 with time 2 lasts
  // 1 second.
  const float duration = std::abs(group->alpha() - value) * time;
  GraphicTweens::Fade(*group, value, duration)->OnComplete([node, value] {
    if (value <= 0 && node) node->SetActive(false);
  });
}

void EntityHUDObject::FadeView(float time, int count, bool hideAtEnd) {
  if (!viewSceneObject) return;
  const Handle<CanvasGroup> group = EngineExtension::TryGetComponent<CanvasGroup>(viewSceneObject);
  const std::weak_ptr<EntityHUDObject> self = weak_from_this();
  // The callback may run after the display or its view is gone, so it holds the display weakly and
  // tests both. At the end the display is either hidden like SetVisible(false) or returned to full
  // alpha.
  GraphicTweens::Fade(*group, 0, time)->SetLoops(count, LoopType::Yoyo)->OnComplete([self, group, hideAtEnd] {
    const auto hud = self.lock();
    if (!hud || !hud->viewSceneObject) return;
    if (!hideAtEnd) {
      if (group) group->set_alpha(1);
    } else if (hud->isVisible) {
      hud->isVisible = false;
      hud->RefreshVisible();
    }
  });
}

void EntityHUDObject::SetFadeAnim(float time, int count) { FadeView(time, count, true); }

void EntityHUDObject::SetFadeAnim2(float time, int count) { FadeView(time, count, false); }

void EntityHUDObject::SetDistancetxt(const std::string& path) {
  // The first text found is kept, and later calls with another path change nothing.
  if (path.empty() || distanceTxt) return;
  distanceTxt = ComponentAt<XRichText>(viewTransform, path);
}

void EntityHUDObject::ReleasePool() {
  target = nullptr;
  enabledNullOffset = false;
  alpha = 1;
  // Makes the next health value from 0 upwards count as a change, so SethpBarValue does not return
  // early after reuse.
  hpValue = -1;
  m_Offeset = Vector3::zero;
  delayShowTime = 0;
  cameraIdx = -1;
  if (barTrans) {
    radius = c_DefaultRadius;
    barTrans->set_localScale(Vector3::one);
  }
  if (canvasGroup) canvasGroup->set_alpha(0);
  entityId = -1;
  StopListening();
  // The listener is gone, so a load still under way will not deliver its view. Marking the display
  // again lets a later LoadAsset fetch it.
  if (!viewSceneObject) isNeedLoad = true;
}

// Each destruction is guarded and each handle is emptied afterwards, so a second call does nothing
// more. The empty transform also makes a late OnLoadComplete return without creating a view.
void EntityHUDObject::Dispose() {
  canvasGroup = nullptr;
  progressHitTs = nullptr;
  progressImg = nullptr;
  progressTweenImg = nullptr;
  progressHitImg = nullptr;
  distanceTxt = nullptr;
  if (viewSceneObject) AssetUtility::DestroyAsset(viewSceneObject, 0);
  viewSceneObject = nullptr;
  viewTransform = nullptr;
  StopListening();
  if (sceneObject) Destroy(sceneObject);
  sceneObject = nullptr;
  transform = nullptr;
}

}  // namespace waystone
