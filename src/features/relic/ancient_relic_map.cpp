/*
 * Loads the map scene once, films it into a texture for the widget's image, and turns touches on
 * that image into scrolling, gliding and picks in the scene. Opening leads through Load and
 * OnLoaded to Initialise, or straight to Initialise when the instance exists. Initialise finds the
 * camera and the content node that the drag, tap and off-screen code depend on, so that code does
 * nothing useful before it. Each frame then advances a glide and, if asked, reports the list items
 * outside the screen.
 */
#include "features/relic/ancient_relic_map.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/camera/xcamera.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr const char* c_RootName = "XAncientRelicMap";
constexpr Vector3 c_RootPosition{50000, 0, 50000};
constexpr const char* c_Content = "ListView_task/Viewport/Content";
constexpr int c_DepthBits = 16;
constexpr float c_ReleaseGain = 10;
constexpr float c_ShortestGlideStep = 0.5f;

// The active render settings are shared with the world outside the map, so the fog that open
// switches off must be switched on again by close.
void SetFog(bool on) { RenderSettings::active().fog = on; }

}  // namespace

void AncientRelicMap::MakeRoot() {
  if (rootObj) return;
  SceneObject& root = SceneObject::Create(c_RootName);
  root.MakePersistent();
  root.transform().set_position(c_RootPosition);
  rootObj = &root;
}

// A reopened map goes through Initialise again, so it gets a new texture and loadFinish is called
// once more. The fog goes off at once, even while the template is still loading.
void AncientRelicMap::open() {
  if (sceneObj) {
    Initialise();
  } else if (!loader) {
    Load();
  }
  SetFog(false);
}

void AncientRelicMap::Load() {
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(sceneName);
  if (!handle) return;
  // Set before OnLoaded can run, because OnLoaded ignores a handle that is not the current loader.
  loader = handle;
  // A load that is telling its listeners already would not tell one added now.
  if (handle->isCompleting()) return OnLoaded(handle);
  m_LoadListener = {this, &AncientRelicMap::OnLoaded};
  handle->onComplete.Add(m_LoadListener);
}

void AncientRelicMap::StopLoad() {
  if (const LoadHandle handle = std::exchange(loader, nullptr)) handle->onComplete.Remove(m_LoadListener);
  m_LoadListener = nullptr;
}

void AncientRelicMap::OnLoaded(const LoadHandle& handle) {
  if (handle != loader || m_Destroyed) return;
  // Clears the loader before the error check, so that a failed load can be tried again by the next
  // open.
  StopLoad();
  if (!handle->Error().empty()) return;
  sceneObj = handle->Instantiate<SceneObject>();
  if (sceneObj) Initialise();
}

// The order matters: the root must exist before the scene is parented to it, and the camera must
// be found before MakeTexture and FindCanvas hand it on. loadFinish comes last, so its listener
// gets a map that is already set up.
void AncientRelicMap::Initialise() {
  MakeRoot();
  if (!rawImage || !touchDrag || !m_touchClick) BindHandlers();
  m_isCanDrag = true;
  sceneObj->transform().SetParent(&rootObj->transform(), false);
  sceneObj->SetActive(true);
  sceneObj->transform().set_localPosition(Vector3::zero);
  const Handle<Transform> eye = sceneObj->transform().Find("Camera");
  m_camera = eye ? eye->GetComponent<Camera>() : nullptr;
  MakeTexture();
  FindCanvas();
  loadFinish(sceneObj);
}

void AncientRelicMap::BindHandlers() {
  rawImage = GetComponent<RawImage>();
  touchDrag = GetComponent<XTouchDrag>();
  m_touchClick = GetComponent<XTouchClick>();
  if (m_touchClick) m_touchClick->onClick = {this, &AncientRelicMap::OnTap};
  if (!touchDrag) return;
  touchDrag->onBeginDrag = {this, &AncientRelicMap::OnBeginDrag};
  touchDrag->onDrag = {this, &AncientRelicMap::OnDrag};
  touchDrag->onEndDrag = {this, &AncientRelicMap::OnEndDrag};
}

