#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;
class Canvas;
class RawImage;
class RenderTexture;
class Sprite;
class SpriteRenderer;

/// Lets the player pick an entity in a small 3D scene shown through a preview camera in a raw
/// image, drag it over the floor slots and drop it. Slots are colliders on the layer "Floor" named
/// by the scripts' slot names, the floor between them is "Plane"; entities are colliders on
/// "GMEntityLayer". The drag follows the pointer in the fixed step. The entity stays where it was
/// dropped: putting it back is the scripts' business.
class EntityDragManager : public Component {
 public:
  using Name = std::optional<std::string>;

  /// The manager last given a preview image; it stays after that manager is destroyed.
  static Handle<EntityDragManager> instance() { return m_instance; }

  void SetPreviewImage(Handle<RawImage> rawImage);
  /// The nearest ancestor of the preview image's parent that carries a canvas.
  Handle<waystone::Canvas> GetRootCanvas() const;
  /// A 0 releases the texture; another size takes a new one.
  void SetRenderTexture(int width, int height);
  void PointerDown();
  void PointerUp(PointerEventData& event);
  /// Fits the preview camera to the screen's aspect.
  void setPreviewCameraLocalPosition();
  /// The name of the slot straight below `point`, or empty.
  static std::string GetCurFloorName(Vector3 point);

  Handle<waystone::Canvas> Canvas;
  Vector2 ClickPosInRawImg;
  Handle<Transform> heroEntitytra;
  Name firstClickName;
  Name curClickName;
  Ref<RenderTexture> renderTexture;
  Handle<Camera> PreviewCamera;
  Vector3 previewCameraLocalPosition;
  Handle<RawImage> PreviewImage;

  /// (from, to): a drop on a slot.
  Callback<void(Name, Name)> dragSuccess;
  /// (from, over): over another slot; (nil, nil) back over its own.
  Callback<void(Name, Name)> draging;
  /// A click without a drag, or a drop outside the slots.
  Callback<void(Name)> dragFaile;
  /// An entity was picked.
  Callback<void(Name)> PointDown;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

  /// The preview camera's ray through the pointer, when there is a camera and a canvas to place it.
  std::optional<Ray> PickRay();
  void ReleaseTexture();

  static inline Handle<EntityDragManager> m_instance;
};

/// Sits on the raw image and hands its pointer presses and releases to the manager.
class EntityDragItem : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
};

/// Marks slots for the scripts: slot sprites and slot effects.
class EntityDragSprite : public Component {
 public:
  /// Every sprite gets the normal look, those named "sprite<slot>" the marked one.
  void SetSpriteImg(const std::vector<std::string>& slotNames);
  /// Every effect shows its normal child (1), those named after a slot their marked one (0).
  void SetEffext(const std::vector<std::string>& slotNames);

  std::vector<Handle<SpriteRenderer>> sprites;
  /// [0] the normal look, [1] the marked look.
  std::vector<Ref<Sprite>> imgs;
  std::vector<Handle<Transform>> effect;
};

}  // namespace waystone
