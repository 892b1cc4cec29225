/*
 * Gives a screen backdrop its render texture, its single template load and its tap into the scene.
 * A load ends in LoadDone, either through the completion listener or straight from Load, and the
 * owner's callback then receives an instance or none. Texture and load are state of the stage
 * object; the root, tap and fog helpers keep none.
 */
#include "ui/avatars/backdrops/backdrop_stage.h"

#include "assets/asset_utility.h"
#include "core/camera/xcamera.h"
#include "engine/base/checked.h"
#include "engine/objects/destruction.h"
#include "engine/render/lighting/render_settings.h"

namespace waystone {
namespace {

constexpr int c_DepthBits = 24;

}  // namespace

Handle<SceneObject> BackdropStage::MakeRoot() {
  SceneObject& root = SceneObject::Create(std::string(c_RootName));
  root.MakePersistent();
  root.transform().set_position(c_RootPosition);
  return &root;
}

void BackdropStage::MakeTexture(Camera& camera, Handle<RawImage> image) {
  FreeTexture();
  const Vector2 size = image ? image->rectTransform().rect().size() : Vector2::zero;
  // Fractions are dropped, so a side below one unit counts as empty and leaves camera and image
  // without a texture.
  const int width = Truncate<int>(size.x);
  const int height = Truncate<int>(size.y);
  if (width > 0 && height > 0) m_Texture = MakeAsset<RenderTexture>(width, height, c_DepthBits);
  camera.targetTexture = m_Texture;
  if (image) image->set_texture(m_Texture);
}

void BackdropStage::FreeTexture() {
  if (!m_Texture) return;
  Destroy(std::exchange(m_Texture, nullptr));
}

void BackdropStage::Load(const std::string& name, Callback<void(Handle<SceneObject>)> done) {
  CancelLoad();
  m_Done = std::move(done);
  const LoadHandle handle = name.empty() ? nullptr : AssetUtility::LoadAsset<SceneObject>(name);
  // An empty name or a load that is already completing is answered here, so `done` can run before
  // Load returns.
  if (!handle || handle->isCompleting()) return LoadDone(handle);
  m_Loader = handle;
  m_Listener = [this](const LoadHandle& finished) {
    if (finished == m_Loader) LoadDone(finished);
  };
  handle->onComplete.Add(m_Listener);
}

void BackdropStage::LoadDone(const LoadHandle& handle) {
  // Callback and loader are both cleared before `done` runs, so it may start another load and
  // isLoading is false inside it.
  const Callback<void(Handle<SceneObject>)> done = std::exchange(m_Done, nullptr);
  CancelLoad();
  const Handle<SceneObject> instance =
      handle && handle->Error().empty() ? handle->Instantiate<SceneObject>() : nullptr;
  done(instance);
}

void BackdropStage::CancelLoad() {
  if (const LoadHandle handle = std::exchange(m_Loader, nullptr)) handle->onComplete.Remove(m_Listener);
  m_Listener = nullptr;
}

std::optional<Vector2> BackdropStage::ScenePoint(const Camera& scene, const PointerEventData& event,
                                                 float offsetY) {
  const Handle<Camera> gui = XCamera::guiCamera();
  if (!gui) return std::nullopt;
  // Viewport coordinates do not depend on size, which bridges screen and texture: the middle of a
  // 1920 by 1080 screen is (0.5, 0.5), and in a 400 by 600 texture (200, 300).
  const Vector3 viewport = gui->ScreenToViewportPoint(Vector3(event.position));
  Vector3 point = scene.ViewportToScreenPoint(viewport);
  point.y += offsetY;
  return point.xy();
}

std::optional<RaycastHit> BackdropStage::Tap(const Camera& scene, Vector2 point) {
  return Physics::Raycast(scene.ScreenPointToRay(point));
}

void BackdropStage::SetFog(bool on) { RenderSettings::active().fog = on; }

}  // namespace waystone
