/*
 * Turns pointer presses on a preview image into picking, dragging and dropping an entity in the
 * scene behind it. EntityDragItem passes a press to PointerDown, which casts a ray and, on a hit
 * above a floor collider, keeps the entity in `heroEntitytra`. While that is set, OnFixedUpdate
 * moves the entity and reports new slots, until PointerUp reports the outcome and empties it.
 * `firstClickName` holds the slot the drag began on and `curClickName` the last one noted.
 */
#include "world/drag/entity_drag_manager.h"

#include <cmath>

#include "core/logging/xlogger.h"
#include "engine/base/geometry.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/input/input.h"
#include "engine/objects/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"
#include "engine/render/textures/sprite.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {
namespace {

constexpr float c_FloorRay = 1000;
constexpr float c_PickRay = 1100;
constexpr float c_ClickSlop = 1;
constexpr std::string_view c_Plane = "Plane";

// Layer 8 gives 256. An unknown name gives 0, a mask that selects no layer, because shifting by a
// negative count is undefined.
int LayerBit(std::string_view name) {
  const int layer = Layers::NameToLayer(name);
  return layer < 0 ? 0 : 1 << layer;
}

}  // namespace

// A null image keeps the former image and canvas but still makes this manager the instance. The
// image is stored first because GetRootCanvas walks up from it.
void EntityDragManager::SetPreviewImage(Handle<RawImage> rawImage) {
  if (rawImage) {
    PreviewImage = rawImage;
    Canvas = GetRootCanvas();
  }
  m_instance = this;
}

Handle<waystone::Canvas> EntityDragManager::GetRootCanvas() const {
  if (!PreviewImage) return {};
  for (Handle<Transform> node = PreviewImage->transform().parent(); node; node = node->parent()) {
    if (const Handle<waystone::Canvas> canvas = node->sceneObject().GetComponent<waystone::Canvas>())
      return canvas;
  }
  return {};
}

void EntityDragManager::ReleaseTexture() {
  if (!renderTexture) return;
  // The camera lets go of the texture before it returns to the pool, so it does not draw into one
  // that may be handed out again.
  if (PreviewCamera) PreviewCamera->targetTexture = nullptr;
  RenderTexture::ReleaseTemporary(renderTexture);
  renderTexture = nullptr;
}

void EntityDragManager::SetRenderTexture(int width, int height) {
  if (width == 0 || height == 0) {
    ReleaseTexture();
    return;
  }
  // An equal size keeps the texture and only attaches it again; going from 512x256 to 512x512
  // releases the old one first.
  if (renderTexture && (renderTexture->width() != width || renderTexture->height() != height))
    ReleaseTexture();
  if (!renderTexture)
    renderTexture = RenderTexture::GetTemporary(width, height, 24, RenderTextureFormat::RGB565, 1);
  if (!renderTexture) return;
  if (PreviewCamera) PreviewCamera->targetTexture = renderTexture;
  if (PreviewImage) {
    PreviewImage->set_texture(renderTexture);
    PreviewImage->sceneObject().SetActive(true);
  }
}

void EntityDragManager::OnStart() {
  // Kept as the base for setPreviewCameraLocalPosition, so that repeated calls do not add up their
  // vertical shifts.
  if (PreviewCamera) previewCameraLocalPosition = PreviewCamera->transform().localPosition();
  if (PreviewImage) {
    const Rect rect = PreviewImage->rectTransform().rect();
    SetRenderTexture(static_cast<int>(rect.width), static_cast<int>(rect.height));
  }
}

void EntityDragManager::OnDestroy() {
  dragSuccess = {};
  draging = {};
  dragFaile = {};
  PointDown = {};
  ReleaseTexture();
  heroEntitytra = {};
}

void EntityDragManager::setPreviewCameraLocalPosition() {
  if (!PreviewCamera || Screen::height() == 0) return;
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // 0.5625 is 9/16, so a 1080x1920 screen gives b = 1 and no change. At 1080x2400 b is 1.25: an
  // orthographic size of 5 becomes 6.25, and a perspective camera moves up by 12.5. On wider
  // screens b is below 1, which leaves the orthographic size alone but lowers a perspective
  // camera.
  const float b = 0.5625F / aspect;
  if (PreviewCamera->orthographic) {
    PreviewCamera->orthographicSize =
        std::max(PreviewCamera->orthographicSize, b * PreviewCamera->orthographicSize);
  } else if (b != 1) {
    Vector3 position = previewCameraLocalPosition;
    position.y += b > 1 ? b * 10 : b * -10;
    PreviewCamera->transform().set_localPosition(position);
  }
}

std::optional<Ray> EntityDragManager::PickRay() {
  if (!Canvas || !PreviewCamera || !PreviewImage) return std::nullopt;
  const Vector3 local = UiExtension::GetScreenToLocalPoint(Canvas->rectTransform(), Input::mousePosition());
  // Holds the pointer in the canvas's space; the image's position is taken off only below.
  ClickPosInRawImg = {local.x, local.y};
  const RectTransform& image = PreviewImage->rectTransform();
  const Rect rect = image.rect();
  if (rect.width == 0 || rect.height == 0) return std::nullopt;
  const Vector3 at = image.localPosition();
  // The image's local position maps to viewport (0, 0). With a 400x200 image at (50, 0), a pointer
  // at (250, 50) gives (0.5, 0.25).
  const Vector2 viewport((ClickPosInRawImg.x - at.x) / rect.width, (ClickPosInRawImg.y - at.y) / rect.height);
  return PreviewCamera->ViewportPointToRay(viewport);
}