void AncientRelicMap::MakeTexture() {
  if (!rawImage) return;
  ReleaseTexture();
  const Rect rect = rawImage->rectTransform().rect();
  // A rectangle of no size still gets a texture that a camera can draw into.
  const int width = std::max(Truncate<int>(rect.width), 1);
  const int height = std::max(Truncate<int>(rect.height), 1);
  m_RenderTexture = MakeAsset<RenderTexture>(width, height, c_DepthBits);
  if (m_camera) m_camera->targetTexture = m_RenderTexture;
  rawImage->set_texture(m_RenderTexture);
}

void AncientRelicMap::ReleaseTexture() {
  const Ref<RenderTexture> texture = std::exchange(m_RenderTexture, nullptr);
  if (!texture) return;
  // Camera and image let go of the texture before it is destroyed, and only if they still hold
  // this one; a texture set by other code stays.
  if (m_camera && m_camera->targetTexture == texture) m_camera->targetTexture = nullptr;
  if (rawImage && rawImage->texture() == texture) rawImage->set_texture(nullptr);
  texture->DestroyImmediate();
}

void AncientRelicMap::FindCanvas() {
  const Handle<Transform> node = sceneObj->transform().Find("Canvas");
  const Handle<Canvas> canvas = node ? node->GetComponent<Canvas>() : nullptr;
  if (!canvas) return;
  canvas->set_worldCamera(m_camera);
  const Handle<Transform> content = node->Find(c_Content);
  listViewContent = content ? &content->sceneObject() : nullptr;
}

void AncientRelicMap::OnBeginDrag(PointerEventData& /*event*/) {
  m_isInSlide = false;
  m_initialVelocity = m_dir = Vector3::zero;
  m_lastDragDelta = Vector2();
}

void AncientRelicMap::OnDrag(PointerEventData& event) {
  if (!m_isCanDrag) return;
  m_isInSlide = false;
  m_isDraging = true;
  if (listViewContent) {
    Transform& content = listViewContent->transform();
    content.set_localPosition(content.localPosition() + Vector3(event.delta.x, event.delta.y, 0));
    onDragLua(&content);
  }
  m_lastDragDelta = event.delta;
}

void AncientRelicMap::OnEndDrag(PointerEventData& event) {
  // From the difference of the last two deltas, as the game has always glided.
  const Vector2 release = (event.delta - m_lastDragDelta) * c_ReleaseGain;
  m_initialVelocity = {release.x, release.y, 0};
  m_dir = m_initialVelocity.normalized();
  m_isInSlide = true;
}

void AncientRelicMap::OnUpdate() {
  if (isInertia && m_isInSlide) Glide();
  if (isShowAllArrow) CheckOutSide();
}

void AncientRelicMap::Glide() {
  if (!listViewContent) return;
  const float dt = Time::deltaTime();
  const float a = decelaerationRate;
  // Distance under constant braking, v * dt - a * dt * dt / 2. At speed 60, a frame of 0.02 s and
  // the default rate of 1.35, the step is about 1.2 and the speed falls to 59.973.
  const Vector3 step = m_initialVelocity * dt - (m_dir / 2) * a * dt * dt;
  m_initialVelocity -= m_dir * a * dt;
  // Braking past zero turns the velocity against m_dir, which would send the content back, so a
  // changed direction ends the glide. So does a step of half a unit or less; that last step is not
  // applied.
  if (!Approximately(m_initialVelocity.normalized(), m_dir.normalized()) ||
      step.magnitude() <= c_ShortestGlideStep) {
    m_isInSlide = false;
    return;
  }
  Transform& content = listViewContent->transform();
  content.set_localPosition(content.localPosition() - step);
}

