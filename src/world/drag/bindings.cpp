/*
 * Registers the drag manager, the pointer item and the slot marker by name; the quoted names are
 * what lookups go by, so they have to stay as spelled.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/textures/render_texture.h"
#include "engine/render/textures/sprite.h"
#include "world/drag/entity_drag_manager.h"

namespace waystone {

BINDINGS(EntityDrag) {
  using M = EntityDragManager;
  // The canvas, camera and image carry the Stored flag; the four callbacks do not, and the
  // manager's OnDestroy empties them.
  registry.Class<M, Component>("EntityDragManager")
      .StaticProperty("instance", &M::instance)
      .Method("SetPreviewImage", &M::SetPreviewImage)
      .Method("GetRootCanvas", &M::GetRootCanvas)
      .Method("SetRenderTexture", &M::SetRenderTexture)
      .Method("PointerDown", &M::PointerDown)
      .Method("PointerUp", &M::PointerUp)
      .Field("Canvas", &M::Canvas, Stored | Private)
      .Field("PreviewCamera", &M::PreviewCamera, Stored)
      .Field("PreviewImage", &M::PreviewImage, Stored)
      .Field("dragSuccess", &M::dragSuccess)
      .Field("draging", &M::draging)
      .Field("dragFaile", &M::dragFaile)
      .Field("PointDown", &M::PointDown);
  // No members are listed because presses and releases arrive through the two pointer handler
  // interfaces.
  registry.Class<EntityDragItem, Component>("EntityDragItem");
  using S = EntityDragSprite;
  registry.Class<S, Component>("EntityDragSprite")
      .Field("sprites", &S::sprites, Stored)
      .Field("imgs", &S::imgs, Stored)
      .Field("effect", &S::effect, Stored)
      .Method("SetSpriteImg", &S::SetSpriteImg)
      .Method("SetEffext", &S::SetEffext);
}

}  // namespace waystone