std::string EntityDragManager::GetCurFloorName(Vector3 point) {
  const std::optional<RaycastHit> hit =
      Physics::Raycast(Ray(point, Vector3::down), c_FloorRay, LayerBit("Floor"));
  return hit && hit->collider ? hit->collider->sceneObject().name() : std::string();
}

void EntityDragManager::PointerDown() {
  // A second press while an entity is held is ignored, so the running drag keeps its entity and
  // start slot.
  if (heroEntitytra) return;
  // Reset before the ray is cast, so a press that hits no entity leaves no name from an earlier
  // drag for PointerUp to report.
  firstClickName = curClickName = std::nullopt;
  heroEntitytra = {};
  const std::optional<Ray> ray = PickRay();
  if (!ray) return;
  const std::optional<RaycastHit> hit = Physics::Raycast(*ray, c_PickRay, LayerBit("GMEntityLayer"));
  if (!hit || !hit->collider) return;
  firstClickName = GetCurFloorName(hit->point);
  // Without floor below, the name is empty and no drag starts, yet PointDown is still called with
  // it.
  if (!firstClickName->empty()) {
    heroEntitytra = &hit->collider->transform();
    curClickName = firstClickName;
  }
  XLogger::DEBUG_Format("鼠标按下点击了{0}", *firstClickName);
  PointDown(firstClickName);
}

void EntityDragManager::OnFixedUpdate() {
  if (!heroEntitytra) return;
  const std::optional<Ray> ray = PickRay();
  if (!ray) return;
  const std::optional<RaycastHit> hit = Physics::Raycast(*ray, c_FloorRay, LayerBit("Floor"));
  if (!hit || !hit->collider) return;
  heroEntitytra->set_position(hit->point);
  // Nothing is reported while the pointer stays over the floor piece noted last.
  if (Name(hit->collider->sceneObject().name()) == curClickName) return;
  // The ray starts one unit above the entity, which now rests on the floor surface itself.
  const std::string name = GetCurFloorName(heroEntitytra->position() + Vector3::up);
  // Crossing "Plane" leaves `curClickName` alone, so going from "5" over the plane and back to "5"
  // reports nothing new.
  if (name == c_Plane || !draging) return;
  // A drag from "3" reports ("3", "5") over "5", then two empty names on return to "3".
  if (Name(name) == firstClickName) {
    draging(std::nullopt, std::nullopt);
  } else {
    draging(firstClickName, name);
  }
  curClickName = name;
}

void EntityDragManager::PointerUp(PointerEventData& event) {
  // Tested first, so a release within 1 unit of the press counts as a click even when an entity is
  // held. A longer move with nothing held reports nothing.
  if (Distance(event.position, event.pressPosition) <= c_ClickSlop) {
    dragFaile(firstClickName);
  } else if (heroEntitytra) {
    const std::string name = GetCurFloorName(heroEntitytra->position() + Vector3::up);
    XLogger::DEBUG_Format("鼠标放开点击了{0}", name);
    // A drop over no slot at all fails as one over the open floor does.
    if (name != c_Plane && !name.empty()) {
      // The start slot is not excluded: dropping back on "3" reports ("3", "3").
      dragSuccess(firstClickName, name);
    } else {
      dragFaile(firstClickName);
    }
  }
  // Emptied on every path, since PointerDown refuses new presses while it is set.
  heroEntitytra = {};
}

void EntityDragItem::OnPointerDown(PointerEventData& /*event*/) {
  if (const Handle<EntityDragManager> manager = EntityDragManager::instance()) manager->PointerDown();
}

void EntityDragItem::OnPointerUp(PointerEventData& event) {
  if (const Handle<EntityDragManager> manager = EntityDragManager::instance()) manager->PointerUp(event);
}

void EntityDragSprite::SetSpriteImg(const std::vector<std::string>& slotNames) {
  if (imgs.size() < 2) return;
  // Resetting all sprites first makes each call replace the earlier marks, and an empty list
  // clears them. Slot "3" then marks the object named "sprite3".
  for (const Handle<SpriteRenderer>& renderer : sprites) {
    if (renderer) renderer->sprite = imgs[0];
  }
  for (const Handle<SpriteRenderer>& renderer : sprites) {
    if (!renderer) continue;
    for (const std::string& slot : slotNames) {
      if (renderer->sceneObject().name() == "sprite" + slot) renderer->sprite = imgs[1];
    }
  }
}

void EntityDragSprite::SetEffext(const std::vector<std::string>& slotNames) {
  const auto show = [](Transform& node, bool marked) {
    // A node with fewer than two children is left as it is, since both looks are needed for the
    // swap.
    if (node.childCount() < 2) return;
    node.GetChild(0).sceneObject().SetActive(marked);
    node.GetChild(1).sceneObject().SetActive(!marked);
  };
  for (const Handle<Transform>& node : effect) {
    if (node) show(*node, false);
  }
  // Names are compared without the "sprite" prefix here, and this second pass runs after the reset
  // so that marks survive it.
  for (const Handle<Transform>& node : effect) {
    if (!node) continue;
    for (const std::string& slot : slotNames) {
      if (node->sceneObject().name() == slot) show(*node, true);
    }
  }
}

}  // namespace waystone