void AncientRelicMap::OnTap(PointerEventData& event) {
  // Taken and cleared before any return, so that the click ending a drag is swallowed once and the
  // next tap counts.
  const bool dragged = std::exchange(m_isDraging, false);
  const Handle<Camera> gui = XCamera::guiCamera();
  if (dragged || !m_camera || !gui) return;
  // The two cameras have different pixel sizes, so the point passes through viewport space. With a
  // 1920x1080 interface view and a 960x540 texture, a tap at (960, 270) becomes (0.5, 0.25) and
  // then (480, 135).
  const Vector3 viewport = gui->ScreenToViewportPoint(Vector3(event.position));
  const Vector3 onMap = m_camera->ViewportToScreenPoint(viewport);
  const std::optional<RaycastHit> hit = Physics::Raycast(m_camera->ScreenPointToRay(onMap.xy()));
  if (!hit || !hit->collider) return;
  Transform& tapped = hit->collider->transform();
  onClick(&tapped);
  Log::Info(tapped.name());
}

// The way of OnTap in reverse, from the map's world to interface pixels; empty while either camera
// is lacking.
std::optional<Vector3> AncientRelicMap::ScreenPosOf(const Transform& item) const {
  const Handle<Camera> gui = XCamera::guiCamera();
  if (!m_camera || !gui) return std::nullopt;
  return gui->ViewportToScreenPoint(m_camera->WorldToViewportPoint(item.position()));
}

void AncientRelicMap::ClearArrows() { m_isShowUp = m_isShowDown = m_isShowLeft = m_isShowRight = false; }

void AncientRelicMap::CheckOutSide() {
  ClearArrows();
  if (!m_listView || m_listView->listItems().empty()) return;
  m_outSideItems.clear();
  const auto width = static_cast<float>(Screen::width());
  const auto height = static_cast<float>(Screen::height());
  for (const auto& [index, item] : m_listView->listItems()) {
    const Handle<RectTransform> node = item ? item->transform() : nullptr;
    const std::optional<Vector3> screen = node ? ScreenPosOf(*node) : std::nullopt;
    if (!screen) continue;
    // A point exactly on the screen's edge still counts as inside.
    if (screen->x < 0 || screen->x > width || screen->y < 0 || screen->y > height)
      m_outSideItems.push_back(item->instanceID());
  }
  ReportOutSide();
}

// Sends the ids as one string, such as "12,15". An empty set is not sent, so the listener gets no
// call when all items are back on screen.
void AncientRelicMap::ReportOutSide() {
  if (!ancientRelicoutSideFunc || m_outSideItems.empty()) return;
  std::string ids;
  for (const int id : m_outSideItems) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  ancientRelicoutSideFunc(ids);
}

// Reports what the latest check found, without a new check, and does so when switching off as
// well.
void AncientRelicMap::SetIsShowAllArrow(bool value) {
  ClearArrows();
  isShowAllArrow = value;
  ReportOutSide();
}

Vector3 AncientRelicMap::GetItemToScreenPos(int index) const {
  if (!m_listView) return Vector3::zero;
  const XListView::Item item = m_listView->GetItemRenderer(index);
  const Handle<RectTransform> node = item ? item->transform() : nullptr;
  return node ? ScreenPosOf(*node).value_or(Vector3::zero) : Vector3::zero;
}

void AncientRelicMap::close() {
  if (sceneObj) sceneObj->SetActive(false);
  SetFog(true);
}

// Scripts may call this before the engine does, hence the guard. The load is dropped first, so
// that it cannot bring in a new scene. An instance known to the asset cache goes back through
// AssetUtility, and this must come before the root is destroyed, since the scene is its child.
void AncientRelicMap::OnDestroy() {
  if (std::exchange(m_Destroyed, true)) return;
  StopLoad();
  close();
  if (const Handle<SceneObject> scene = std::exchange(sceneObj, nullptr)) {
    if (AssetCache::ContainsInstanceObject(scene)) {
      AssetUtility::DestroyAsset(scene);
    } else {
      scene->DestroyImmediate();
    }
  }
  loadFinish = nullptr;
  onClick = nullptr;
  onDragLua = nullptr;
  ancientRelicoutSideFunc = nullptr;
  m_outSideItems.clear();
  ReleaseTexture();
  if (const Handle<SceneObject> root = std::exchange(rootObj, nullptr)) root->DestroyImmediate();
}

}  // namespace waystone
