/*
 * Compares an angle with a range on each update and writes the resulting render queue to materials
 * found by name. OnWake fills in the targets that were not set, and while either is missing
 * OnUpdate does nothing. UpdateOrder and Dispose both end in SetQueues, which does the writing.
 */
#include "avatar/materials/xavatar_change_render.h"

#include "engine/render/renderers/renderer.h"

namespace waystone {
namespace {

constexpr int c_Hl02Queue = 3500;
constexpr int c_Hl0201DisposedQueue = 2500;

}  // namespace

void XAvatarChangeRender::OnWake() {
  if (!targetPre) {
    const Handle<Transform> parent = transform().parent();
    targetPre = parent ? parent->parent() : nullptr;
  }
  if (!targetRenderer) targetRenderer = &transform();
}

void XAvatarChangeRender::OnUpdate() {
  if (!targetPre || !targetRenderer) return;
  localEulerAngles = targetPre->localEulerAngles();
  curEulerAngles = localEulerAngles.y;
  // Both ends count as inside. With the defaults, 180 gives 3501, above the 3500 of "hl_02", and
  // 90 gives 3499, below it.
  const bool inside = rangeRotLeft <= curEulerAngles && curEulerAngles <= rangeRotRight;
  UpdateOrder(inside ? renderRotQueue1 : renderRotQueue2);
}

void XAvatarChangeRender::UpdateOrder(int renderQueue) { SetQueues(c_Hl02Queue, renderQueue); }

void XAvatarChangeRender::Dispose() { SetQueues(c_Hl02Queue, c_Hl0201DisposedQueue); }

void XAvatarChangeRender::SetQueues(int hl02Queue, int hl0201Queue) {
  if (!targetRenderer) return;
  const Handle<Renderer> renderer = targetRenderer->GetComponent<Renderer>();
  if (!renderer) return;
  for (const Ref<Material>& material : renderer->sharedMaterials()) {
    if (!material) continue;
    if (material->name() == "hl_0201") material->set_renderQueue(hl0201Queue);
    if (material->name() == "hl_02") material->set_renderQueue(hl02Queue);
  }
}

}  // namespace waystone
